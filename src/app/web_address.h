#pragma once
// Addresses handed to the desktop's browser: only web pages, never a file or a
// program the desktop would start.

#include <QString>
#include <QUrl>

namespace kiv {

// The text as an http or https address with a host; an invalid address otherwise.
QUrl WebAddress(const QString& text);

}  // namespace kiv
