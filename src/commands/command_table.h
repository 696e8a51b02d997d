#pragma once
// The command table: one row for every entry of the main menu and of the six
// pop-up menus of the drawing area, in menu order. Menus, pop-ups and their
// texts in both languages are built from it; entries are found by id (the
// control's name), never by position.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kiv {

enum class EntryKind : uint8_t { Menu, Item, Separator };

struct CommandRow {
    std::string_view id;      // the control's name; empty for a separator
    std::string_view parent;  // the holding menu; MainMenuBar for a top menu, empty for a pop-up menu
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

inline constexpr std::string_view MainMenuBar = "MainMenu1";

inline constexpr std::string_view PopupTextMenu = "PopupText";
inline constexpr std::string_view SolidMenu = "Popupobj";
inline constexpr std::string_view FacedObjectMenu = "popupnonvolobj";
inline constexpr std::string_view PointMenu = "Popuppunkt";
inline constexpr std::string_view PolylineMenu = "popuppolyobj";
inline constexpr std::string_view SegmentMenu = "popupstrecke";

// Every row: the main menu's, then the pop-up menus'.
std::span<const CommandRow> CommandRows();
std::span<const CommandRow> MainMenuRows();
std::span<const CommandRow> PopupMenuRows();

// The row of the id; nil for an unknown id or an empty one.
const CommandRow* FindCommand(std::string_view id);
// The entries of a menu in order, separators included; MainMenuBar gives the top menus.
std::vector<const CommandRow*> ChildrenOf(std::string_view parent);

// The caption in the language (0 English, 1 German). The first export item
// names the metafile kind the export writes, the same in both languages.
std::string CommandCaption(const CommandRow& row, int32_t language, bool enhancedMetafiles = true);
std::string MetafileExportCaption(bool enhancedMetafiles);

}  // namespace kiv
