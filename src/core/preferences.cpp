/*
 * Holds the one settings object of the program and builds from it the texts a new object's header
 * carries. The accessor makes the object on first use with its member defaults only, so the colour
 * table stays blank until the initialisation has copied it in, and the texts read whatever is set
 * at the time of the call.
 */
#include "core/preferences.h"

#include <algorithm>

namespace kiv {

Preferences& prefs() {
    static Preferences instance;
    return instance;
}

std::string CurrentColourName() {
    const Preferences& p = prefs();
    // Keeps a stray index inside the table: -3 gives row 0, and 40 gives row 17.
    const int index = std::clamp(p.CurrentColourIndex, 0, static_cast<int>(p.ColourNames.size()) - 1);
    return p.ColourNames[static_cast<size_t>(index)];
}

std::string CurrentHeaderStyleText() {
    const Preferences& p = prefs();
    return CurrentColourName() + "," + std::to_string(p.CurrentLineWidth) + "," + p.ActiveGroupName;
}

namespace {
struct NamedColour {
    const char* name;
    int32_t value;
};
// A row's position is its colour index. A row left out would hold a null name, which cannot be
// assigned to a std::string.
constexpr NamedColour colourTable[ColourTableSize] = {
    {"schwarz", 0x000000}, {"rot", 0x0000B7},      {"grün", 0x00B700},     {"oliv", 0x007F7F},
    {"blau", 0xB70000},    {"violett", 0x7F007F},  {"blaugrau", 0x936616}, {"grau", 0x595959},
    {"hellgrau", 0x919191}, {"hellrot", 0x0000FF}, {"hellgrün", 0x00FF00}, {"gelb", 0x00FFFF},
    {"hellblau", 0xFF0000}, {"pink", 0xFF00FF},    {"cyan", 0xFFFF00},     {"weiss", 0xFFFFFF},
    {"xy", 0xE1E1E1},      {"", 0},
};
}  // namespace

void InitialisePreferences() {
    Preferences& p = prefs();
    // Comes first, as it wipes everything; settings not named below keep their member defaults.
    p = Preferences{};
    for (int i = 0; i < ColourTableSize; ++i) {
        p.ColourNames[i] = colourTable[i].name;
        p.ColourValues[i] = colourTable[i].value;
    }
    p.InterfaceColours = {0x636163, 0xC6C3C6, 0xFFFFFF, 0xE7E3E7, 0xC4D0D6};
    p.UserFontName = "Arial";
    p.CreatorText = {"created by DARA19z", "erzeugt von DARA19z"};
    p.ActiveGroupName = "Projekt";
    p.DrawingColour = 0;
    p.BackgroundColour = 0xC0C0C0;
    p.ShadingBorderColour = p.ColourValues[0];
    p.ShadingBaseColour = 0xC6C3C6;
    p.MouseDrawColour = 0xFFFFFF;
    p.AntialiasLineColour = 0xFF7F7F7Fu;
    p.HiddenLineColour = 0x808080;
    p.AntialiasPenWidths = {0.1f, 0.8f, 1.5f, 2.2f, 2.9f};
}

}  // namespace kiv
