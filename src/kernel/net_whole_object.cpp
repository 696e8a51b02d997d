#include "kernel/net_whole_object.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/list.h"
#include "core/model_bounds.h"
#include "geometry/point_in_face.h"
#include "kernel/net_faces.h"
#include "kernel/net_objects.h"
#include "kernel/net_source_cleanup.h"
#include "kernel/net_strip.h"
#include "kernel/object_registration.h"

namespace kiv {

namespace {

using Segment = std::pair<Vector3, Vector3>;

// A face as laid: the image of each of its source points, its edges, and its
// boundary corners in order for the point-in-polygon test.
struct LaidFace {
    const FaceNode* face = nullptr;
    std::map<const PointNode*, Vector3> images;
    std::vector<Segment> edges;
    OwnedList<PointNode> corners;
};

// Coordinates in the plane x = b.
Extended Cross2(const Vector3& o, const Vector3& a, const Vector3& b) {
    return (a.y - o.y) * (b.z - o.z) - (a.z - o.z) * (b.y - o.y);
}

bool ProperlyCross(const Segment& s, const Segment& t) {
    constexpr Extended tolerance = 1e-9L;
    const Extended d1 = Cross2(t.first, t.second, s.first), d2 = Cross2(t.first, t.second, s.second);
    const Extended d3 = Cross2(s.first, s.second, t.first), d4 = Cross2(s.first, s.second, t.second);
    return ((d1 > tolerance && d2 < -tolerance) || (d1 < -tolerance && d2 > tolerance)) &&
           ((d3 > tolerance && d4 < -tolerance) || (d3 < -tolerance && d4 > tolerance));
}

Vector3 Centre(const std::vector<Segment>& edges) {
    Vector3 sum;
    for (const Segment& e : edges) sum = sum + e.first + e.second;
    return (1.0L / (2 * static_cast<Extended>(edges.size()))) * sum;
}

bool Inside(const Vector3& p, const LaidFace& laid) {
    return PointInPolygon(static_cast<int>(Length(laid.corners.ends())), laid.corners, p) == 1;
}

bool Overlap(const LaidFace& a, const LaidFace& b) {
    for (const Segment& s : a.edges)
        for (const Segment& t : b.edges)
            if (ProperlyCross(s, t)) return true;
    return Inside(Centre(a.edges), b) || Inside(Centre(b.edges), a);
}

bool EndOf(const Vector3& p, const Segment& s) { return PointsEqual(p, s.first) || PointsEqual(p, s.second); }

// Each boundary side gives the corner it shares with the next side.
void ChainCorners(const std::vector<Segment>& sides, OwnedList<PointNode>& corners) {
    for (size_t k = 0; k < sides.size(); ++k) {
        const Segment& s = sides[k];
        const Segment& t = sides[(k + 1) % sides.size()];
        PointNode* corner = NewNode<PointNode>();
        corner->position = EndOf(s.first, t) && !EndOf(s.second, t) ? s.first : s.second;
        corners.Append(corner);
    }
}

LaidFace Laid(const FaceNode* face, const std::vector<Vector3>& ends) {
    LaidFace laid{face, {}, {}, {}};
    std::vector<Segment> sides;
    size_t k = 0;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        laid.images[use->edge->startPoint] = ends[k];
        laid.images[use->edge->endPoint] = ends[k + 1];
        laid.edges.push_back({ends[k], ends[k + 1]});
        if (use->orientation == UseBoundary) sides.push_back({ends[k], ends[k + 1]});
        k += 2;
    }
    ChainCorners(sides, laid.corners);
    return laid;
}

// The face across the edge from the laid one, turned away from it.
bool PlaceAcross(const LaidFace& from, const EdgeNode* edge, const FaceNode* face, NetPlacement& place) {
    if (!ThirdPointOfFace(face, edge, place.c)) return false;
    place.a = edge->startPoint->position;
    place.b = edge->endPoint->position;
    place.q1 = from.images.at(edge->startPoint);
    place.q2 = from.images.at(edge->endPoint);
    const Vector3 m = Midpoint(place.q1, place.q2);
    const Vector3 e = Unit(Cross(place.q2 - place.q1, Vector3{1, 0, 0}));
    const int side = VecDot(Centre(from.edges) - m, e) > 0 ? -1 : 1;
    place.q3 = m + side * e;
    return true;
}

struct TreeRun {
    Objektdaten* net = nullptr;
    std::vector<LaidFace> laid;
    bool overlapAllowed = false;
    std::vector<std::string> refusals;
};

void Refused(const Failure& failure, std::vector<std::string>& refusals) {
    if (!failure.text.empty()) refusals.push_back(failure.text);
}

bool IsLaid(const TreeRun& run, const FaceNode* face) {
    return std::any_of(run.laid.begin(), run.laid.end(), [face](const LaidFace& l) { return l.face == face; });
}

bool TryLay(TreeRun& run, const FaceNode* face, NetPlacement& place) {
    const Outcome<std::vector<Vector3>> moved = MovedFaceEnds(face, place);
    if (!moved) {
        Refused(moved.failure(), run.refusals);
        return false;
    }
    const std::vector<Vector3>& ends = moved.value();
    LaidFace candidate = Laid(face, ends);
    if (!run.overlapAllowed)
        for (const LaidFace& other : run.laid)
            if (Overlap(candidate, other)) return false;
    LayMovedFace(nullptr, face, ends, run.net->firstFace, place, run.net, false);
    run.laid.push_back(std::move(candidate));
    return true;
}

// One face more across an edge of a laid face; false when none would go.
bool LayOneMore(TreeRun& run) {
    for (size_t i = 0; i < run.laid.size(); ++i) {
        const FaceNode* from = run.laid[i].face;
        for (const EdgeUseNode* use : Walk(from->firstEdgeUse, from->lastEdgeUse)) {
            const FaceNode* next = OtherFaceOfEdge(use->edge, from);
            NetPlacement place;
            if (!next || IsLaid(run, next) || !PlaceAcross(run.laid[i], use->edge, next, place)) continue;
            if (TryLay(run, next, place)) return true;
        }
    }
    return false;
}

bool LayFirstFace(TreeRun& run, const Objektdaten* source) {
    const FaceNode* face = source->firstFace;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        NetPlacement place;
        if (PlaceFirstFace(source, face, use->edge, run.net->firstFace->plane.d, place))
            return TryLay(run, face, place);
    }
    return false;
}

