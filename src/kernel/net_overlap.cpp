/*
 * Decides whether figures in one plane share area. Sides in space are first projected to plane
 * coordinates with bounds. FiguresOverlap then goes from the cheap test to the costly one: the
 * bounds, a proper crossing of two sides, and at last probe points beside the sides of either
 * figure. The tolerances grow with the figures, so the answer does not hang on the model's scale.
 * For a finished net, the figure of each face is recovered from the net's single list of edge uses
 * by the order of laying.
 */
#include "kernel/net_overlap.h"

#include <algorithm>
#include <cmath>

#include "core/list.h"

namespace kiv {

namespace {

using Segment2 = std::pair<Vector2, Vector2>;

// Crossings closer than Tight to a side count as touching; probes stand Probe
// beside a side. Both are parts of the figures' size.
constexpr Extended Tight = 1e-9L, Probe = 1e-6L;

Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
Vector2 Along(const Vector2& p, const Vector2& d, Extended t) { return {p.x + t * d.x, p.y + t * d.y}; }
Extended Cross2(const Vector2& u, const Vector2& v) { return u.x * v.y - u.y * v.x; }
Extended Dot2(const Vector2& u, const Vector2& v) { return u.x * v.x + u.y * v.y; }

// The signed distance of p from the line through s, positive to its left.
Extended SideOf(const Segment2& s, const Vector2& p) {
    // For s from (0,0) to (2,0) and p (1,3) the cross product is 6 and the distance 6 / 2 = 3. A
    // side without length gives 0 for every point, so ProperlyCross is false for it.
    const Vector2 d = s.second - s.first;
    const Extended length = std::sqrt(Dot2(d, d));
    return length > 0 ? Cross2(d, p - s.first) / length : 0;
}

bool Apart(Extended a, Extended b, Extended tolerance) {
    // Both values must clear the tolerance, with opposite signs; an end that merely touches the
    // line does not count.
    return (a > tolerance && b < -tolerance) || (a < -tolerance && b > tolerance);
}

bool ProperlyCross(const Segment2& s, const Segment2& t, Extended tolerance) {
    // Each segment must part the ends of the other. One test alone would also hold where a segment
    // crosses only the extension of the other.
    return Apart(SideOf(t, s.first), SideOf(t, s.second), tolerance) &&
           Apart(SideOf(s, t.first), SideOf(s, t.second), tolerance);
}

// Odd crossings of the ray from p towards +x; a side laid twice cancels.
bool Inside(const NetFigure& figure, const Vector2& p) {
    bool inside = false;
    for (const Segment2& s : figure.segments) {
        const Vector2& a = s.first;
        const Vector2& b = s.second;
        // With the same > for both ends, a corner exactly at the height of p counts once where the
        // outline passes through that height. Level sides are skipped too, so the division below
        // has a divisor other than zero.
        if ((a.y > p.y) == (b.y > p.y)) continue;
        if (p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

// Where along s (0 to 1, ends left out) the corners of the other figure lie on it.
std::vector<Extended> CornersOnSide(const Segment2& s, const NetFigure& other, Extended tolerance) {
    const Vector2 d = s.second - s.first;
    const Extended squared = Dot2(d, d);
    // 0 and 1 are the side's own ends, so a side without foreign corners is one piece; a corner a
    // quarter along gives 0, 0.25, 1.
    std::vector<Extended> at{0, 1};
    if (squared <= 0) return at;
    // u is a fraction of the side while the tolerance is a length, so it is divided by the side's
    // length.
    const Extended margin = tolerance / std::sqrt(squared);
    for (const Segment2& t : other.segments)
        for (const Vector2& p : {t.first, t.second}) {
            const Extended u = Dot2(p - s.first, d) / squared;
            if (u > margin && u < 1 - margin && std::fabs(SideOf(s, p)) <= tolerance) at.push_back(u);
        }
    std::sort(at.begin(), at.end());
    return at;
}

// A point just beside a piece of a side of a, on either hand, inside both:
// with no proper crossing, every piece between the other's corners lies wholly
// inside, outside or along the other, so such a probe finds any shared inside
// whose border runs along a's sides.
bool ProbesFindShared(const NetFigure& a, const NetFigure& b, Extended tolerance, Extended step) {
    for (const Segment2& s : a.segments) {
        const Vector2 d = s.second - s.first;
        const Extended length = std::sqrt(Dot2(d, d));
        if (length <= tolerance) continue;
        const Vector2 normal{-d.y / length, d.x / length};
        const std::vector<Extended> at = CornersOnSide(s, b, tolerance);
        for (size_t k = 0; k + 1 < at.size(); ++k) {
            // Corners are met once for each segment ending there, so the same place can stand in
            // the list twice; the empty piece between is passed over.
            if ((at[k + 1] - at[k]) * length <= tolerance) continue;
            const Vector2 m = Along(s.first, d, (at[k] + at[k + 1]) / 2);
            // Both hands are tried because the segments carry no winding that would tell the inner
            // side.
            for (const Extended hand : {step, -step}) {
                const Vector2 p = Along(m, normal, hand);
                if (Inside(a, p) && Inside(b, p)) return true;
            }
        }
    }
    return false;
}

bool BoundsMeet(const NetFigure& a, const NetFigure& b, Extended tolerance) {
    // The bounds must share more than the tolerance in both directions; figures that only touch
    // along an axis-parallel side end here.
    return a.low.x < b.high.x - tolerance && b.low.x < a.high.x - tolerance && a.low.y < b.high.y - tolerance &&
           b.low.y < a.high.y - tolerance;
}

}  // namespace

NetFigure FigureInPlane(const std::vector<NetSegment3>& segments, const Vector3& normal) {
    // The basis comes from the normal alone, and the projection drops the distance along it, so
    // figures given the same normal share coordinates.
    Vector3 u;
    VecPerpendicular(normal, u);
    u = Unit(u);
    const Vector3 v = Unit(Cross(normal, u));
    NetFigure figure;
    // Reversed infinite bounds let the first point set both corners. They stay reversed without
    // segments, a case FiguresOverlap turns away before reading them.
    figure.low = {HUGE_VALL, HUGE_VALL};
    figure.high = {-HUGE_VALL, -HUGE_VALL};
    for (const NetSegment3& s : segments) {
        const Vector2 p{VecDot(s.first, u), VecDot(s.first, v)}, q{VecDot(s.second, u), VecDot(s.second, v)};
        figure.segments.push_back({p, q});
        for (const Vector2& r : {p, q}) {
            figure.low = {std::min(figure.low.x, r.x), std::min(figure.low.y, r.y)};
            figure.high = {std::max(figure.high.x, r.x), std::max(figure.high.y, r.y)};
        }
    }
    return figure;
}

NetFigure FaceFigure(const FaceNode* face, const Vector3& normal, const std::vector<Vector3>& ends) {
    std::vector<NetSegment3> sides;
    size_t k = 0;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        const bool moved = k + 1 < ends.size();
        if (use->orientation == UseBoundary)
            sides.push_back(moved ? NetSegment3{ends[k], ends[k + 1]}
                                  : NetSegment3{use->edge->startPoint->position, use->edge->endPoint->position});
        // Moves on for lines drawn inside as well, since ends holds a pair for every use.
        k += 2;
    }
    return FigureInPlane(sides, normal);
}

bool FiguresOverlap(const NetFigure& a, const NetFigure& b) {
    if (a.segments.empty() || b.segments.empty()) return false;
    const Extended size = std::max({a.high.x - a.low.x, a.high.y - a.low.y, b.high.x - b.low.x, b.high.y - b.low.y});
    // For a size of 10 the tolerance is 1e-8 and the probes stand 1e-5 beside the sides.
    const Extended tolerance = Tight * size, step = Probe * size;
    if (!BoundsMeet(a, b, step)) return false;
    for (const Segment2& s : a.segments)
        for (const Segment2& t : b.segments)
            if (ProperlyCross(s, t, tolerance)) return true;
    // Both directions are needed: when b lies wholly within a, the probes beside a's sides miss b,
    // and only those beside b's sides find the shared area.
    return ProbesFindShared(a, b, tolerance, step) || ProbesFindShared(b, a, tolerance, step);
}

std::vector<std::pair<size_t, size_t>> OverlapsAmongLaidFaces(const Objektdaten* net,
                                                              const std::vector<const FaceNode*>& order) {
    const Vector3 normal = net->firstFace->plane.normal;
    std::vector<NetFigure> figures;
    const EdgeUseNode* use = net->firstFace->firstEdgeUse;
    for (const FaceNode* face : order) {
        std::vector<NetSegment3> sides;
        // use runs on from face to face: after a square, a triangle takes the fifth to seventh
        // use. Lines drawn inside are counted but add no side, or the following faces would read
        // the wrong edges.
        for (int32_t k = 0; k < face->edgeCount && use; ++k, use = use->next)
            if (use->orientation == UseBoundary)
                sides.push_back({use->edge->startPoint->position, use->edge->endPoint->position});
        figures.push_back(FigureInPlane(sides, normal));
    }
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t j = 0; j < figures.size(); ++j)
        for (size_t i = 0; i < j; ++i)
            if (FiguresOverlap(figures[i], figures[j])) pairs.push_back({i, j});
    return pairs;
}

int FaceNumberIn(const Objektdaten* object, const FaceNode* face) {
    int n = 1;
    for (const FaceNode* f : Walk(object->firstFace, object->lastFace)) {
        if (f == face) return n;
        ++n;
    }
    return 0;
}

}  // namespace kiv
