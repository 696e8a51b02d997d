#include "app/tool_dialogs.h"

#include <QDialog>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "app/title_width.h"
#include "commands/last_command.h"

namespace kiv {

namespace {

constexpr int ControlMargin = 8;

// The open tool dialog, shown or hidden while it picks; nil once it has ended.
QPointer<QDialog>& openDialog() {
    static QPointer<QDialog> dialog;
    return dialog;
}

QMetaObject::Connection& endOfOpenDialog() {
    static QMetaObject::Connection connection;
    return connection;
}

void ForgetOpenDialog() {
    QObject::disconnect(endOfOpenDialog());
    openDialog() = nullptr;
}

QMargins FrameAround(const QWidget& window) {
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Before a window is first shown its frame is unknown; the window manager
// frames it as it framed the main window.
QMargins ExpectedFrame(const QWidget& form, const QWidget& mainWindow) {
    const QMargins own = FrameAround(form);
    const bool known = !own.isNull() && std::min({own.left(), own.top(), own.right(), own.bottom()}) >= 0;
    return known ? own : FrameAround(mainWindow);
}

// The whole frame on the screen's free area, the title bar first.
QRect OnScreen(QRect frame, const QScreen* screen) {
    if (!screen) return frame;
    const QRect free = screen->availableGeometry();
    frame.moveLeft(std::max(free.left(), std::min(frame.left(), free.right() + 1 - frame.width())));
    frame.moveTop(std::max(free.top(), std::min(frame.top(), free.bottom() + 1 - frame.height())));
    return frame;
}

}  // namespace

void FitFormToControls(QWidget& form) {
    int right = 0, bottom = 0;
    for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow() || !control->isVisibleTo(&form)) continue;
        right = std::max(right, control->x() + control->width());
        bottom = std::max(bottom, control->y() + control->height());
    }
    form.resize(right + ControlMargin, bottom + ControlMargin);
    WidenToTitle(form);  // before it is centred
}

void CentreDialogOnMainForm(QWidget& form, const QWidget& mainWindow) {
    form.setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    form.setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    if (QLayout* layout = form.layout()) layout->activate();  // the size it shows with
    const QMargins margins = ExpectedFrame(form, mainWindow);
    const QSize frame = form.size().grownBy(margins);
    const QRect main = mainWindow.frameGeometry();
    const QRect centred(main.left() + (main.width() - frame.width()) / 2,
                        main.top() + (main.height() - frame.height()) / 2, frame.width(), frame.height());
    // Placed by the window itself, not by its frame: Qt asks for a frame's place
    // as the window's own while the frame is unknown, and keeps that way of
    // placing for the window's life.
    form.setGeometry(OnScreen(centred, mainWindow.screen()).marginsRemoved(margins));
}

// A modal run of the window is a question of its own, not the tool dialog's end.
void RememberToolDialog(QDialog& dialog) {
    ForgetOpenDialog();
    openDialog() = &dialog;
    endOfOpenDialog() = QObject::connect(&dialog, &QDialog::finished, [&dialog] {
        if (!dialog.isModal()) ForgetOpenDialog();
    });
}

void ShowToolDialog(QDialog& dialog, const QWidget& mainWindow, CommandId sender) {
    FitFormToControls(dialog);
    CentreDialogOnMainForm(dialog, mainWindow);
    lastCommand().LastMenuItem = sender;
    RememberToolDialog(dialog);
    dialog.setModal(false);
    dialog.show();
}

QDialog* OpenToolDialog() {
    QDialog* dialog = openDialog();
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

void CloseOpenToolDialog() {
    QDialog* dialog = openDialog();
    ForgetOpenDialog();
    if (!dialog) return;
    // Hidden while it picks it is still open, but close() would not reach its end.
    if (dialog->isVisible()) dialog->close();
    else dialog->reject();
}

}  // namespace kiv
