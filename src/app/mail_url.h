#pragma once
// The message of the e-mail window as a mailto: address for the desktop's mail
// client. It names no recipient: the mail client's window asks for one, and
// the user pastes the address the about window copied. Every field is
// percent-encoded, so that no text of the user can add a header field or a
// recipient of its own.

#include <QString>
#include <QUrl>

namespace kiv {

// "mailto:?" with the subject and the text; the text's line breaks become CR LF.
QUrl MailUrl(const QString& subject, const QString& text);

}  // namespace kiv
