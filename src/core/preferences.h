#pragma once
// Program-wide settings of the interface: language, fonts, colours, the active
// group and line width, and the pick filters. Reset to their start-up values by
// InitialisePreferences.

#include <array>
#include <cstdint>
#include <string>

namespace kiv {

inline constexpr int ColourCount = 16;       // named colours
inline constexpr int ColourTableSize = 18;   // plus "xy" and the mixed colour
inline constexpr int MixedColourIndex = 17;

struct Preferences {
    // Colour table: Windows colour values, red in the low byte.
    std::array<std::string, ColourTableSize> ColourNames;
    std::array<int32_t, ColourTableSize> ColourValues{};
    std::array<int32_t, 5> InterfaceColours{};
    int32_t CurrentColourIndex = 0;

    int32_t CurrentLanguage = 1;  // 1 German, 0 English
    uint8_t FirstActivation = 1;
    std::string UserFontName;
    int32_t UserFontSize = 10;
    double DisplayScale = 1.0;
    double AxisIconScale = 1.0;
    std::array<std::string, 2> CreatorText;  // indexed by language
    uint8_t BasicModuleMode = 0;
    uint8_t PrinterReportFlag = 0;

    int32_t ActiveGroup = 1;
    std::string ActiveGroupName;
    uint8_t AskWholeGroup = 0;
    int32_t CurrentLineWidth = 1;
    int32_t SavedLineWidth = 1;  // holds the width while a command draws with width 1

    int32_t DrawingColour = 0;
    int32_t BackgroundColour = 0;
    int32_t ShadingBorderColour = 0;
    int32_t ShadingBaseColour = 0;
    int32_t MouseDrawColour = 0;
    uint32_t AntialiasLineColour = 0;
    int32_t HiddenLineColour = 0;
    std::array<float, 5> AntialiasPenWidths{};  // for line widths 1 to 5

    int32_t PickTolerance = 4;
    uint8_t PickSolidsOnly = 0, PickNetsOnly = 0, Pick2DOnly = 0, PickPlaneObjectsOnly = 0;
    uint8_t PickPolygonCornersOnly = 0;
    uint8_t FlyoutsOnHover = 0;  // the panels of both columns open when the pointer rests on their openers
    uint8_t ExtendedSnap = 0, SelectionPreset = 0, TextObjectsPickable = 0, NegativeGroupsPickable = 0;
};

Preferences& prefs();
void InitialisePreferences();

// The name of the current colour, as a new object's header names it.
std::string CurrentColourName();
// "colour,width,group" of a new object's header: current colour, line width and group.
std::string CurrentHeaderStyleText();

}  // namespace kiv
