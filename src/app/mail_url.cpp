#include "app/mail_url.h"

#include <QByteArray>
#include <QRegularExpression>

namespace kiv {

namespace {

// "@" may stand in the address part; everything else but the unreserved
// characters is encoded.
QByteArray Encoded(const QString& field, const QByteArray& keep = {}) {
    return QUrl::toPercentEncoding(field, keep);
}

QString WithCrLf(QString text) {
    text.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral("\r\n"));
    return text;
}

}  // namespace

QUrl MailUrl(const QString& address, const QString& subject, const QString& text) {
    const QByteArray url = "mailto:" + Encoded(address, "@") + "?subject=" + Encoded(subject) +
                           "&body=" + Encoded(WithCrLf(text));
    return QUrl::fromEncoded(url, QUrl::StrictMode);
}

}  // namespace kiv
