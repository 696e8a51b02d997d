/*
 * Holds the numbers of the last measurement and turns one of them into text for copying. A
 * measuring routine fills the shared array and sets the kind; the kind then selects a table of
 * choices, and the position of a choice in that table is the index of its number in the array. The
 * tables and the order in which values are stored therefore have to change together. The array
 * alone does not tell what its numbers mean.
 */
#include "commands/info_values.h"

#include "core/number_format.h"
#include "core/status_texts.h"
#include "platform/message_window.h"

namespace kiv {

namespace {

struct CopyChoices {
    std::vector<TextPair> items;
    int height = 0;
};

// The tables are built once and handed out by reference. A kind without a table gets the empty
// one, so callers see no choices and height 0 and need no check of their own.
const CopyChoices& ChoicesOf(uint8_t kind) {
    static const CopyChoices none;
    static const CopyChoices point{{{"x - coordinate", "x - Koordinate"},
                                    {"y - coordinate", "y - Koordinate"},
                                    {"z - coordinate", "z - Koordinate"},
                                    {"x,y,z", "x,y,z"}},
                                   12};
    static const CopyChoices segment{{{"Length of Line Segment", "Streckenlänge"},
                                      {"Angle with x-axis", "Winkel zur x-Achse"},
                                      {"Angle with y-axis", "Winkel zur y-Achse"},
                                      {"Angle with z-axis", "Winkel zur z-Achse"},
                                      {"Angle with [xy]-plane", "Winkel zur [xy]-Ebene"},
                                      {"Angle with [yz]-plane", "Winkel zur [yz]-Ebene"},
                                      {"Angle with [zx]-plane", "Winkel zur [zx]-Ebene"}},
                                     21};
    static const CopyChoices face{{{"Angle with [xy]-plane", "Winkel zur [xy]-Ebene"},
                                   {"Angle with [yz]-plane", "Winkel zur [yz]-Ebene"},
                                   {"Angle with [zx]-plane", "Winkel zur [zx]-Ebene"}},
                                  9};
    static const CopyChoices foot{{{"Point: x-coord.", "Fußpunkt: x-Koord."},
                                   {"Point: y-coord.", "Fußpunkt: y-Koord."},
                                   {"Point: z-coord.", "Fußpunkt: z-Koord."},
                                   {"Distance", "Abstand"}},
                                  12};
    static const CopyChoices angle{{{"Angle", "Winkel"}}, 5};
    static const CopyChoices distance{{{"Distance", "Abstand"}}, 5};
    switch (kind) {
    case InfoPoint: return point;
    case InfoSegment: return segment;
    case InfoFace: return face;
    case InfoFootDistance: return foot;
    case InfoAngle: return angle;
    case InfoDistance: return distance;
    default: return none;
    }
}

// Has this meaning for InfoPoint only; for InfoFootDistance the same index 3 is the distance, an
// ordinary single value.
constexpr int AllCoordinatesChoice = 3;

}  // namespace

// A single array for the whole program, all zeros at first. It is returned by reference, so
// writing to the result changes what is copied later.
std::array<Extended, 7>& InfoValues() {
    static std::array<Extended, 7> values{};
    return values;
}

uint8_t InfoValueKind() { return messageWindow().InfoContentKind; }

void SetInfoValueKind(uint8_t kind) { messageWindow().InfoContentKind = kind; }

std::vector<std::string> InfoCopyChoices(uint8_t kind) {
    std::vector<std::string> texts;
    for (const TextPair& item : ChoicesOf(kind).items) texts.push_back(CurrentText(item));
    return texts;
}

int InfoCopyChoiceHeight(uint8_t kind) { return ChoicesOf(kind).height; }

std::string InfoCopyText(uint8_t kind, int choice) {
    const int count = static_cast<int>(ChoicesOf(kind).items.size());
    // Guards the array access below. The longest table has seven entries, so an accepted choice is
    // at most 6 and stays within the seven values; an unknown kind has a count of 0 and rejects
    // every choice.
    if (choice < 0 || choice >= count) return {};
    const std::array<Extended, 7>& v = InfoValues();
    if (kind == InfoPoint && choice == AllCoordinatesChoice)
        return FormatNumber(NumberDecimals, v[0]) + "," + FormatNumber(NumberDecimals, v[1]) + "," +
               FormatNumber(NumberDecimals, v[2]);
    return FormatNumber(NumberDecimals, v[static_cast<size_t>(choice)]);
}

}  // namespace kiv
