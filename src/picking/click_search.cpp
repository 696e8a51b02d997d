/*
 * Resolves a click to a vertex or an edge, either after waiting for it or at a pixel already
 * known. A vertex pick searches the layout or the single view and adds a copy of the hit to the
 * marked points. When it misses and SnapToEdges is set, it falls back on the edge pick at the same
 * pixel. The edge pick leaves its second edge in the shared pick state as SnapEdge, and the
 * fallback needs that to compute the crossing. Both picks clear their results before waiting, so
 * an early return leaves no earlier hit behind.
 */
#include "picking/click_search.h"

#include "core/list.h"
#include "core/model_state.h"
#include "display/axes.h"
#include "display/view_pixels.h"
#include "display/view_state.h"
#include "picking/edge_search.h"
#include "picking/layout_search.h"
#include "picking/pick_wait.h"
#include "picking/snap_points.h"
#include "picking/vertex_search.h"
#include "platform/display_services.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

// WaitForDrawingClick returns without writing its outputs when every object is hidden, so button
// and key need values beforehand; x and y then keep what the caller passed.
void WaitWithoutCross(int32_t& x, int32_t& y, int32_t& button, uint16_t& key) {
    button = NoButton;  // a wait that returns at once reports nothing
    key = 0;
    pick().WaitingForClick = 1;
    WaitForDrawingClick(false, x, y, button, key);
    pick().WaitingForClick = 0;
}

// The marked list gets a node of its own, so that appending does not relink the vertex inside its
// object.
void AppendMarkedCopy(const PointNode* vertex) {
    ModelState& m = model();
    PointNode* copy = NewNode<PointNode>();
    *copy = *vertex;
    Append(copy, m.MarkedPointsHead, m.MarkedPointsTail);
}

// In the layout the vertex is marked in every view, and the view direction
// stays that of the view it was found in, for the later steps of the command.
PointNode* VertexInLayout(int32_t x, int32_t y, Objektdaten*& object) {
    ViewState& v = view();
    const Vector3 direction = v.ViewDirection;
    PointNode* vertex = nullptr;
    Vector3 foundDirection;
    // The pixel is passed by value, so the frame changes made by the layout search do not reach
    // the caller's x and y.
    SearchLayoutViews(x, y, [&](int32_t& vx, int32_t& vy) {
        vertex = SearchVertexAtPixel(vx, vy, object);
        foundDirection = v.ViewDirection;
        return vertex != nullptr;
    });
    if (!vertex) {
        v.ViewDirection = direction;
        return nullptr;
    }
    displayServices().markSpacePoint(vertex->position);
    // Set after the marking, so the direction of the view that hit holds whatever the marking
    // leaves there.
    v.ViewDirection = foundDirection;
    return vertex;
}

PointNode* VertexInView(int32_t mode, int32_t x, int32_t y, Objektdaten*& object) {
    PointNode* vertex = SearchVertexAtPixel(x, y, object);
    // Only a click that was waited for gets a marker; a search at a given pixel leaves the screen
    // alone.
    if (vertex && mode == WaitForClick) {
        int32_t px = 0, py = 0;
        ImagePointToPixel(vertex->projected, px, py);
        displayServices().drawPickMarker(px, py, true);
    }
    return vertex;
}

// The crossing of the edge near the click with another edge near it.
void SnapToEdgesAt(int32_t x, int32_t y, int32_t& button, Objektdaten*& object, uint16_t& key) {
    EdgeNode* edge = nullptr;
    PointNode* nearEnd = nullptr;
    PointNode* farEnd = nullptr;
    // Searches without a second wait. x and y are copies here, so an accepted crossing does not
    // move the caller's click, though button and key are passed through.
    PickEdgeAtClick(SearchAtPixel, x, y, button, edge, nearEnd, farEnd, object, key);
    if (!edge || !pick().SnapEdge) return;
    uint8_t ok = 0;
    SnapToEdgeIntersection(edge, pick().SnapEdge, true, ok, false);
}

}  // namespace

void PickVertexAtClick(int32_t mode, int32_t& x, int32_t& y, int32_t& button, PointNode*& vertex,
                       Objektdaten*& object, uint16_t& key) {
    vertex = nullptr;
    pick().SnapEdge = nullptr;
    if (mode == WaitForClick) {
        WaitWithoutCross(x, y, button, key);
        // Recorded before the button is tested, so a right click or a key press is kept as the
        // last click too.
        pick().LastClick = {x, y, button, key, false};
        if (button != LeftButton || key != 0) return;
    }
    if (IsMultiViewLayout()) vertex = VertexInLayout(x, y, object);
    else vertex = VertexInView(mode, x, y, object);
    if (vertex) AppendMarkedCopy(vertex);
    else if (pick().SnapToEdges) SnapToEdgesAt(x, y, button, object, key);
}

void PickEdgeAtClick(int32_t mode, int32_t& x, int32_t& y, int32_t& button, EdgeNode*& edge, PointNode*& nearEnd,
                     PointNode*& farEnd, Objektdaten*& object, uint16_t& key) {
    edge = nullptr;
    nearEnd = farEnd = nullptr;
    key = 0;
    PickState& p = pick();
    p.SnapEdge = nullptr;
    p.PickedEdge = nullptr;
    if (mode == WaitForClick) {
        WaitWithoutCross(x, y, button, key);
        // Only the Esc key ends the pick here, while the vertex pick stops at any key; another key
        // pressed with a left click is handed back and the search still runs.
        if (button != LeftButton || key == PickEscKey) return;
    }
    const bool snap = p.SnapToEdges != 0;
    EdgeSearchResult found;
    if (IsMultiViewLayout()) {
        // The first view with an edge ends the search, even when snapping found no crossing in it.
        // Until then object serves as the restriction for each view and is replaced only after a
        // hit.
        SearchLayoutViews(x, y, [&](int32_t& vx, int32_t& vy) {
            found = SearchEdgeAtPixel(vx, vy, object, snap);
            return found.edge != nullptr;
        });
    } else {
        found = SearchEdgeAtPixel(x, y, object, snap);
    }
    if (!found.edge) return;
    edge = found.edge;
    nearEnd = found.nearEnd;
    farEnd = found.farEnd;
    object = found.object;
    p.SnapEdge = found.crossing;
    // With snapping on, an edge without a crossing is still returned in edge, but PickedEdge and
    // SnapEdge stay null.
    p.PickedEdge = found.hit;
}

}  // namespace kiv