WholeNet LayTree(Objektdaten* source, int32_t colourIndex, std::vector<std::string> refusals) {
    TreeRun run{StartNetBeside(source, colourIndex), {}, false, std::move(refusals)};
    if (LayFirstFace(run, source))
        while (static_cast<int32_t>(run.laid.size()) < source->faceCount) {
            if (LayOneMore(run)) continue;
            // No face goes without overlap: the rest are laid where they fall.
            run.overlapAllowed = true;
            if (!LayOneMore(run)) break;
            run.overlapAllowed = false;
        }
    WholeNet whole;
    whole.refusals = std::move(run.refusals);
    if (run.laid.empty()) {
        RemoveNetObject(run.net);
        return whole;
    }
    whole.net = run.net;
    for (const LaidFace& l : run.laid) whole.order.push_back(l.face);
    return whole;
}

}  // namespace

WholeNet UnfoldWholeObject(Objektdaten* source, int32_t colourIndex) {
    WholeNet whole;
    if (!source || !source->firstFace) return whole;
    if (source->faceCount > 1 && MergeCoincidentElements(source)) ConvertToStoredObject(0, source);
    UpdateObjectBounds(source);
    FaceNode* start = nullptr;
    if (FindStripStartFace(source, start)) {
        const Outcome<Objektdaten*> strip = LayStripNet(source, colourIndex, start);
        if (strip) whole.net = strip.value();
        else Refused(strip.failure(), whole.refusals);
        // The strip order: from the start face across each next strip edge.
        const FaceNode* face = start;
        const EdgeNode* previous = nullptr;
        for (int32_t i = 0; whole.net && face && i < source->faceCount; ++i) {
            whole.order.push_back(face);
            EdgeNode* edge = nullptr;
            FaceNode* next = nullptr;
            NextStripEdge(face, previous, edge, next);
            previous = edge;
            face = next;
        }
        if (whole.net) return whole;
        whole.order.clear();
    }
    return LayTree(source, colourIndex, std::move(whole.refusals));
}

}  // namespace kiv
