/*
 * Clears what earlier work left behind before a top menu shows. PrepareTopMenu runs the steps the
 * window supplies and resets marks in the global state, then does the work that belongs to single
 * menus. TopMenuNamed turns a command id into the menu value it takes.
 */
#include "menus/top_menu_opening.h"

#include "commands/transform_preselection.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/display_list.h"
#include "display/view_drag.h"
#include "platform/pick_state.h"
#include "protocol/recent_projects.h"
#include "protocol/variable_definitions.h"

namespace kiv {

namespace {

constexpr int32_t AllLinesThin = -1;

void Run(const std::function<void()>& step) {
    if (step) step();
}

// A drag or a highlight drew every line thin; the user's width comes back.
void RestoreLineWidth() {
    Preferences& p = prefs();
    // Only the marker -1 is replaced; any other width stays as it is.
    if (p.CurrentLineWidth == AllLinesThin) p.CurrentLineWidth = drawingInput().SavedLineWidth;
}

void ForgetPopupMarks() {
    prefs().SelectionPreset = 0;
    pick().PickedObject = nullptr;
    drawingInput().ShadedView = 0;
}

bool AnimationUnderWay() {
    return model().AnimationRunning || displayBuild().VariableRedrawRunning ||
           variableDefinitions().VariablesRedrawRunning;
}

}  // namespace

const std::array<CommandId, 10>& TopMenuNames() {
    static constexpr std::array<CommandId, 10> names = {
        CommandId::FileMenu,          CommandId::EditMenu,      CommandId::Objects2DMenu, CommandId::Objects3DMenu,
        CommandId::TransformMenu,     CommandId::ModellingMenu, CommandId::ViewMenu,      CommandId::OptionsMenu,
        CommandId::VrmlAndSlidesMenu, CommandId::HelpMenu};
    return names;
}

std::optional<TopMenu> TopMenuNamed(CommandId name) {
    const auto& names = TopMenuNames();
    // The index becomes the enum value, so the array must keep the order of TopMenu: HelpMenu at
    // index 9 gives TopMenu::Help.
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<TopMenu>(i);
    return std::nullopt;
}

void PrepareTopMenu(TopMenu menu, const MenuOpeningSteps& window) {
    Run(window.closeToolDialog);
    RestoreLineWidth();
    ForgetPopupMarks();
    Run(window.cancelRunningCommand);
    Run(window.closeViewDialogs);
    Run(window.hideAllFlyouts);
    // During an animation or a variable redraw the steps above still happen, but LastKey is kept
    // and the menu's own preparations are skipped.
    if (AnimationUnderWay()) return;
    ModelState& m = model();
    m.LastKey = 0;
    if (menu == TopMenu::Transform) PreselectForTransformation();
    if (menu == TopMenu::Model) FreeList(m.MadeObjectsHead, m.MadeObjectsTail);
    if (menu == TopMenu::File) AddRecentProject();
}

}  // namespace kiv
