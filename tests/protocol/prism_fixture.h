#pragma once
// The L-shaped prism: a closed solid that is not convex, with an independent
// test of which side of it a point lies on.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/list.h"
#include "core/object_fixture.h"
#include "geometry/face_planes.h"

namespace kiv::test {

class PrismTest : public ObjectTest {
protected:
    // The L-shaped prism over (0,0) (2,0) (2,1) (1,1) (1,2) (0,2), 0 ≤ z ≤ 1: a
    // closed solid that is not convex.
    static Objektdaten* LPrism() {
        static const Extended corners[6][2] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
        Objektdaten* o = NewObject();
        PointNode* p[12];
        for (int level = 0; level < 2; ++level)
            for (int i = 0; i < 6; ++i) p[6 * level + i] = AddPoint(o, corners[i][0], corners[i][1], level);
        FaceNode* bottom = AddFace(o);
        FaceNode* top = AddFace(o);
        FaceNode* sides[6];
        for (FaceNode*& side : sides) side = AddFace(o);
        for (int level = 0; level < 2; ++level)
            for (int i = 0; i < 6; ++i)
                AddEdge(o, p[6 * level + i], p[6 * level + (i + 1) % 6], level ? top : bottom, sides[i]);
        for (int i = 0; i < 6; ++i) AddEdge(o, p[i], p[i + 6], sides[(i + 5) % 6], sides[i]);
        o->modelled = 1;
        o->insidePoint = {0.5L, 0.5L, 0.5L};
        EXPECT_TRUE(ComputeFacePlanes(o).ok());
        return o;
    }

    // Inside or on the L-shaped prism, as a union of two closed boxes.
    static bool InLPrism(const Vector3& p) {
        const bool z = p.z >= 0 && p.z <= 1;
        const bool low = p.x >= 0 && p.x <= 2 && p.y >= 0 && p.y <= 1;
        const bool high = p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 2;
        return z && (low || high);
    }

    static std::vector<Vector3> FacePoints(const FaceNode* f) {
        std::vector<Vector3> points;
        for (const EdgeUseNode* use : Walk(f->firstEdgeUse, f->lastEdgeUse))
            for (const PointNode* q : {use->edge->startPoint, use->edge->endPoint}) {
                bool known = false;
                for (const Vector3& v : points) known = known || PointsEqual(v, q->position);
                if (!known) points.push_back(q->position);
            }
        return points;
    }

    static Vector3 Centroid(const FaceNode* f) {
        Vector3 c;
        const std::vector<Vector3> points = FacePoints(f);
        for (const Vector3& v : points) VecLinComb(c, v, c, 1, 1.0L / points.size());
        return c;
    }

    static std::vector<Vector3> Normals(const Objektdaten* o) {
        std::vector<Vector3> normals;
        for (const FaceNode* f : Walk(o->firstFace, o->lastFace)) normals.push_back(f->plane.normal);
        return normals;
    }

    // Every face plane is a unit normal through the face's points.
    static void ExpectPlanesHoldFaces(const Objektdaten* o) {
        for (const FaceNode* f : Walk(o->firstFace, o->lastFace)) {
            EXPECT_NEAR(static_cast<double>(VecLength(f->plane.normal)), 1, 1e-15);
            for (const Vector3& v : FacePoints(f))
                EXPECT_NEAR(static_cast<double>(PointPlaneDistance(v, f->plane)), 0, 1e-14);
        }
    }

    // For the L prism under a map whose inverse is given: a step along each
    // normal from the face's centroid leaves the solid, a step against it stays.
    static void ExpectLPrismOutward(const Objektdaten* o, const std::function<Vector3(const Vector3&)>& back) {
        ExpectPlanesHoldFaces(o);
        for (const FaceNode* f : Walk(o->firstFace, o->lastFace)) {
            const Vector3 c = Centroid(f);
            Vector3 ahead, behind;
            VecLinComb(c, f->plane.normal, ahead, 1, 0.01L);
            VecLinComb(c, f->plane.normal, behind, 1, -0.01L);
            EXPECT_FALSE(InLPrism(back(ahead)));
            EXPECT_TRUE(InLPrism(back(behind)));
        }
    }

};

}  // namespace kiv::test
