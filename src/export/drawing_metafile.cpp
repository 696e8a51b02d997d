/*
 * Draws the display list and the text objects into a metafile picture. DrawingMetafileFrame comes
 * first, as it gives the picture size and the one scale that both drawing passes must share. Lines
 * are written before texts, and WriteDrawingMetafile saves the finished bytes. An empty byte
 * string stands for a drawing without extent.
 */
#include "export/drawing_metafile.h"

#include <cmath>
#include <cstdlib>

#include "core/model_state.h"
#include "core/preferences.h"
#include "display/drawing_frame.h"
#include "display/pen_widths.h"
#include "display/text_placement.h"
#include "display/view_state.h"
#include "protocol/text_file_save.h"

namespace kiv {

namespace {

constexpr Extended LongerSide = 19000;  // 190 mm
constexpr int32_t Black = 0;

// Limits before converting, since casting a value outside the integer range is undefined. The
// comparisons are negated so that NaN is caught as well and becomes INT32_MIN. Halves go to the
// even neighbour: 2.5 gives 2, 3.5 gives 4.
int32_t RoundedCoordinate(Extended value) {
    if (!(value > INT32_MIN)) return INT32_MIN;
    if (!(value < INT32_MAX)) return INT32_MAX;
    return static_cast<int32_t>(RoundHalfEven(value));
}

void MetafilePoint(const DisplayListEntry* entry, float k, int32_t& x, int32_t& y) {
    Vector2 point;
    ImageToMetafilePoint({entry->x, entry->y}, point, k);
    x = RoundedCoordinate(point.x);
    y = RoundedCoordinate(point.y);
}

// The pen as the canvas holds it between entries: a style the pen table does
// not know leaves style, width and mix as they were.
struct CanvasPen {
    uint32_t style = PenSolid;
    int32_t width = 1;
    uint32_t mix = MixCopyPen;
    int32_t colour = Black;

    void setLineStyle(uint8_t lineStyle, int32_t widthIndex) {
        switch (lineStyle) {
        case 0:
            style = PenSolid;
            mix = MixCopyPen;
            // Only solid lines take their width from the entry; the broken styles are always 1
            // wide.
            width = PenWidthOf(widthIndex);
            break;
        case 1:
            style = PenDash, width = 1, mix = MixMaskPen;
            break;
        case 2:
            style = PenDot, width = 1, mix = MixMaskPen;
            break;
        case 3:
            // The mix is not set here, so it stays that of the line before: copy after a solid
            // line, mask after a dashed one.
            style = PenDashDot, width = 1;
            break;
        default:
            break;
        }
    }
    // A line in the background colour would vanish on paper.
    void setColour(int32_t value) { colour = value == prefs().BackgroundColour ? Black : value; }
    void apply(MetafileWriter& writer) const {
        writer.setMix(mix);
        writer.setPen(style, width, colour);
    }
};

// The absolute value of INT32_MIN does not fit an int32_t, so it is replaced by the largest value.
int32_t Magnitude(int32_t colour) { return colour == INT32_MIN ? INT32_MAX : std::abs(colour); }

}  // namespace

bool DrawingMetafileFrame(MetafileFrame& frame) {
    const ViewState& v = view();
    const Extended w = v.ImageWidth, h = v.ImageHeight;
    const Extended longer = w > h ? w : h;
    // Both sides are tested besides the longer one: with a NaN width the comparison above picks
    // the height, which may be finite. A side of 0 passes, so a single horizontal or vertical line
    // can still be exported.
    if (!std::isfinite(longer) || longer < Epsilon || !(w >= 0) || !(h >= 0)) return false;
    // An image of 380 by 190 becomes 19000 by 9500 with scale 50.
    frame.width = RoundedCoordinate(LongerSide * w / longer);
    frame.height = RoundedCoordinate(LongerSide * h / longer);
    frame.scale = static_cast<float>(LongerSide / longer);
    return true;
}

void DrawDisplayListToMetafile(MetafileWriter& writer, float k) {
    const ModelState& m = model();
    if (!m.DisplayListHead) return;
    // The first entry only supplies the starting point. Each later entry carries the pen for the
    // segment that ends at it, so its colour and style are set before lineTo.
    int32_t x = 0, y = 0;
    MetafilePoint(m.DisplayListHead, k, x, y);
    writer.moveTo(x, y);
    CanvasPen pen;
    for (const DisplayListEntry* entry = m.DisplayListHead->next; entry; entry = entry->next) {
        MetafilePoint(entry, k, x, y);
        if (entry->penDown == 1) {
            pen.setColour(Magnitude(entry->colour));
            pen.setLineStyle(entry->style == StyleHidden ? 2 : entry->style, entry->lineWidth);
            pen.apply(writer);
            writer.lineTo(x, y);
        } else {
            writer.moveTo(x, y);
        }
        // The tail ends the drawing even if its next pointer leads on.
        if (entry == m.DisplayListTail) break;
    }
    writer.moveTo(0, 0);
}

void DrawTextObjectsToMetafile(MetafileWriter& writer, float k) {
    for (const TextPlacement& p : MetafileTextPlacements(k)) {
        writer.setFont({p.fontName, -p.size, p.bold, p.italic, p.underline});
        writer.setTextColour(p.colour);
        writer.textOut(p.x, p.y, p.text);
    }
}

std::string DrawingMetafile(MetafileKind kind) {
    MetafileFrame frame;
    if (!DrawingMetafileFrame(frame)) return std::string();
    const Preferences& p = prefs();
    // Language 1 takes the second text, every other value the first, which keeps the index within
    // the pair.
    const std::string& creator = p.CreatorText[p.CurrentLanguage == 1 ? 1 : 0];
    MetafileWriter writer(kind, frame.width, frame.height, creator);
    DrawDisplayListToMetafile(writer, frame.scale);
    DrawTextObjectsToMetafile(writer, frame.scale);
    return writer.finish();
}

bool WriteDrawingMetafile(const std::string& path, MetafileKind kind, std::string* cause) {
    const std::string bytes = DrawingMetafile(kind);
    // Without a picture the file is not touched and cause keeps its old content.
    return !bytes.empty() && WriteFileSafely(path, bytes, cause);
}

}  // namespace kiv
