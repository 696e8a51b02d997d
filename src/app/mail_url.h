#pragma once
// The message of the e-mail window as a mailto: address for the desktop's mail
// client. Every field is percent-encoded, so that no text of the user can add
// a header field or a recipient of its own.

#include <QString>
#include <QUrl>

namespace kiv {

// "mailto:" with the address, then the subject and the text; the text's line
// breaks become CR LF.
QUrl MailUrl(const QString& address, const QString& subject, const QString& text);

}  // namespace kiv
