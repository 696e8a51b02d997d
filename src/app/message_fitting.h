#pragma once
// Keeping a message window on the screen: long lines are broken to the
// screen's width, the window is no larger than the screen and lies on it.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QFontMetrics;

namespace kiv {

// The text with a line break wherever a line would be wider than maxWidth:
// between words where it can, inside a word that alone is too wide.
QString BreakLinesToWidth(const QString& text, const QFontMetrics& metrics, int maxWidth);

// The top-left corner moved so that a window of the given size lies on the
// screen area, as far as it fits.
QPoint KeepOnScreen(QPoint topLeft, QSize size, const QRect& screenArea);

}  // namespace kiv
