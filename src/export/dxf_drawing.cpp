/*
 * Exports the display list as a two-dimensional DXF drawing. Dxf2DLines first makes sure that
 * there is a drawn segment and a usable frame, then builds header, tables and entities in that
 * order as alternating group codes and values. The tables define the layers and line types that
 * the entities name. ExportDxf2D saves these lines, or shows a message when there are none.
 */
#include "export/dxf_drawing.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "core/colour_text.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/status_texts.h"
#include "display/view_state.h"
#include "platform/message_window.h"
#include "protocol/text_file_save.h"

namespace kiv {

namespace {

// By the position of the colour in the colour table; the last entry for a
// colour that is not there.
constexpr std::array<int, 18> DxfColourNumbers = {7, 22, 84, 54, 152, 214, 134, 8, 251,
                                                  1, 3,  2,  5,  6,   4,   254, 254, 7};

constexpr TextPair DataProblemText = {"Data problem or not enough memory.",
                                      "Datenproblem oder zu wenig Arbeitsspeicher."};

std::string Number(Extended x) { return FormatFixed(15, 4, x); }

struct DxfText {
    std::vector<std::string> lines;
    // Every call must pass whole pairs of code and value; one missing string would shift the role
    // of all lines after it.
    void add(std::initializer_list<std::string> values) { lines.insert(lines.end(), values); }
};

// Lower-left corner and millimetres per drawing unit.
struct DxfFrame {
    // Moves the lower-left corner to the origin and scales: with minX -5 and unit 10, an image x
    // of -2 becomes 30.
    Extended minX = 0, minY = 0, unit = 1;
    Extended x(Extended value) const { return (value - minX) * unit; }
    Extended y(Extended value) const { return (value - minY) * unit; }
};

// The extents begin at 0 because DxfFrame has already moved the drawing there; width and height
// must therefore be in the same scaled units. A drawing 840 wide and 297 high is judged by its
// width and gets a line type scale of 840 / 420 = 2.
void AddHeader(DxfText& dxf, Extended width, Extended height) {
    dxf.add({"0", "SECTION", "2", "HEADER"});
    dxf.add({"9", "$ACADVER", "1", "AC1009"});
    dxf.add({"9", "$INSBASE", "10", "0.0", "20", "0.0", "30", "0.0"});
    dxf.add({"9", "$EXTMIN", "10", "0.0", "20", "0.0"});
    dxf.add({"9", "$EXTMAX", "10", Number(width), "20", Number(height)});
    dxf.add({"9", "$LIMMIN", "10", "0.0", "20", "0.0"});
    dxf.add({"9", "$LIMMAX", "10", Number(2 * width), "20", Number(2 * height)});
    // Dashes scaled to the drawing as it would fit an A3 sheet.
    dxf.add({"9", "$LTSCALE", "40", Number(height >= width ? height / 297 : width / 420)});
    dxf.add({"0", "ENDSEC"});
}

void AddTables(DxfText& dxf) {
    dxf.add({"0", "SECTION", "2", "TABLES"});
    // The value after 70 is the number of entries in the table and has to follow when one is
    // added, here as in the layer table.
    dxf.add({"0", "TABLE", "2", "LTYPE", "70", "2"});
    dxf.add({"0", "LTYPE", "2", "CONTINUOUS", "70", "64", "3", "Ausgezogene Linie", "72", "65", "73", "0", "40",
             "0.0"});
    // The pattern has two parts, a dash of 6.35 and a gap written as -3.175, and its total length
    // is their sum, 9.525.
    dxf.add({"0", "LTYPE", "2", "VERDECKT", "70", "64", "3", "gestrichelte Linie", "72", "65", "73", "2", "40",
             "9.525", "49", "6.35", "49", "-3.175"});
    dxf.add({"0", "ENDTAB"});
    dxf.add({"0", "TABLE", "2", "LAYER", "70", "2"});
    dxf.add({"0", "LAYER", "2", "0", "70", "64", "62", "7", "6", "CONTINUOUS"});
    // AddLine refers to this layer and its line type by name, so a renaming must be made in both
    // places.
    dxf.add({"0", "LAYER", "2", "1", "70", "64", "62", "7", "6", "VERDECKT"});
    dxf.add({"0", "ENDTAB"});
    dxf.add({"0", "ENDSEC"});
}

// The segment from a to b; only the hidden style goes to the hidden layer.
void AddLine(DxfText& dxf, const DxfFrame& frame, const DisplayListEntry& a, const DisplayListEntry& b) {
    // Style and colour come from b, the entry the segment ends at; a supplies only the starting
    // point.
    const bool hidden = b.style == StyleHidden;
    dxf.add({"0", "LINE", "8", hidden ? "1" : "0"});
    if (hidden) dxf.add({"6", "VERDECKT"});
    dxf.add({"62", IntToText(DxfColourNumber(b.colour))});
    dxf.add({"10", Number(frame.x(a.x)), "20", Number(frame.y(a.y))});
    dxf.add({"11", Number(frame.x(b.x)), "21", Number(frame.y(b.y))});
}

// Counts the entries after the head that are reached with the pen down. The head's own flag is not
// looked at, since no segment leads to it. An empty list gives 0.
int DrawnSegments() {
    const ModelState& m = model();
    int count = 0;
    for (const DisplayListEntry* a = m.DisplayListHead; a && a != m.DisplayListTail; a = a->next)
        count += a->next && a->next->penDown == 1;
    return count;
}

bool FiniteFrame(const ViewState& v) {
    for (Extended value : {v.ImageMinX, v.ImageMaxX, v.ImageMinY, v.ImageMaxY, v.UnitFactor})
        if (!std::isfinite(value)) return false;
    // Extents that were never filled, with minimum 1e30 and maximum -1e30, fail here. Equal limits
    // pass, so a drawing without width or without height is accepted.
    return v.ImageMaxX >= v.ImageMinX && v.ImageMaxY >= v.ImageMinY && v.UnitFactor > 0;
}

}  // namespace

// The sign of the colour is ignored. An index outside the array, as for a colour missing from the
// table, ends at the last entry, 7.
int DxfColourNumber(int32_t colour) {
    const int32_t magnitude = colour == INT32_MIN ? INT32_MAX : std::abs(colour);
    const int index = ColourTableIndex(magnitude);
    return index >= 0 && index < static_cast<int>(DxfColourNumbers.size()) ? DxfColourNumbers[index]
                                                                             : DxfColourNumbers.back();
}

std::vector<std::string> Dxf2DLines() {
    const ViewState& v = view();
    // The count above 0 also proves that the list has a head, which the loop below relies on.
    if (DrawnSegments() == 0 || !FiniteFrame(v)) return {};
    const DxfFrame frame{v.ImageMinX, v.ImageMinY, v.UnitFactor};
    DxfText dxf;
    AddHeader(dxf, (v.ImageMaxX - v.ImageMinX) * v.UnitFactor, (v.ImageMaxY - v.ImageMinY) * v.UnitFactor);
    AddTables(dxf);
    dxf.add({"0", "SECTION", "2", "ENTITIES"});
    const ModelState& m = model();
    // Looks one entry ahead, so it must stop at the tail; the links from the head have to lead
    // there.
    for (const DisplayListEntry* a = m.DisplayListHead; a != m.DisplayListTail; a = a->next)
        if (a->next->penDown == 1) AddLine(dxf, frame, *a, *a->next);
    dxf.add({"0", "ENDSEC", "0", "EOF"});
    return dxf.lines;
}

bool ExportDxf2D(const std::string& fileName) {
    const std::vector<std::string> lines = Dxf2DLines();
    if (lines.empty()) {
        ShowMessageNear(CurrentText(DataProblemText), 0, 100);
        return false;
    }
    int64_t size = 11;
    // Adds up the characters of the lines alone, without line ends.
    for (const std::string& line : lines) size += static_cast<int64_t>(line.size());
    const bool saved = SaveTextFileChecked(size, fileName, lines);
    // Cleared whether or not the save succeeded, so the caller learns of a failure only from the
    // return value.
    model().ErrorText.clear();
    return saved;
}

}  // namespace kiv
