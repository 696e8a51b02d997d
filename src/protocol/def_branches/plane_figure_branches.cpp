// The DEF lines of the grid (R), the line segment (S) and the text object (X).

#include <cmath>
#include <string>
#include <vector>

#include "core/formula_parser.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/text_utils.h"
#include "core/vectors.h"
#include "protocol/catalogue_query.h"
#include "protocol/def_branches/curve_fields.h"
#include "protocol/def_branches/def_branches.h"
#include "protocol/object_sizes.h"
#include "protocol/run_state.h"
#include "protocol/run_texts.h"

namespace kiv {

namespace {

void CopyValuesToQuery() {
    readint& q = CatalogueQuery();
    const auto& v = runState().Values;
    for (int i = 0; i < RunValueSlots; ++i) q.defValues[i] = v[static_cast<size_t>(i)];
}

// ----- the text object

constexpr int FontNameField = 9;
constexpr int TextAttributeCount = 8;

// The numbers of a text object: the DEF text without blanks, up to the comma
// before the font name, with the word DEF cut off. Empty when there is no font name.
std::string TextObjectNumbers(const std::string& defText) {
    const std::string t = RemoveBlanks(defText);
    int fontStart = 0;
    ExtractListField(',', t, FontNameField, fontStart);
    if (fontStart < 2) return std::string();
    const std::string numbers = t.substr(0, static_cast<size_t>(fontStart - 2)) + ")";
    return numbers.size() > 3 ? numbers.substr(3) : std::string();
}

bool IsFlag(Extended v) { return v == 0 || v == 1; }

bool TextAttributesFine(const std::vector<Extended>& values) {
    for (int k = 3; k <= 6; ++k)
        if (!IsFlag(values[static_cast<size_t>(k)])) return false;
    // The size is kept in one byte: a larger one is refused, not cut down.
    constexpr int64_t LargestTextSize = 255;
    return values[7] >= 5 && RoundHalfEven(values[7]) <= LargestTextSize;
}

// The font name is field 9 of the parameters, the text all that follows its
// comma, commas included.
void TakeFontAndText(const std::string& params, readint& q) {
    int fontStart = 0;
    q.fontName = ExtractListField(',', params, FontNameField, fontStart);
    int textStart = 0;
    ExtractListField(',', params, FontNameField + 1, textStart);
    q.text = textStart > 0 ? params.substr(static_cast<size_t>(textStart - 1)) : std::string();
}

}  // namespace

// Width, height, x step, y step.
bool GridDefBranch(const DefLineContext& context) {
    const auto& v = runState().Values;
    const Extended width = v[0], height = v[1], stepX = v[2], stepY = v[3];
    const std::string head = MessageText(214) + "\n" + context.defText + "\n";
    // Written so that a value that is not a number is refused too.
    if (!(stepX >= 0.1L) || !(stepY >= 0.1L)) return FailWith(head + MessageText(125));
    if (!(stepX <= width) || !(stepY <= height)) return FailWith(head + MessageText(126));
    const Extended columns = static_cast<Extended>(RoundHalfEven(width / stepX)) + 1;
    const Extended rows = static_cast<Extended>(RoundHalfEven(height / stepY)) + 1;
    if (!CountsFit(GridCounts(columns, rows))) return FailWith(head + TooLargeText(GridCounts(columns, rows)));
    readint& q = CatalogueQuery();
    q.m = static_cast<int32_t>(columns);
    q.n = static_cast<int32_t>(rows);
    q.stepA = stepX;
    q.stepB = stepY;
    return Succeed();
}

// x1, y1, z1, x2, y2, z2.
bool SegmentDefBranch(const DefLineContext&) {
    const auto& v = runState().Values;
    constexpr Extended Apart = 0.001L;
    if (std::fabs(v[0] - v[3]) < Apart && std::fabs(v[1] - v[4]) < Apart && std::fabs(v[2] - v[5]) < Apart)
        return FailWith(MessageText(215));
    CopyValuesToQuery();
    return Succeed();
}

// x, y, z, bold, italic, underline, view-dependent, size, font name, text.
bool TextDefBranch(const DefLineContext& context) {
    std::vector<Extended> values;
    std::string message;
    const bool evaluated = EvaluateParameterList(TextObjectNumbers(context.defText), TextAttributeCount, values, 1,
                                                 message);
    if (!evaluated || !TextAttributesFine(values))
        return FailWith(message + "\n" + context.defText + "\n" +
                    RunText("Error in text attributes", "Schriftattribute fehlerhaft"));
    auto& slots = runState().Values;
    for (int k = 0; k < TextAttributeCount; ++k) slots[static_cast<size_t>(k)] = values[static_cast<size_t>(k)];
    if (context.pass == 1) {
        readint& q = CatalogueQuery();
        CopyValuesToQuery();
        q.keyword = "TEXT";
        TakeFontAndText(context.params, q);
    }
    return Succeed();
}

}  // namespace kiv
