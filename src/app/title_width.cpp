#include "app/title_width.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLayout>
#include <algorithm>

namespace kiv {

namespace {

// Common desktops set titles in bold at about this size; none smaller is assumed.
constexpr double LeastTitlePoints = 11;
// The title bar's icon, up to four buttons and the margins beside the title,
// each about as wide as the bar is high: the title's line and its padding.
constexpr int TitleBarCells = 6;
constexpr int TitleBarPadding = 6;

QFont InTitleBarStyle(QFont font) {
    font.setBold(true);
    if (font.pointSizeF() < LeastTitlePoints) font.setPointSizeF(LeastTitlePoints);
    return font;
}

// The window manager draws the title in its own font: measured in the
// desktop's title font and in the application's, the wider serves.
int TitleBarWidthFor(const QString& title) {
    int widest = 0;
    for (const QFont& font : {QFontDatabase::systemFont(QFontDatabase::TitleFont), QApplication::font("QTitleBar")}) {
        const QFontMetrics metrics(InTitleBarStyle(font));
        const int cells = TitleBarCells * (metrics.height() + TitleBarPadding);
        widest = std::max(widest, metrics.horizontalAdvance(title) + cells);
    }
    return widest;
}

// The title as Qt hands it to the window manager on X11 and Wayland: the
// application's display name appended.
QString TitleAsTheWindowManagerGetsIt(const QWidget& window) {
    const QString title = window.windowTitle();
    return title.isEmpty() ? title : title + QStringLiteral(" \u2014 ") + QApplication::applicationDisplayName();
}

class TitleWidthKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::WindowTitleChange && type != QEvent::LayoutRequest &&
            type != QEvent::Resize && type != QEvent::FontChange)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        // A hidden window is widened when it shows, after its own layout.
        if (dialog && dialog->isWindow() && (type == QEvent::Show || dialog->isVisible())) WidenToTitle(*dialog);
        return false;
    }
};

}  // namespace

int TitleBarWidth(const QWidget& window) {
    const QString title = TitleAsTheWindowManagerGetsIt(window);
    return title.isEmpty() ? 0 : TitleBarWidthFor(title);
}

void WidenToTitle(QWidget& window) {
    // A layout that fixes the window's size would undo the widening when it runs later.
    QLayout* layout = window.layout();
    if (layout) layout->activate();
    const int needed = TitleBarWidth(window);
    if (window.minimumWidth() == window.maximumWidth()) {
        if (window.width() < needed) window.setFixedWidth(needed);
        return;
    }
    // A window the user may resize keeps the width as its least, so no drag cuts the title;
    // the least its layout allows still holds beside it.
    const int least = std::max(needed, layout ? layout->totalMinimumSize().width() : 0);
    if (needed == 0 || window.minimumWidth() >= least) return;
    window.setMaximumWidth(std::max(window.maximumWidth(), least));
    window.setMinimumWidth(least);
}

void KeepDialogTitlesWhole(QObject& owner) { qApp->installEventFilter(new TitleWidthKeeper(&owner)); }

}  // namespace kiv
