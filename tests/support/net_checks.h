#pragma once
// Checks of unfolded nets against their sources, worked out from the edges
// alone: each laid face is the run of net edges its source face made, in the
// order of its boundary; congruence by edge lengths and the dot products of
// edge vectors; areas of convex faces; overlap by the area two faces share.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/brep_editing.h"
#include "core/list.h"
#include "core/model_records.h"
#include "core/object_text_cache.h"

namespace kiv::test {

using NetSegment = std::pair<Vector3, Vector3>;
using NetPolygon = std::vector<NetSegment>;

inline NetPolygon FaceSegments(const FaceNode& face) {
    NetPolygon segments;
    for (const EdgeUseNode* use : Walk(face.firstEdgeUse, face.lastEdgeUse))
        segments.push_back({use->edge->startPoint->position, use->edge->endPoint->position});
    return segments;
}

// The net's edges cut into runs of the laid faces' edge counts, in laying order.
inline std::vector<NetPolygon> LaidPolygons(const Objektdaten& net, const std::vector<const FaceNode*>& order) {
    std::vector<NetPolygon> laid;
    const EdgeNode* edge = net.firstEdge;
    for (const FaceNode* face : order) {
        NetPolygon polygon;
        for (int32_t k = 0; k < face->edgeCount && edge; ++k, edge = edge->next)
            polygon.push_back({edge->startPoint->position, edge->endPoint->position});
        laid.push_back(polygon);
    }
    return laid;
}

inline Vector3 EdgeVector(const NetSegment& s) { return s.second - s.first; }

inline void ExpectCongruent(const NetPolygon& source, const NetPolygon& laid) {
    ASSERT_EQ(source.size(), laid.size());
    for (size_t j = 0; j < source.size(); ++j)
        for (size_t k = j; k < source.size(); ++k)
            EXPECT_NEAR(static_cast<double>(VecDot(EdgeVector(source[j]), EdgeVector(source[k]))),
                        static_cast<double>(VecDot(EdgeVector(laid[j]), EdgeVector(laid[k]))), 1e-9)
                << "edges " << j << " and " << k;
}

inline Vector3 PolygonCentre(const NetPolygon& polygon) {
    Vector3 sum;
    for (const NetSegment& s : polygon) sum = sum + s.first + s.second;
    return (1.0L / (2 * static_cast<Extended>(polygon.size()))) * sum;
}

// The area of a convex polygon given by its edges in any order.
inline Extended ConvexArea(const NetPolygon& polygon) {
    const Vector3 c = PolygonCentre(polygon);
    Extended area = 0;
    for (const NetSegment& s : polygon) area += VecLength(Cross(s.first - c, s.second - c)) / 2;
    return area;
}

inline Extended SurfaceArea(const Objektdaten& object) {
    Extended area = 0;
    for (const FaceNode* face : Walk(object.firstFace, object.lastFace)) area += ConvexArea(FaceSegments(*face));
    return area;
}

// Overlap measured as the area two laid faces share, by a way of its own:
// each face chained into a corner loop of the plane x = b, fanned into signed
// triangles, and every pair of triangles clipped against each other.
using NetCorner = Vector2;  // (y, z)
using NetTriangle = std::array<NetCorner, 3>;

inline NetCorner InNetPlane(const Vector3& p) { return {p.y, p.z}; }

inline Extended CornerCross(const NetCorner& o, const NetCorner& a, const NetCorner& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The corners in boundary order, each side's end joined to the side that starts there.
inline std::vector<NetCorner> ChainedCorners(const NetPolygon& polygon) {
    std::vector<NetCorner> corners;
    if (polygon.empty()) return corners;
    std::vector<NetSegment> left(polygon.begin() + 1, polygon.end());
    Vector3 at = polygon[0].second;
    corners.push_back(InNetPlane(polygon[0].first));
    while (!left.empty()) {
        const auto next = std::find_if(left.begin(), left.end(), [&at](const NetSegment& s) {
            return PointDistance(s.first, at) < 1e-9L || PointDistance(s.second, at) < 1e-9L;
        });
        if (next == left.end()) break;
        corners.push_back(InNetPlane(at));
        at = PointDistance(next->first, at) < 1e-9L ? next->second : next->first;
        left.erase(next);
    }
    return corners;
}

inline Extended LoopArea(const std::vector<NetCorner>& loop) {
    Extended twice = 0;
    for (size_t k = 0; k < loop.size(); ++k) {
        const NetCorner& a = loop[k];
        const NetCorner& b = loop[(k + 1) % loop.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice / 2;
}

// The loop as signed triangles fanned from its first corner: a point inside
// the loop lies in triangles whose signs add up to 1, a point outside in
// triangles adding up to 0, so shared area is the signed sum over pairs.
struct SignedTriangle {
    NetTriangle corners;  // counter-clockwise
    Extended sign;
};

inline std::vector<SignedTriangle> FanTriangles(const std::vector<NetCorner>& loop) {
    std::vector<SignedTriangle> fan;
    for (size_t k = 1; k + 1 < loop.size(); ++k) {
        const Extended turn = CornerCross(loop[0], loop[k], loop[k + 1]);
        if (turn > 0) fan.push_back({{loop[0], loop[k], loop[k + 1]}, 1});
        if (turn < 0) fan.push_back({{loop[0], loop[k + 1], loop[k]}, -1});
    }
    return fan;
}

// The part of triangle a inside triangle b (both counter-clockwise), clipped side by side.
inline Extended SharedTriangleArea(const NetTriangle& a, const NetTriangle& b) {
    std::vector<NetCorner> region(a.begin(), a.end());
    for (size_t k = 0; k < 3 && !region.empty(); ++k) {
        const NetCorner& e0 = b[k];
        const NetCorner& e1 = b[(k + 1) % 3];
        std::vector<NetCorner> kept;
        for (size_t j = 0; j < region.size(); ++j) {
            const NetCorner& p = region[j];
            const NetCorner& q = region[(j + 1) % region.size()];
            const Extended sp = CornerCross(e0, e1, p), sq = CornerCross(e0, e1, q);
            if (sp >= 0) kept.push_back(p);
            if ((sp >= 0) != (sq >= 0)) {
                const Extended t = sp / (sp - sq);
                kept.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
            }
        }
        region = kept;
    }
    return region.size() < 3 ? 0 : std::fabs(LoopArea(region));
}

inline Extended SharedArea(const NetPolygon& a, const NetPolygon& b) {
    const std::vector<NetCorner> loopA = ChainedCorners(a), loopB = ChainedCorners(b);
    const Extended orientation = (LoopArea(loopA) < 0 ? -1 : 1) * (LoopArea(loopB) < 0 ? -1 : 1);
    Extended area = 0;
    for (const SignedTriangle& s : FanTriangles(loopA))
        for (const SignedTriangle& t : FanTriangles(loopB))
            area += s.sign * t.sign * SharedTriangleArea(s.corners, t.corners);
    return orientation * area;
}

inline bool BoundsApart(const NetPolygon& a, const NetPolygon& b) {
    Extended lo[2][2] = {{1e30L, 1e30L}, {1e30L, 1e30L}}, hi[2][2] = {{-1e30L, -1e30L}, {-1e30L, -1e30L}};
    const NetPolygon* both[2] = {&a, &b};
    for (int k = 0; k < 2; ++k)
        for (const NetSegment& s : *both[k])
            for (const Vector3& p : {s.first, s.second}) {
                lo[k][0] = std::min(lo[k][0], p.y), hi[k][0] = std::max(hi[k][0], p.y);
                lo[k][1] = std::min(lo[k][1], p.z), hi[k][1] = std::max(hi[k][1], p.z);
            }
    return hi[0][0] <= lo[1][0] || hi[1][0] <= lo[0][0] || hi[0][1] <= lo[1][1] || hi[1][1] <= lo[0][1];
}

// The pairs of laid faces that share more than a trace of area.
inline std::vector<std::pair<size_t, size_t>> OverlappingPairs(const std::vector<NetPolygon>& laid) {
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t i = 0; i < laid.size(); ++i)
        for (size_t j = i + 1; j < laid.size(); ++j)
            if (!BoundsApart(laid[i], laid[j]) && SharedArea(laid[i], laid[j]) > 1e-9L) pairs.push_back({i, j});
    return pairs;
}

inline void ExpectNoOverlaps(const std::vector<NetPolygon>& laid) {
    for (const auto& [i, j] : OverlappingPairs(laid))
        ADD_FAILURE() << "faces " << i << " and " << j << " overlap by "
                      << static_cast<double>(SharedArea(laid[i], laid[j]));
}

inline void ExpectPointsInPlaneX(const Objektdaten& net, Extended b) {
    for (const PointNode* p : Walk(net.firstPoint, net.lastPoint))
        EXPECT_NEAR(static_cast<double>(p->position.x), static_cast<double>(b), 1e-9);
}

// The net's edges that stand once: the outline, the doubled fold lines left out.
inline Extended OutlineLength(const Objektdaten& net) {
    Extended length = 0;
    for (const EdgeNode* e : Walk(net.firstEdge, net.lastEdge)) {
        int same = 0;
        for (const EdgeNode* f : Walk(net.firstEdge, net.lastEdge))
            if ((PointsEqual(e->startPoint->position, f->startPoint->position) &&
                 PointsEqual(e->endPoint->position, f->endPoint->position)) ||
                (PointsEqual(e->startPoint->position, f->endPoint->position) &&
                 PointsEqual(e->endPoint->position, f->startPoint->position)))
                ++same;
        if (same == 1) length += PointDistance(e->startPoint->position, e->endPoint->position);
    }
    return length;
}

// The object without its faces of other than four edges: a prism's mantle.
inline void KeepQuadrilaterals(Objektdaten* object) {
    std::vector<FaceNode*> others;
    for (FaceNode* face : Walk(object->firstFace, object->lastFace))
        if (face->edgeCount != 4) others.push_back(face);
    for (FaceNode* face : others) RemoveFaceFromObject(object, face);
}

// Caches an object text with the points ("x y z"), the edges ("i j") and one
// face per entry of face edge lists, all in one colour; an open surface
// unless the attribute line says otherwise.
inline void CacheFacesObject(const std::string& name, const std::vector<std::string>& points,
                             const std::vector<std::string>& edges, const std::vector<std::vector<int>>& faces,
                             const std::string& attributes = "nichtkonvex nichtmodelliert") {
    StringList text = {name + " created by test", attributes, "0 0 0", std::to_string(points.size())};
    text.insert(text.end(), points.begin(), points.end());
    text.push_back(std::to_string(edges.size()));
    text.insert(text.end(), edges.begin(), edges.end());
    text.push_back(std::to_string(faces.size()) + " rot");
    for (const std::vector<int>& face : faces) {
        text.push_back(std::to_string(face.size()) + " rot");
        for (const int e : face) text.push_back(std::to_string(e));
    }
    CacheObjectFile(text);
}

// Caches the unit cube stored face by face: each face with its own four
// points and edges, coincident with its neighbours' but not shared.
inline void CacheCubeOfSeparateFaces(const std::string& name) {
    const int quads[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    const char* corners[8] = {"0 0 0", "1 0 0", "1 1 0", "0 1 0", "0 0 1", "1 0 1", "1 1 1", "0 1 1"};
    std::vector<std::string> points, edges;
    std::vector<std::vector<int>> faces;
    for (int f = 0; f < 6; ++f) {
        for (int k = 0; k < 4; ++k) {
            points.push_back(corners[quads[f][k]]);
            edges.push_back(std::to_string(4 * f + k + 1) + " " + std::to_string(4 * f + (k + 1) % 4 + 1));
        }
        faces.push_back({4 * f + 1, 4 * f + 2, 4 * f + 3, 4 * f + 4});
    }
    CacheFacesObject(name, points, edges, faces);
}

// Caches an open fan of nine triangles about the apex (0, 0, 0), their far
// corners on a zigzag around the z axis: the angles at the apex add up to
// about 770 degrees, so the strip laid in a row comes back over itself.
inline void CacheSaddleFan(const std::string& name) {
    std::vector<std::string> points{"0 0 0"};
    for (int k = 0; k <= 9; ++k) {
        const double angle = 2 * 3.14159265358979323846 * k / 9;
        points.push_back(std::to_string(std::cos(angle)) + " " + std::to_string(std::sin(angle)) + " " +
                         (k % 2 ? "-0.8" : "0.8"));
    }
    std::vector<std::string> edges;
    for (int k = 0; k <= 9; ++k) edges.push_back("1 " + std::to_string(k + 2));               // edges 1..10
    for (int k = 0; k < 9; ++k) edges.push_back(std::to_string(k + 2) + " " + std::to_string(k + 3));  // 11..19
    std::vector<std::vector<int>> faces;
    for (int k = 0; k < 9; ++k) faces.push_back({k + 1, k + 11, k + 2});
    CacheFacesObject(name, points, edges, faces);
}

}  // namespace kiv::test
