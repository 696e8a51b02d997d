/*
 * Selects edges by comparing their projected end points with a drawn polyline or window. A
 * polyline needs just the segment crossing test. A window first rejects the edges its sides cross,
 * then classifies both ends against a temporary face built from the corners, and settles edges
 * with both ends on the boundary separately. Selected edges are appended to the caller's set as
 * new entries, without a look at what it already holds.
 */
#include "kernel/edge_face_selection.h"

#include <cmath>

#include "core/brep_editing.h"
#include "core/intersections.h"
#include "core/point_lists.h"
#include "geometry/point_in_face_image.h"

namespace kiv {
namespace {

bool StrictlyInside(Extended s) { return s > 0 && s < 1; }

bool SegmentsCross(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d, bool clean) {
    Extended s = 0, t = 0;
    int32_t parallel = 0;
    Line2LineParameters(a, b, c, d, s, t, parallel);
    if (parallel != 0) return false;
    // Snapping moves a parameter a hair above 0 or below 1 onto the end itself, so an edge that
    // merely ends on a window side does not count as crossing it.
    if (clean) {
        SnapToZeroOrUnit(s);
        SnapToZeroOrUnit(t);
    }
    return StrictlyInside(s) && StrictlyInside(t);
}

// The value is signed by the turning direction and zero when the three points are in line: p
// (0,0), a (1,0), b (0,1) give 1.
Extended TwiceArea(const Vector2& p, const Vector2& a, const Vector2& b) {
    return (a.x - p.x) * (b.y - p.y) - (b.x - p.x) * (a.y - p.y);
}

// Both ends on the boundary: the edge runs along a side, or across the window.
int ClassifyBoundaryEdge(const Vector2& a, const Vector2& b, const std::vector<Vector2>& window) {
    for (size_t i = 0; i < window.size(); ++i) {
        const Vector2& c = window[i];
        const Vector2& d = window[(i + 1) % window.size()];
        // In a window from (0,0) to (4,4), the edge (1,0)-(3,0) lies in line with the bottom side
        // and gives 0, while (1,0)-(3,4) shares no side and gives 1.
        if (std::fabs(TwiceArea(a, c, d) / 2) < Epsilon && std::fabs(TwiceArea(b, c, d) / 2) < Epsilon) return 0;
    }
    return 1;
}

bool AnySideCrosses(const Vector2& a, const Vector2& b, const std::vector<Vector2>& window) {
    for (size_t i = 0; i < window.size(); ++i)
        if (SegmentsCross(a, b, window[i], window[(i + 1) % window.size()], true)) return true;
    return false;
}

}  // namespace

int SelectEdgesCrossedByLine(const Objektdaten* object, const std::vector<Vector2>& line,
                             ListEnds<EdgeRefEntry>& set) {
    int count = 0;
    for (EdgeNode* edge : ListEnds<EdgeNode>{object->firstEdge, object->lastEdge}) {
        const Vector2& a = edge->startPoint->projected;
        const Vector2& b = edge->endPoint->projected;
        for (size_t i = 0; i + 1 < line.size(); ++i) {
            if (!SegmentsCross(a, b, line[i], line[i + 1], false)) continue;
            auto* entry = NewNode<EdgeRefEntry>();
            entry->edge = edge;
            Append(entry, set);
            ++count;
            // One crossing is enough; going on would enter the edge again for a line that crosses
            // it twice.
            break;
        }
    }
    return count;
}

int SelectEdgesInWindow(const Objektdaten* object, const std::vector<Vector2>& window, ListEnds<EdgeRefEntry>& set) {
    if (window.size() < 3) return 0;
    ListEnds<PointNode> corners;
    for (const Vector2& corner : window) {
        auto* point = NewNode<PointNode>();
        point->projected = corner;
        Append(point, corners);
    }
    ListEnds<EdgeNode> sides;
    FaceNode* face = BuildChainFace(corners.head, corners.tail, static_cast<int32_t>(window.size()), sides);
    int count = 0;
    for (EdgeNode* edge : ListEnds<EdgeNode>{object->firstEdge, object->lastEdge}) {
        const Vector2& a = edge->startPoint->projected;
        const Vector2& b = edge->endPoint->projected;
        if (AnySideCrosses(a, b, window)) continue;
        const int first = PointInFaceImage(face, a);
        const int second = PointInFaceImage(face, b);
        // One end inside and one on the boundary add up to 1 and select the edge; a boundary end
        // with an outside end gives -1 and does not.
        const int sum = first == 0 && second == 0 ? ClassifyBoundaryEdge(a, b, window) : first + second;
        if (sum <= 0) continue;
        auto* entry = NewNode<EdgeRefEntry>();
        entry->edge = edge;
        Append(entry, set);
        ++count;
    }
    // The face, its sides and the corner points served this call alone; the entries in the set
    // refer to the object's edges, not to these.
    FreeNode(face);
    FreeList(sides);
    FreePointChain(corners.head, corners.tail);
    return count;
}

}  // namespace kiv
