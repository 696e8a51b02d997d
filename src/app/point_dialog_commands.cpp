/*
 * Ties the menu items for points, segments, space curves, grids and axes to dialogs that are made
 * once and reused. The first three are FormDialogs whose steps run through DialogSteps; grid and
 * axes are ValueDialogs run modally, and their entries become object lines here after acceptance.
 * The point dialog also passes its size to the command state, and the axes dialog couples its
 * optimal-size box to the world-system box.
 */
#include "app/point_dialog_commands.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/dialog_items.h"
#include "commands/command_framework.h"
#include "commands/command_id.h"
#include "core/model_state.h"
#include "core/text_case.h"
#include "dialogs/point_dialogs.h"
#include "ui/dialogs/form_dialog.h"
#include "ui/dialogs/value_dialog.h"

namespace kiv {

namespace {

// The pop-up items named follow the menu item.
FormDialog* ToolDialog(MainWindow& window, const DialogDescription& description,
                       std::vector<CommandId> popupItems = {}) {
    QAction* item = window.menuItem(QString::fromStdString(description.menuItem));
    if (!item) return nullptr;
    auto* dialog = new FormDialog(description, &window);
    MarkDialogItem(dialog, description.menuItem);
    dialog->runCommand = DialogSteps(window);
    item->setEnabled(true);  // no rule but the window's own: these objects can always be added
    // The list is a by-value copy, so the menu item can be put in front of the pop-up items and
    // all be connected in one call.
    popupItems.insert(popupItems.begin(), DescribedItem(description.menuItem));
    OpenDialogFromItems(window, dialog, popupItems);
    return dialog;
}

// New markers of the constructions take the size last confirmed here.
void FollowPointSize(FormDialog* dialog) {
    auto* size = dialog->findChild<QLineEdit*>(QStringLiteral("Tg"));
    // The text is read at the click, not now, so each confirmation stores the size typed at that
    // moment.
    QObject::connect(dialog->findChild<QPushButton*>(QStringLiteral("BOK")), &QPushButton::clicked, dialog,
                     [size] { commandState().PointSizeText = Trim(size->text().toStdString()); });
}

// In a user system the optimal size is the world's: it waits for the world-system box.
void TieOptimalSizeToWorldBox(FormDialog* dialog) {
    auto* optimal = dialog->findChild<QCheckBox*>(QStringLiteral("CHOPT"));
    auto* world = dialog->findChild<QCheckBox*>(QStringLiteral("CBKS"));
    QObject::connect(world, &QCheckBox::toggled, optimal, [optimal](bool ticked) { optimal->setEnabled(ticked); });
    // The toggled signal reports changes only, so the state at opening has to be set here as well.
    if (model().ActiveUserSystem && !world->isChecked()) {
        optimal->setChecked(false);
        optimal->setEnabled(false);
    } else {
        optimal->setEnabled(true);
    }
}

void ConnectValueDialog(MainWindow& window, const DialogDescription& description, bool grid) {
    QAction* item = window.menuItem(QString::fromStdString(description.menuItem));
    if (!item) return;
    auto* dialog = new ValueDialog(description, &window);
    MarkDialogItem(dialog, description.menuItem);
    item->setEnabled(true);
    window.connectCommand(item, [&window, dialog, grid] {
        // Has to come before the boxes are tied, which reads the world-system tick the dialog
        // opens with.
        dialog->prepareToShow();
        if (!grid) TieOptimalSizeToWorldBox(dialog);
        CentreDialogOnMainForm(*dialog, window);
        if (dialog->exec() != QDialog::Accepted) return;
        DialogEntries entries = dialog->entries();
        for (std::string& text : entries.texts) text = Trim(text);
        const auto* world = dialog->findChild<QCheckBox*>(QStringLiteral("CBKS"));
        // After exec the dialog is closed and isVisible would be false for each of its children.
        // isHidden tells whether the box itself was taken out, in which case its tick is ignored.
        const bool inWorld = !world->isHidden() && world->isChecked();
        const HeaderStyle style = CurrentHeaderStyle();
        WriteObjectLines(grid ? GridLines(entries, style) : ComposeDialogLines(AxesDialog(), entries, style), inWorld);
    });
}

}  // namespace

void ConnectPointDialogs(MainWindow& window) {
    // ToolDialog returns null when the menu has no such item, and then there is no size edit to
    // follow.
    if (FormDialog* point = ToolDialog(window, PointDialog(), {CommandId::PointPopupNewPoint})) FollowPointSize(point);
    ToolDialog(window, SegmentDialog());
    ToolDialog(window, SpaceCurveDialog());
    ConnectValueDialog(window, GridDialog(), true);
    ConnectValueDialog(window, AxesDialog(), false);
}

FormDialog* PointDialogOfItem(const MainWindow& window, CommandId item) {
    return DialogOfItem<FormDialog>(window, item);
}

}  // namespace kiv
