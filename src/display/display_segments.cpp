#include "display/display_segments.h"

#include <cstdint>
#include <cstdlib>

#include "core/model_state.h"
#include "core/preferences.h"
#include "display/drawing_frame.h"
#include "display/plot_mapping.h"

namespace kiv {

namespace {

constexpr int32_t Black = 0;

// A colour read from a file may be any integer; its magnitude must not overflow.
int32_t Magnitude(int32_t colour) { return colour == INT32_MIN ? INT32_MAX : std::abs(colour); }

int32_t ValidWidth(int32_t lineWidth) { return lineWidth >= 1 && lineWidth <= 5 ? lineWidth : 1; }

Vector2 PagePoint(const DisplayListEntry* entry) {
    Vector2 page;
    ImageToPagePoint({entry->x, entry->y}, page);
    return page;
}

Vector2 DevicePointF(const DisplayListEntry* entry) {
    const Vector2 page = PagePoint(entry);
    return {WorldToDeviceXF(page.x), WorldToDeviceYF(page.y)};
}

Vector2 DevicePoint(const DisplayListEntry* entry) {
    const Vector2 page = PagePoint(entry);
    return {static_cast<Extended>(WorldToDeviceX(page.x)), static_cast<Extended>(WorldToDeviceY(page.y))};
}

bool Fitted(int32_t width, int32_t height) {
    return model().DisplayListHead && FitDrawingToDevice(width, height);
}

// Calls take(previous, entry) for every entry after the head that draws a line.
template <class Take> void ForEachDrawnEntry(Take take) {
    const ModelState& m = model();
    const DisplayListEntry* previous = m.DisplayListHead;
    while (previous && previous != m.DisplayListTail) {
        const DisplayListEntry* entry = previous->next;
        if (!entry) break;
        if (entry->penDown == 1) take(previous, entry);
        previous = entry;
    }
}

}  // namespace

bool VisitVisibleDisplaySegments(int32_t width, int32_t height, const SegmentOptions& options,
                                 const std::function<void(const DeviceSegment&)>& visit) {
    if (!Fitted(width, height)) return false;
    const bool allThin = prefs().CurrentLineWidth == -1;
    for (const bool facedPass : {false, true}) {
        ForEachDrawnEntry([&](const DisplayListEntry* previous, const DisplayListEntry* entry) {
            if (entry->style != StyleVisible || (entry->colour >= 0) != facedPass) return;
            DeviceSegment s;
            s.from = DevicePointF(previous);
            s.to = DevicePointF(entry);
            s.colour = facedPass && options.shadingRequested ? Black : Magnitude(entry->colour);
            s.lineWidth = ValidWidth(entry->lineWidth);
            s.style = entry->style;
            const bool thin =
                (s.lineWidth == 1 && !options.shadingRequested && !options.faceColoursChanged) || allThin;
            s.thick = !thin;
            visit(s);
        });
    }
    return true;
}

std::vector<DeviceSegment> VisibleDisplaySegments(int32_t width, int32_t height, const SegmentOptions& options) {
    std::vector<DeviceSegment> segments;
    VisitVisibleDisplaySegments(width, height, options, [&](const DeviceSegment& s) { segments.push_back(s); });
    return segments;
}

std::vector<DeviceSegment> HiddenDisplaySegments(int32_t width, int32_t height, const SegmentOptions& options) {
    std::vector<DeviceSegment> segments;
    if (!Fitted(width, height)) return segments;
    ForEachDrawnEntry([&](const DisplayListEntry* previous, const DisplayListEntry* entry) {
        if (entry->style == StyleVisible) return;
        DeviceSegment s;
        s.from = DevicePointF(previous);
        s.to = DevicePointF(entry);
        // Like the visible lines: faced objects black under shading, the others in their colour.
        s.colour = options.shadingRequested && entry->colour >= 1 ? Black : Magnitude(entry->colour);
        s.lineWidth = ValidWidth(entry->lineWidth);
        s.style = entry->style;
        segments.push_back(s);
    });
    return segments;
}

std::vector<DeviceSegment> CanvasBorderSegments(int32_t width, int32_t height, const SegmentOptions& options) {
    std::vector<DeviceSegment> segments;
    if (!Fitted(width, height)) return segments;
    ForEachDrawnEntry([&](const DisplayListEntry* previous, const DisplayListEntry* entry) {
        if (entry->style != StyleVisible || entry->colour < 0) return;
        DeviceSegment s;
        s.from = DevicePoint(previous);
        s.to = DevicePoint(entry);
        // A fill follows either request and stops only at the border colour.
        s.colour = options.shadingRequested || options.faceColoursChanged ? options.drawingColour : entry->colour;
        s.lineWidth = ValidWidth(entry->lineWidth);
        s.style = entry->style;
        segments.push_back(s);
    });
    return segments;
}

}  // namespace kiv
