/*
 * Turns the display list, the text objects and the page's own extras into positions and sizes in
 * printer pixels, without drawing anything. FitRatio gives the n of 1 : n, PrintPageScale turns it
 * into the signed scale a PageMapping carries, and PageSegments and PageTexts send their points
 * through ImageToPrinterPoint with that mapping. The ruler and the captions bypass the mapping:
 * they are laid out in tenths of a millimetre and multiplied by the pixels per tenth. The model is
 * only read here.
 */
#include "export/print_layout.h"

#include <cmath>
#include <cstdlib>

#include "core/model_state.h"
#include "core/number_format.h"
#include "core/vectors.h"

namespace kiv {

namespace {

constexpr std::array<int32_t, 5> PrinterPenWidths = {2, 8, 14, 20, 26};
constexpr Extended TenthsPerMm = 10;

// The absolute value of INT32_MIN does not fit an int32_t, so that one value becomes INT32_MAX.
int32_t Magnitude(int32_t colour) { return colour == INT32_MIN ? INT32_MAX : std::abs(colour); }

bool PositiveFinite(Extended value) { return std::isfinite(static_cast<double>(value)) && value > 0; }

Vector2 PrinterPoint(const PageMapping& m, const DisplayListEntry& entry) {
    Vector2 printer;
    // Page height and offsets go in as tenths of a millimetre, so 297 mm is passed as 2970. The Y
    // offset comes before the X offset; both are floats, so a swap would compile unnoticed.
    ImageToPrinterPoint({entry.x, entry.y}, static_cast<int32_t>(TenthsPerMm * m.printHeight), printer,
                        static_cast<float>(TenthsPerMm * m.offsetY), static_cast<float>(TenthsPerMm * m.offsetX),
                        m.scale, m.resolution);
    return printer;
}

struct CaptionPlace {
    Extended height;  // 0.1 mm
    TextAlign align;
    bool top;
};
// Indexed by the caption position, so the order of the rows must stay that of positions 0 to 5.
// Heights of 40 and 75 are 4 mm and 7.5 mm.
constexpr std::array<CaptionPlace, CaptionCount> CaptionPlaces = {{
    {40, TextAlign::Left, true},
    {75, TextAlign::Centre, true},
    {40, TextAlign::Right, true},
    {40, TextAlign::Left, false},
    {75, TextAlign::Centre, false},
    {40, TextAlign::Right, false},
}};

}  // namespace

int32_t PrinterPenWidth(int32_t lineWidth, int32_t factor) {
    // Width 3 with factor 2 gives 14 * 2 = 28; widths 0 and 9 both take the first entry, 2.
    return PrinterPenWidths[static_cast<size_t>(lineWidth >= 1 && lineWidth <= 5 ? lineWidth - 1 : 0)] * factor;
}

int32_t PenWidthFactor(const std::string& printerName, bool pdfOutput) {
    return pdfOutput || printerName == "Adobe PDF" ? 2 : 1;
}

std::optional<Extended> DrawingUnitOfText(const std::string& unit) {
    if (unit == "mm") return 1;
    if (unit == "cm") return 10;
    if (unit == "dm") return 100;
    if (unit == "m") return 1000;
    return std::nullopt;
}

std::string ScaleListItem(int32_t n) { return "1 : " + IntToText(n); }

std::optional<float> FitRatio(Extended width, Extended height, int32_t printWidth, int32_t printHeight,
                              Extended unitMm) {
    // An empty drawing or a page without a printable area has no ratio: it would divide by zero.
    if (!PositiveFinite(width) || !PositiveFinite(height) || printWidth <= 0 || printHeight <= 0 ||
        !PositiveFinite(unitMm))
        return std::nullopt;
    const Extended pw = printWidth, ph = printHeight;
    // The side that fills up first decides. A drawing of 400 x 100 in cm on 200 x 280 mm: 1.4 >=
    // 0.25, so the width binds and n = 10 * 400 / 200 = 20.
    const Extended ratio = ph / pw >= height / width ? unitMm * width / pw : unitMm * height / ph;
    // Checked again as a float: a tiny ratio can become 0 there, and PrintPageScale divides by it.
    if (!PositiveFinite(static_cast<float>(ratio))) return std::nullopt;
    return static_cast<float>(ratio);
}

// The two inputs are reciprocal: a fitRatio of 50 and a ratio of 0.02 both give -0.02.
float PrintPageScale(bool fit, float fitRatio, float ratio) { return fit ? -1.0f / fitRatio : -ratio; }

// Hidden lines come first so that visible ones, drawn in list order, end up on top where they
// overlap. Within each group the order of the display list is kept.
std::vector<PageSegment> PageSegments(const PageMapping& mapping) {
    std::vector<PageSegment> hidden, visible;
    const ModelState& m = model();
    const DisplayListEntry* previous = m.DisplayListHead;
    // An entry's penDown tells whether a line leads to it from the entry before, so the head
    // serves only as a starting point. An empty list or one with a single entry gives no segment.
    while (previous && previous != m.DisplayListTail && previous->next) {
        const DisplayListEntry* entry = previous->next;
        if (entry->penDown == 1) {
            PageSegment s;
            s.from = PrinterPoint(mapping, *previous);
            s.to = PrinterPoint(mapping, *entry);
            s.colour = Magnitude(entry->colour);
            s.lineWidth = entry->lineWidth;
            s.hidden = entry->style != StyleVisible;
            (s.hidden ? hidden : visible).push_back(s);
        }
        previous = entry;
    }
    hidden.insert(hidden.end(), visible.begin(), visible.end());
    return hidden;
}

std::vector<TextPlacement> PageTexts(const PageMapping& mapping) {
    std::vector<TextPlacement> texts;
    for (const ImageTextPlacement& text : PrintedTextPlacements()) {
        Vector2 printer;
        ImageToPrinterPoint(text.image, static_cast<int32_t>(TenthsPerMm * mapping.printHeight), printer,
                            static_cast<float>(TenthsPerMm * mapping.offsetY),
                            static_cast<float>(TenthsPerMm * mapping.offsetX), mapping.scale, mapping.resolution);
        // The casts below are undefined for values an int32_t cannot hold, so a text mapped there,
        // or to no finite point, is left out.
        if (!std::isfinite(static_cast<double>(printer.x)) || !std::isfinite(static_cast<double>(printer.y)) ||
            fabsl(printer.x) > INT32_MAX || fabsl(printer.y) > INT32_MAX)
            continue;
        TextPlacement placement = text.placement;
        placement.x = static_cast<int32_t>(RoundHalfEven(printer.x));
        placement.y = static_cast<int32_t>(RoundHalfEven(printer.y));
        texts.push_back(placement);
    }
    return texts;
}

Ruler CentimetreRuler(int32_t printWidth, int32_t printHeight, Extended pixelsPerMm, Extended numberMm) {
    Ruler ruler;
    const Extended s = pixelsPerMm / TenthsPerMm;
    const int32_t wp = 10 * printWidth, hp = 10 * printHeight;
    const Extended fontHeight = RoundHalfEven(numberMm * pixelsPerMm);
    // p counts tenths of a millimetre from 1: 1, 51, 101 stand for 0, 5 and 10 mm. At 101 the tick
    // is a long one and 101 / 100 gives the number 1.
    for (int32_t p = 1; p <= wp; p += 50) {
        const bool centimetre = (p - 1) % 100 == 0;
        ruler.ticks.push_back({{p * s, hp * s}, {p * s, (hp - (centimetre ? 50 : 30)) * s}});
        if (centimetre && p > 1)
            ruler.numbers.push_back({IntToText(p / 100), {p * s, (hp - 100) * s}, fontHeight, TextAlign::Centre, true});
    }
    for (int32_t q = 1; q <= hp; q += 50) {
        const bool centimetre = (q - 1) % 100 == 0;
        // q runs upwards from the bottom edge while y runs downwards, hence the subtraction. The
        // numbers are raised by half their height to centre them on their tick.
        const Extended y = (hp - q) * s;
        ruler.ticks.push_back({{0, y}, {(centimetre ? 50 : 30) * s, y}});
        if (centimetre && q > 1)
            ruler.numbers.push_back({IntToText(q / 100), {50 * s, y - fontHeight / 2}, fontHeight, TextAlign::Left, true});
    }
    return ruler;
}

std::optional<PageText> PageCaption(const std::string& text, int32_t position, int32_t printWidth,
                                    int32_t printHeight, Extended pixelsPerMm) {
    if (text.empty() || position < 0 || position >= CaptionCount) return std::nullopt;
    const Extended s = pixelsPerMm / TenthsPerMm;
    const Extended wp = 10.0L * printWidth, hp = 10.0L * printHeight;
    const CaptionPlace& place = CaptionPlaces[static_cast<size_t>(position)];
    // Side captions keep 5 mm from the edge. On a page 200 mm wide at 12 pixels per mm, position 1
    // gets x = 1000 * 1.2 = 1200, y = 125 * 1.2 = 150 and height 75 * 1.2 = 90. The y is the
    // bottom of the characters.
    const Extended x = place.align == TextAlign::Left ? 50 : (place.align == TextAlign::Centre ? wp / 2 : wp - 50);
    const Extended y = place.top ? 125 : hp - 50;
    PageText caption{text, {x * s, y * s}, place.height * s, place.align, false};
    return caption;
}

}  // namespace kiv
