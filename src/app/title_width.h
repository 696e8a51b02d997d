#pragma once
// A window as wide as its title: the window system sets the title in the
// title bar beside the window's icon and buttons and cuts what does not fit.

class QObject;
class QWidget;

namespace kiv {

// The width the window needs for its whole title in the title bar, as the
// window manager gets it; 0 without a title.
int TitleBarWidth(const QWidget& window);
// Lays the window out, then widens it to its title's width, and keeps a window
// that can be resized from being made narrower; never narrows it.
void WidenToTitle(QWidget& window);
// From now on, until the owner goes, every dialog is widened to its title
// whenever it is shown, laid out anew, resized or given a new title (the
// language switch among them).
void KeepDialogTitlesWhole(QObject& owner);

}  // namespace kiv
