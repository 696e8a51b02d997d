#pragma once
// Checks of unfolded nets against their sources, worked out from the edges
// alone: each laid face is the run of net edges its source face made, in the
// order of its boundary; congruence by edge lengths and the dot products of
// edge vectors; areas of convex faces; overlap by separating axes.

#include <gtest/gtest.h>

#include <algorithm>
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

// Two convex polygons of the plane x = b share no inner point: some edge
// normal of either separates them (touching allowed).
inline bool ConvexPolygonsOverlap(const NetPolygon& a, const NetPolygon& b) {
    for (const NetPolygon* polygon : {&a, &b})
        for (const NetSegment& s : *polygon) {
            const Vector3 d = EdgeVector(s);
            const Vector3 axis{0, -d.z, d.y};
            Extended minA = 1e30L, maxA = -1e30L, minB = 1e30L, maxB = -1e30L;
            for (const NetSegment& t : a)
                for (const Vector3& p : {t.first, t.second}) {
                    minA = std::min(minA, VecDot(p, axis));
                    maxA = std::max(maxA, VecDot(p, axis));
                }
            for (const NetSegment& t : b)
                for (const Vector3& p : {t.first, t.second}) {
                    minB = std::min(minB, VecDot(p, axis));
                    maxB = std::max(maxB, VecDot(p, axis));
                }
            if (maxA <= minB + 1e-9L || maxB <= minA + 1e-9L) return false;
        }
    return true;
}

inline void ExpectNoOverlaps(const std::vector<NetPolygon>& laid) {
    for (size_t i = 0; i < laid.size(); ++i)
        for (size_t j = i + 1; j < laid.size(); ++j)
            EXPECT_FALSE(ConvexPolygonsOverlap(laid[i], laid[j])) << "faces " << i << " and " << j;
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
// face per entry of face edge lists, all in one colour.
inline void CacheFacesObject(const std::string& name, const std::vector<std::string>& points,
                             const std::vector<std::string>& edges, const std::vector<std::vector<int>>& faces) {
    StringList text = {name + " created by test", "nichtkonvex nichtmodelliert", "0 0 0",
                       std::to_string(points.size())};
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

}  // namespace kiv::test
