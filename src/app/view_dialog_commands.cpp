/*
 * Connects the View menu's dialog items and the side views by picking to the main window. The
 * dialogs are created once, up front, and a menu item only places and shows its dialog, so the
 * fields keep their contents between showings. An event filter on the drawing area refreshes those
 * dialogs after a mouse release.
 */
#include "app/view_dialog_commands.h"

#include <QAction>
#include <QEvent>
#include <array>
#include <utility>

#include "app/dialog_items.h"
#include "app/drawing_area.h"
#include "app/main_window.h"
#include "app/tool_dialogs.h"
#include "commands/command_id.h"
#include "commands/view_by_picking.h"
#include "core/object_lists.h"
#include "ui/display/view_dialog_windows.h"

namespace kiv {

namespace {

// A drag in the drawing writes its angles into the dialogs' fields.
class DragEndWatcher : public QObject {
public:
    using QObject::QObject;
    // The base class returns false, so the release still reaches the drawing area. A filter runs
    // before the widget's own handler, so the fields get the values as they stand at that moment.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) RefreshViewDialogWindows();
        return QObject::eventFilter(watched, event);
    }
};

// The connection keeps the window by reference and the dialog by pointer, so both must live as
// long as the menu item can be used. The size is adjusted before the centring, which would
// otherwise work with an outdated size.
void OpenOnItem(MainWindow& window, CommandId item, ViewDialogWindow* dialog) {
    QAction* action = window.menuItem(item);
    action->setEnabled(true);
    window.connectCommand(action, [&window, dialog] {
        dialog->adjustSize();
        CentreDialogOnMainForm(*dialog, window);
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });
}

}  // namespace

void ConnectViewDialogs(MainWindow& window) {
    const std::array<std::pair<CommandId, ViewDialog>, 4> angleDialogs = {{
        {CommandId::AxonometrySettings, ViewDialog::AxisAngles},
        {CommandId::ObliqueProjectionSettings, ViewDialog::FrontalOblique},
        {CommandId::HorizontalProjectionSettings, ViewDialog::HorizontalOblique},
        {CommandId::DirectionOfViewSettings, ViewDialog::Direction},
    }};
    for (const auto& [item, kind] : angleDialogs) OpenOnItem(window, item, new ViewAngleDialog(&window, kind));
    auto* central = new CentralProjectionDialog(&window);
    central->runCommand = DialogSteps(window);
    OpenOnItem(window, CommandId::PerspectiveSettings, central);

    const std::array<std::pair<CommandId, void (*)()>, 3> sideViews = {{
        {CommandId::AuxiliaryViewParallelToEdge, &CmdSideViewAlongSegment},
        {CommandId::AuxiliaryViewNormalToEdge, &CmdSideViewNormalToSegment},
        {CommandId::AuxiliaryViewNormalToPlane, &CmdSideViewNormalToPlane},
    }};
    for (const auto& [item, command] : sideViews) {
        QAction* action = window.menuItem(item);
        action->setEnabled(true);
        // The function pointer is copied into the handler, since the array it comes from ends with
        // this function. The selection is cleared after the command has returned.
        window.connectCommand(action, [command] {
            command();
            ClearSelection();
        });
    }
    // The watcher is a child of the window and is deleted with it. The drawing area must exist by
    // now.
    window.drawingArea->installEventFilter(new DragEndWatcher(&window));
}

}  // namespace kiv
