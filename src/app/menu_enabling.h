#pragma once
// The main menu follows the model: items open by their rules, the basic
// module's reduced menu, the hints of the view and tool columns, and the view
// dialogs closed together. Items are found by their ids, icons and dialogs by their names.

#include <cstdint>
#include <set>

#include "commands/command_id.h"
#include "menus/menu_counts.h"

class QWidget;

namespace kiv {

// Each item named by the rules becomes enabled when its rule holds and it has
// a command; a menu (top menu or sub-menu) follows its rule alone. The items
// never shown are hidden. Items the rules do not name keep their state.
void ApplyMenuState(QWidget* mainWindow, const MenuCounts& counts, const std::set<CommandId>& itemsWithCommands);
// The same with the counts of the model as it stands.
void UpdateMenuState(QWidget* mainWindow, const std::set<CommandId>& itemsWithCommands, bool printer);

// Whether the outside converter of the U3D export can be started.
bool U3dConverterFound();

// Hides the items, separators and icons the basic module leaves out, and the
// choice "Gruppe" of the transformation dialogs that exist.
void ApplyBasicModuleMenu(QWidget* mainWindow);
// Switches the basic module on for the rest of the run; a second call changes
// nothing. The caller lays the window out again in both cases.
void SwitchOnBasicModule(QWidget* mainWindow);

// Every control below the view column "Abb" and the tool column "konstr" with
// a "tag" property gets its hint, and the line-width icons theirs.
void SetMainHints(QWidget* mainWindow, int32_t language, bool flyoutsOnHover);
inline void SetMainHintsGerman(QWidget* mainWindow, bool flyoutsOnHover) { SetMainHints(mainWindow, 1, flyoutsOnHover); }
inline void SetMainHintsEnglish(QWidget* mainWindow, bool flyoutsOnHover) { SetMainHints(mainWindow, 0, flyoutsOnHover); }

// Closes whichever view dialog is open.
void CloseViewDialogs();

}  // namespace kiv
