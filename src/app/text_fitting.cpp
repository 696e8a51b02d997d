/*
 * Measures a label's or button's text in a given font and shrinks the font where the text is too
 * wide. Fits serves both entry points: the test passes the control's own font, the fitting passes
 * candidates that are set on the control only when the loop ends.
 */
#include "app/text_fitting.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

namespace kiv {

namespace {

constexpr qreal SmallestPointSize = 5.5;
constexpr qreal PointStep = 0.5;
constexpr int ButtonPadding = 6;  // the frame and margin of a tool button on each side together

// "&&" shows one ampersand, a lone "&" marks the mnemonic and is not shown.
QString ShownText(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&File" gives "File" and "A&&B" gives "A&B"; a mark at the very end stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

bool Fits(const QWidget& control, const QFont& font) {
    const QFontMetrics metrics(font);
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        const QRect room = label->contentsRect();
        // A label without a buddy shows its ampersands as they are, so they are measured too.
        const QString text = label->buddy() ? ShownText(label->text()) : label->text();
        if (!label->wordWrap()) return metrics.horizontalAdvance(text) <= room.width();
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (metrics.horizontalAdvance(word) > room.width()) return false;
        return metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, text).height() <=
               room.height();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        if (button->text().isEmpty()) return true;
        return metrics.horizontalAdvance(ShownText(button->text())) + ButtonPadding <= button->width();
    }
    return true;
}

}  // namespace

bool TextFitsWidth(const QWidget& control) { return Fits(control, control.font()); }

void FitTextToWidth(QWidget& control) {
    // Starting from the parent's font lets a control that was shrunk earlier grow back for a
    // shorter text.
    QFont font = control.parentWidget() ? control.parentWidget()->font() : control.font();
    // A font set in pixels has a point size of -1 and is left alone. From 6.0 one step to 5.5 is
    // still taken; there the loop ends even if the text does not fit.
    while (font.pointSizeF() > 0 && !Fits(control, font) && font.pointSizeF() - PointStep >= SmallestPointSize)
        font.setPointSizeF(font.pointSizeF() - PointStep);
    control.setFont(font);
}

}  // namespace kiv
