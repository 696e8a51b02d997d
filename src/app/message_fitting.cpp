/*
 * Fits a message window to the screen by measuring its text in the given font and shifting its
 * corner. BreakLinesToWidth treats each existing line separately, so line breaks already in the
 * text survive; BreakLine fills lines word by word and leaves oversized words to CutWord.
 */
#include "app/message_fitting.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

namespace kiv {

namespace {

int Width(const QFontMetrics& metrics, const QString& text) { return metrics.horizontalAdvance(text); }

// Cuts a word that alone is wider than maxWidth into pieces that fit; each piece
// keeps at least one character, so a narrow width still ends.
QStringList CutWord(const QString& word, const QFontMetrics& metrics, int maxWidth) {
    QStringList pieces;
    QString piece;
    for (const QChar c : word) {
        // The piece must be non-empty before it is closed, otherwise a character wider than
        // maxWidth would produce empty pieces.
        if (!piece.isEmpty() && Width(metrics, piece + c) > maxWidth) {
            pieces << piece;
            piece.clear();
        }
        piece += c;
    }
    pieces << piece;
    return pieces;
}

QStringList BreakLine(const QString& line, const QFontMetrics& metrics, int maxWidth) {
    if (Width(metrics, line) <= maxWidth) return {line};
    QStringList lines;
    QString current;
    for (const QString& word : line.split(QLatin1Char(' '))) {
        const QString joined = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (Width(metrics, joined) <= maxWidth) {
            current = joined;
            continue;
        }
        if (!current.isEmpty()) lines << current;
        QStringList pieces = CutWord(word, metrics, maxWidth);
        // The last piece stays open so that the next word can still join it; the full pieces
        // before it become lines of their own.
        current = pieces.takeLast();
        lines << pieces;
    }
    lines << current;
    return lines;
}

}  // namespace

QString BreakLinesToWidth(const QString& text, const QFontMetrics& metrics, int maxWidth) {
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) lines << BreakLine(line, metrics, maxWidth);
    return lines.join(QLatin1Char('\n'));
}

QPoint KeepOnScreen(QPoint topLeft, QSize size, const QRect& screenArea) {
    // QRect's right() is the last column inside, hence the + 1. On a screen from 0 to 1919, a
    // window 400 wide at 1800 moves to 1520. The outer max lets the left edge win when the window
    // is wider than the screen.
    const int x = std::max(screenArea.left(), std::min(topLeft.x(), screenArea.right() + 1 - size.width()));
    const int y = std::max(screenArea.top(), std::min(topLeft.y(), screenArea.bottom() + 1 - size.height()));
    return {x, y};
}

}  // namespace kiv
