#include "app/view_dialog_commands.h"

#include <QAction>
#include <QEvent>
#include <array>
#include <utility>

#include "app/command_runner.h"
#include "app/drawing_area.h"
#include "app/main_window.h"
#include "app/tool_dialogs.h"
#include "constructions/view_by_picking.h"
#include "core/object_lists.h"
#include "display/ui/view_dialog_windows.h"

namespace kiv {

namespace {

// A drag in the drawing writes its angles into the dialogs' fields.
class DragEndWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) RefreshViewDialogWindows();
        return QObject::eventFilter(watched, event);
    }
};

void OpenOnItem(MainWindow& window, const char* item, ViewDialogWindow* dialog) {
    QAction* action = window.menuItem(QString::fromLatin1(item));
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
    const std::array<std::pair<const char*, ViewDialog>, 4> angleDialogs = {{
        {"normaleAxonometrie1", ViewDialog::AxisAngles},
        {"Frontalri1", ViewDialog::FrontalOblique},
        {"Horizontalri1", ViewDialog::HorizontalOblique},
        {"allgemeineBlickrichtung2", ViewDialog::Direction},
    }};
    for (const auto& [item, kind] : angleDialogs) OpenOnItem(window, item, new ViewAngleDialog(&window, kind));
    auto* central = new CentralProjectionDialog(&window);
    central->runCommand = [&window](std::function<void()> command) { window.commands().run(std::move(command)); };
    OpenOnItem(window, "Zentralri1", central);

    const std::array<std::pair<const char*, void (*)()>, 3> sideViews = {{
        {"SeitenrizuKante2", &CmdSideViewAlongSegment},
        {"SeitenrinormalzuKante1", &CmdSideViewNormalToSegment},
        {"normalzuEbene1", &CmdSideViewNormalToPlane},
    }};
    for (const auto& [item, command] : sideViews) {
        QAction* action = window.menuItem(QString::fromLatin1(item));
        action->setEnabled(true);
        window.connectCommand(action, [command] {
            command();
            ClearSelection();
        });
    }
    window.drawingArea->installEventFilter(new DragEndWatcher(&window));
}

}  // namespace kiv
