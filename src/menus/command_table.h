#pragma once
// The command table: one row for every entry of the main menu and of the six
// pop-up menus of the drawing area, in menu order. Menus, pop-ups and their
// texts in both languages are built from it; entries are found by their
// CommandId, never by position. The control's name stays a column: the
// window's controls and the text tables know the entry by it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_id.h"

namespace kiv {

enum class EntryKind : uint8_t { Menu, Item, Separator };

struct CommandRow {
    CommandId id = CommandId::None;  // None for a separator
    std::string_view name;  // the control's name; empty for a separator
    CommandId parent = CommandId::None;  // the holding menu; MenuBar for a top menu, None for a pop-up menu
    EntryKind kind = EntryKind::Item;
    std::string_view german;
    std::string_view english;
    bool checkable = false;
    std::string_view shortcut;     // as QKeySequence reads it; empty for none
    bool basicHidden = false;      // hidden while the basic module is on
    bool neverShown = false;       // kept in the menu, never visible
};
// What else belongs to an entry is kept by its id beside the table: its enable
// rule (menu_state.h), its panel icon (panel_table.h) and its handler (the
// main window connects it to the item of that id).

inline constexpr CommandId MainMenuBar = CommandId::MenuBar;
inline constexpr std::string_view MainMenuBarName = "MainMenu1";

inline constexpr CommandId PopupTextMenu = CommandId::TextPopup;
inline constexpr CommandId SolidMenu = CommandId::SolidPopup;
inline constexpr CommandId FacedObjectMenu = CommandId::FacedObjectPopup;
inline constexpr CommandId PointMenu = CommandId::PointPopup;
inline constexpr CommandId PolylineMenu = CommandId::PolylinePopup;
inline constexpr CommandId SegmentMenu = CommandId::SegmentPopup;

// Every row: the main menu's, then the pop-up menus'.
std::span<const CommandRow> CommandRows();
std::span<const CommandRow> MainMenuRows();
std::span<const CommandRow> PopupMenuRows();

// The row of the id; nil for None and MenuBar.
const CommandRow* FindCommand(CommandId id);
// The row of a control's name; nil for an unknown name or an empty one.
const CommandRow* FindCommandByName(std::string_view name);
// The control's name of the id's row ("MainMenu1" for the menu bar); empty for None.
std::string_view CommandName(CommandId id);
// The entries of a menu in order, separators included; MainMenuBar gives the top menus.
std::vector<const CommandRow*> ChildrenOf(CommandId parent);

// The caption in the language (0 English, 1 German). The first export item
// names the metafile kind the export writes, the same in both languages.
std::string CommandCaption(const CommandRow& row, int32_t language, bool enhancedMetafiles = true);
std::string MetafileExportCaption(bool enhancedMetafiles);

}  // namespace kiv
