#pragma once
// The text object dialog without its window: its fields and checks, the lines
// of a text object, the dialog's state loaded from an existing one, and the
// writing of a new or changed one, which keeps formula positions and their
// transformation lines.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model_records.h"
#include "dialogs/dialog_description.h"

namespace kiv {

// The fields Tx, Ty, Tz, Eschr, Egr, Etext; the choices RGtyp, CHpf, CHgak,
// CHf, CHk, CHu; the checks of the text, the size and the texts of the DEF line.
const DialogDescription& TextObjectDialog();

inline constexpr int MinTextSize = 5;
inline constexpr int MaxTextSize = 255;  // a text object's size is a byte

// What a text object is written from.
struct TextObjectEntries {
    std::array<std::string, 3> position{"0", "0", "0"};
    uint8_t bold = 0, italic = 0, underline = 0, viewDependent = 0;
    std::string size = "12";
    std::string font = "Arial";
    std::string text;
    int32_t colour = 0;  // RGB value, red in the low byte
};

// The header "TEXT rgb,1,group" and the DEF line.
std::vector<std::string> TextObjectLines(const TextObjectEntries& entries, const std::string& group);

// The dialog filled from a text object.
struct LoadedTextObject {
    TextObjectEntries entries;          // the position: what the edits show
    std::array<std::string, 3> kept;    // the position texts written on a change that keeps it
    bool positionEditable = true;       // false: the position follows formulas and transformations
    bool positionPickable = true;       // false: the position uses variables or formulas
};
LoadedTextObject LoadTextObject(const Objektdaten* object);

// Whether changing the object keeps its position texts and transformation lines.
bool KeepsTextPosition(const Objektdaten* object);

// Appends and runs the text object; with edited set it replaces that object,
// keeping its group and, when its position follows formulas, the position
// texts kept and its transformation lines. Returns the object written.
Objektdaten* WriteTextObject(const TextObjectEntries& entries, Objektdaten* edited,
                             const std::array<std::string, 3>& kept);

}  // namespace kiv
