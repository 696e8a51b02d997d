/*
 * Assembles the address from percent-encoded fields, leaving only its own ? and & as separators.
 */
#include "app/mail_url.h"

#include <QByteArray>
#include <QRegularExpression>

namespace kiv {

namespace {

// Everything but the unreserved characters is encoded.
QByteArray Encoded(const QString& field) { return QUrl::toPercentEncoding(field); }

QString WithCrLf(QString text) {
    // CR LF stands first in the pattern, so an existing pair counts as one break: "a\r\nb\nc"
    // becomes "a\r\nb\r\nc", not a doubled break.
    text.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral("\r\n"));
    return text;
}

}  // namespace

QUrl MailUrl(const QString& subject, const QString& text) {
    const QByteArray url = "mailto:?subject=" + Encoded(subject) + "&body=" + Encoded(WithCrLf(text));
    return QUrl::fromEncoded(url, QUrl::StrictMode);
}

}  // namespace kiv
