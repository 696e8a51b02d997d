/*
 * Returns a trimmed, strictly parsed text as a URL if its scheme is http or https and it has a
 * host, otherwise an empty QUrl.
 */
#include "app/web_address.h"

namespace kiv {

QUrl WebAddress(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return {};
    return url;
}

}  // namespace kiv
