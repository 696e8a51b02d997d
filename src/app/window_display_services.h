#pragma once
// The display services of the running program: the drawing on the main
// window's drawing area, and the main window's menu state.

#include "app/drawing_area.h"
#include "app/group_commands.h"
#include "app/main_window.h"
#include "app/protocol_window_commands.h"
#include "ui/display/qt_display_services.h"
#include "ui/groups/groups_dialog.h"

namespace kiv {

class WindowDisplayServices : public QtDisplayServices {
public:
    // The window must outlive the services.
    explicit WindowDisplayServices(MainWindow& window) : QtDisplayServices(*window.drawingArea), window_(window) {}

    void updateMenuState() override { window_.updateMenuState(); }
    void reloadProtocolEditor() override { ReloadProtocolEditor(window_); }
    // An undo may take away the group the window has chosen.
    void hideGroupsDialog() override {
        if (GroupsDialog* dialog = GroupsDialogOf(window_)) dialog->hide();
    }
    void setActiveGroupHint(const std::string& hint) override {
        if (QWidget* group = window_.findChild<QWidget*>(QStringLiteral("Stgru"))) group->setToolTip(QString::fromStdString(hint));
    }

private:
    MainWindow& window_;
};

}  // namespace kiv
