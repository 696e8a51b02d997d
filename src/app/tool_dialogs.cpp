#include "app/tool_dialogs.h"

#include <QDialog>
#include <QPointer>
#include <algorithm>

#include "app/title_width.h"
#include "commands/last_command.h"

namespace kiv {

namespace {

constexpr int ControlMargin = 8;

QPointer<QDialog>& openDialog() {
    static QPointer<QDialog> dialog;
    return dialog;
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
    const QRect main = mainWindow.frameGeometry();
    form.move(main.left() + (main.width() - form.width()) / 2, main.top() + (main.height() - form.height()) / 2);
}

void ShowToolDialog(QDialog& dialog, const QWidget& mainWindow, CommandId sender) {
    FitFormToControls(dialog);
    CentreDialogOnMainForm(dialog, mainWindow);
    lastCommand().LastMenuItem = sender;
    openDialog() = &dialog;
    dialog.setModal(false);
    dialog.show();
}

QDialog* OpenToolDialog() {
    QDialog* dialog = openDialog();
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

void CloseOpenToolDialog() {
    if (QDialog* dialog = OpenToolDialog()) dialog->close();
    openDialog() = nullptr;
}

}  // namespace kiv
