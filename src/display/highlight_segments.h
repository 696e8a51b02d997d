#pragma once
// What the highlight routines draw over the finished drawing: which edges of an
// object, the frame of a text object, the segments remembered for the next
// redraw, and which pen the background asks for.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/model_records.h"

namespace kiv {

// The four background colours the main window offers; the third (white) and
// the fourth (light grey) are the light ones.
inline constexpr std::array<int32_t, 4> BackgroundPresets = {6512995, 13026246, 16777215, 15197159};

// On the light backgrounds a highlight is a white pen over the black line;
// on every other it is an antialiased line in the mark colour.
bool HighlightWithWhitePen(int32_t backgroundColour);

// Above this background the marking lines turn grey, so that they stay visible.
inline constexpr int32_t LightBackgroundLimit = 15000000;
// The colour of rubber bands and marking lines on the given background.
int32_t MarkColourFor(int32_t backgroundColour);

// Copies of A and B appended to the marked-segments list, drawn again after
// every redraw.
void RememberMarkedSegment(const Vector3& a, const Vector3& b);
// The pairs of the marked-segments list; none when it holds less than two points.
std::vector<std::pair<Vector3, Vector3>> MarkedSegmentPairs();

// The edges of a highlighted object: every edge but the auxiliary ones that are
// not contours in the current view. A contour kind given by the test is put back.
std::vector<EdgeNode*> HighlightedEdges(Objektdaten* object);

struct PixelFrame {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};
// The frame around a text object: from its anchor's pixel, as high as the text
// at the given pixels per inch and 0.6 of that per character. False when the
// object has no text or its anchor no image.
bool TextObjectFrame(const Objektdaten* object, int32_t pixelsPerInch, PixelFrame& frame);

}  // namespace kiv
