/*
 * Works out what a highlight draws: the pen and colour for a background, the edges of an object,
 * the frame of a text and the segments to repeat. Segments are kept in the model as a flat list of
 * points, two for each segment, so the order of the points alone tells which belong together.
 * RememberMarkedSegment writes that order and MarkedSegmentPairs relies on it.
 */
#include "display/highlight_segments.h"

#include <cstdint>

#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/hidden_lines.h"
#include "display/view_pixels.h"

namespace kiv {

namespace {

constexpr int32_t WhiteMark = 16777215;
constexpr int32_t GreyColourIndex = 7;

PointNode* NewMarkedPoint(const Vector3& position) {
    PointNode* node = NewNode<PointNode>();
    node->position = position;
    return node;
}

// Clamps instead of wrapping, so a huge text gives a frame edge at the int32 limit and not on the
// opposite side.
int32_t ToPixel(int64_t value) {
    return static_cast<int32_t>(value < INT32_MIN ? INT32_MIN : (value > INT32_MAX ? INT32_MAX : value));
}

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx): "é", stored as C3 A9, counts
// as one.
int64_t CharacterCount(const std::string& text) {
    int64_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

bool HighlightWithWhitePen(int32_t backgroundColour) {
    return backgroundColour == BackgroundPresets[2] || backgroundColour == BackgroundPresets[3];
}

int32_t MarkColourFor(int32_t backgroundColour) {
    return backgroundColour > LightBackgroundLimit ? prefs().ColourValues[GreyColourIndex] : WhiteMark;
}

void RememberMarkedSegment(const Vector3& a, const Vector3& b) {
    ModelState& m = model();
    Append(NewMarkedPoint(a), m.MarkedSegmentsHead, m.MarkedSegmentsTail);
    Append(NewMarkedPoint(b), m.MarkedSegmentsHead, m.MarkedSegmentsTail);
}

std::vector<std::pair<Vector3, Vector3>> MarkedSegmentPairs() {
    std::vector<std::pair<Vector3, Vector3>> pairs;
    const ModelState& m = model();
    if (!m.MarkedSegmentsHead) return pairs;
    const PointNode* first = nullptr;
    for (const PointNode* point : Walk(m.MarkedSegmentsHead, m.MarkedSegmentsTail)) {
        if (!first) {
            first = point;
            continue;
        }
        // Points 1 and 2 make the first pair, 3 and 4 the next; a last point without a partner is
        // dropped.
        pairs.push_back({first->position, point->position});
        first = nullptr;
    }
    return pairs;
}

std::vector<EdgeNode*> HighlightedEdges(Objektdaten* object) {
    std::vector<EdgeNode*> edges;
    if (!object || !object->firstEdge) return edges;
    for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
        // The contour kind is only a mark for the next two lines: it lets the edge into the result
        // and is then turned back to auxiliary, so the model does not keep it.
        if (edge->kind == EdgeAuxiliary) MarkContourEdge(edge, edge->face1, edge->face2);
        if (edge->kind != EdgeAuxiliary) edges.push_back(edge);
        if (edge->kind == EdgeContour) edge->kind = EdgeAuxiliary;
    }
    return edges;
}

bool TextObjectFrame(const Objektdaten* object, int32_t pixelsPerInch, PixelFrame& frame) {
    if (!object || !object->textData || !object->firstPoint) return false;
    const int32_t errorCode = model().ErrorCode;
    int32_t x = 0, y = 0;
    const bool seen = SpacePointToPixel(object->firstPoint->position, x, y);
    model().ErrorCode = errorCode;
    if (!seen) return false;
    // Size 12 at 96 pixels per inch gives 96 * 12 / 72 = 16 pixels; five characters are then 16 *
    // 5 * 0.6 = 48 wide.
    const int64_t h = RoundHalfEven(static_cast<Extended>(pixelsPerInch) * object->textData->size / 72);
    const int64_t w = RoundHalfEven(static_cast<Extended>(h) * CharacterCount(object->textData->text) * 0.6L);
    frame = {x, y, ToPixel(int64_t{x} + w), ToPixel(int64_t{y} + h)};
    return true;
}

}  // namespace kiv
