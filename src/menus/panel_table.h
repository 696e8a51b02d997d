#pragma once
// The tool column of the main window and its flyout icon panels: each opener
// of the column, each panel with its icons in order, and for every icon the
// menu item whose command it runs, by its id. Icons are named by their control names;
// a tag is a number within its panel and kind of icon, so two icons of one
// panel may share it (they still run different commands).

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "commands/command_id.h"

namespace kiv {

enum class ToolPanel : uint8_t {
    Objects2D,
    BasicSolids,
    SpecialSolids,
    FurtherSurfaces,
    Transform,
    Modelling,
    Measure,
    Objects,
    Project,
    Intersections,
    Lines,
    Planes,
    Circles,
    TangentCircles,
    Tangents,
    Conics,
    CurvesFromCurves,
    Groups,
};

// How an icon is drawn; the modelling panel numbers each kind on its own.
enum class IconKind : uint8_t { Picture, PaintBox };

// What a click runs: the menu item's command, or a step of the undo history.
enum class IconAction : uint8_t { MenuItem, UndoAll, Redo, Undo };

struct IconTag {
    ToolPanel panel;
    IconKind kind;
    int8_t number;
    friend bool operator==(const IconTag&, const IconTag&) = default;
};

struct PanelIconRow {
    std::string_view name;  // the control's name, also the name of its picture
    IconTag tag;
    std::string_view german;
    std::string_view english;
    CommandId item;  // the menu item run, or whose rule the undo steps follow
    IconAction action = IconAction::MenuItem;
    bool keepsPanelOpen = false;
};

struct FlyoutPanelRow {
    ToolPanel panel;
    std::string_view name;
    std::string_view germanTitle;
    std::string_view englishTitle;
    std::string_view germanSubtitle;  // empty for none
    std::string_view englishSubtitle;
    int columns;
    std::span<const PanelIconRow> icons;
};

// What an opener of the column does besides opening a panel.
enum class OpenerAction : uint8_t { OpenPanel, ToggleExtendedSnap, StartAnimation, ToggleConstructionIcons };

struct OpenerRow {
    std::string_view name;
    std::string_view german;   // the caption; empty: a picture (the icon of the same name)
    std::string_view english;
    int32_t tag;               // selects its hint
    OpenerAction action;
    std::optional<ToolPanel> panel;
    CommandId topMenu;  // prepared first; None for none
    bool constructionIcon;     // shown only with the construction toolbar
    bool basicModule;          // a construction icon the basic module keeps
};

// The openers in layout order from the top.
std::span<const OpenerRow> ToolColumnOpeners();
// Every flyout panel.
std::span<const FlyoutPanelRow> FlyoutPanels();
const FlyoutPanelRow& FlyoutPanelOf(ToolPanel panel);
// The icon of that name in any panel; nil for none.
const PanelIconRow* FindPanelIcon(std::string_view name);
// The hint in the language (0 English, 1 German).
std::string_view PanelIconHint(const PanelIconRow& icon, int32_t language);

// The panels whose icons the basic module cuts to the first two rows.
bool CutInBasicModule(ToolPanel panel);
inline constexpr int BasicModuleLastTag = 5;

inline constexpr int ToolColumnWidth = 50;
inline constexpr int IconCellSize = 36;
inline constexpr int IconCellSpacing = 41;

}  // namespace kiv
