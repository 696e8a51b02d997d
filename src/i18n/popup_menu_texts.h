#pragma once
// The texts of the drawing area's six pop-up menus in English and German, in
// menu order: each row names its item and the menu or sub-menu holding it; a
// row whose parent is a pop-up menu's own name may itself be a sub-menu.

#include <span>
#include <string_view>

#include "i18n/main_window_texts.h"

namespace kiv {

inline constexpr std::string_view PopupTextMenu = "PopupText";
inline constexpr std::string_view SolidMenu = "Popupobj";
inline constexpr std::string_view FacedObjectMenu = "popupnonvolobj";
inline constexpr std::string_view PointMenu = "Popuppunkt";
inline constexpr std::string_view PolylineMenu = "popuppolyobj";
inline constexpr std::string_view SegmentMenu = "popupstrecke";

std::span<const WindowTextRow> PopupMenuTexts();

}  // namespace kiv
