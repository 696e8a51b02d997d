#pragma once
// What the view commands of the main window change: the view chosen with its
// projection and angles, the display of edges, the colours of new objects and
// of the background, the world axes, the line width of new objects and the
// arrangement of the associated views. The window redraws afterwards.

#include <array>
#include <cstdint>

namespace kiv {

// The views by the tag of their button in the view column (keys 1 to 9, 0).
enum ViewTag : int32_t {
    PlanViewTag = 0,
    FrontViewTag = 1,
    SideViewTag = 2,
    PlanFrontViewTag = 3,
    FrontSideViewTag = 4,
    PlanFrontSideViewTag = 5,
    AxonometricViewTag = 6,
    FrontalObliqueViewTag = 7,
    HorizontalObliqueViewTag = 8,
    CentralViewTag = 9,
    NoViewTag = -1
};

// A single parallel view (plan, front, side, axonometry, the two oblique
// views): its projection type and angles, and its view flag as the only one.
// The oblique views take their dialog's fields first.
void ChooseParallelView(int32_t tag);
// An associated-view layout: its flag becomes the only one unless it is set
// already. True when it was newly chosen.
bool ChooseViewLayout(int32_t tag);
// The central projection, when there are objects, with its dialog's fields
// taken first. A point without image under
// the kept settings (KeepCentralSettings) lets the projection be taken anew
// from the model's centre and size; when a point still has no image, message
// 16 is shown and the view stays as it was. True when the view was chosen.
bool ChooseCentralView();
// The tag of the first view flag set, in the order plan, front, side,
// axonometry, the three layouts, frontal oblique, horizontal oblique, central.
int32_t CurrentViewTag();
// The projection as set now, under test only (nothing stored): true when
// every visible point has an image.
bool EveryPointHasAnImage();
// A new project does not start in the central projection: it starts in the
// normal axonometry instead.
void LeavePerspectiveForNewProject();

// Edge display: -1 wire frame, 2 hidden edges dotted, 3 without hidden edges.
inline constexpr int32_t WireFrameMode = -1;
inline constexpr int32_t HiddenDottedMode = 2;
inline constexpr int32_t HiddenRemovedMode = 3;
struct EdgeDisplay {
    int32_t hiddenLineMode = WireFrameMode;
    uint8_t outlineOnly = 0;
};
// The six icons of the edge-display panel: wire frame, dotted, without hidden
// edges, then the same three with outlines only.
EdgeDisplay EdgeDisplayOfIcon(int32_t tag);

// The swatches of the drawing colour, AF1 to AF15 by their tag: the colour
// index of new objects becomes tag - 1. The mixed colour (tag 16) and tags
// outside the swatches change nothing; false then.
bool ChooseDrawingColour(int32_t tag);

// The background swatches BF1 to BF5 by their tag (1 to 5).
inline constexpr std::array<int32_t, 5> BackgroundSwatchColours = {6512995, 13026246, 16777215, 15197159, 12898518};
// The background colour of the swatch; false, and nothing changed, for another tag.
bool ChooseBackgroundColour(int32_t tag);

// The four axes pictures (tags 0 to 3) give AxesMode 1 to 4; with objects the
// axes take the colour of new objects. True when the axes were shown before,
// so that the whole view must be drawn again to take the old ones away;
// otherwise drawing the axes over the view is enough.
bool ChooseAxesPicture(int32_t tag);

// The line-width icons (tags 0 to 4) give the widths 1 to 5.
void ChooseLineWidth(int32_t tag);

// The arrangement of the associated views; the next redraw lays them out anew.
enum class ViewArrangement { European, EuropeanDin6, American };
void ChooseArrangement(ViewArrangement arrangement);
ViewArrangement CurrentArrangement();

}  // namespace kiv
