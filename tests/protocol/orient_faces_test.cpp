// Turning the face planes of a closed solid that is not convex outwards.

#include "protocol/orient_faces.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "prism_fixture.h"

namespace kiv {
namespace {

// Exercises OrientFacesOutward on L-shaped prisms from the fixture. Planes are copied out in face
// order, negated or blanked, turned again and compared exactly with the copy, a sign of 1 standing
// for turned and -1 for left alone. The object list in the model is shared state: a null argument
// reaches every prism a test has built so far.
class OrientFacesTest : public test::PrismTest {
protected:
    static Vector3 Same(const Vector3& p) { return p; }

    // Normal and d change sign together, so each plane keeps its place in space and only its
    // outward side is swapped.
    static void NegateAll(Objektdaten* o) {
        for (FaceNode* f : Walk(o->firstFace, o->lastFace)) {
            f->plane.normal = {-f->plane.normal.x, -f->plane.normal.y, -f->plane.normal.z};
            f->plane.d = -f->plane.d;
        }
    }

    static std::vector<Plane> Planes(const Objektdaten* o) {
        std::vector<Plane> planes;
        for (const FaceNode* f : Walk(o->firstFace, o->lastFace)) planes.push_back(f->plane);
        return planes;
    }

    // Expects planes in the walk order of the faces, at least one entry for each face.
    static void ExpectPlanes(const Objektdaten* o, const std::vector<Plane>& planes, Extended sign) {
        size_t i = 0;
        for (const FaceNode* f : Walk(o->firstFace, o->lastFace)) {
            const Plane& p = planes[i++];
            EXPECT_EQ(f->plane.normal.x, sign * p.normal.x);
            EXPECT_EQ(f->plane.normal.y, sign * p.normal.y);
            EXPECT_EQ(f->plane.normal.z, sign * p.normal.z);
            EXPECT_EQ(f->plane.d, sign * p.d);
        }
    }
};

TEST_F(OrientFacesTest, InwardNormalsAreTurnedOnceAndThenLeftAlone) {
    Objektdaten* o = LPrism();
    OrientFacesOutward(o);
    ExpectLPrismOutward(o, Same);
    const std::vector<Plane> outward = Planes(o);

    NegateAll(o);
    OrientFacesOutward(o);
    ExpectPlanes(o, outward, 1);
    OrientFacesOutward(o);
    ExpectPlanes(o, outward, 1);
    EXPECT_TRUE(model().ErrorText.empty()) << model().ErrorText;
}

TEST_F(OrientFacesTest, NilTreatsEveryClosedNonConvexVisibleObject) {
    Objektdaten* first = LPrism();
    Objektdaten* faded = LPrism();
    Objektdaten* open = LPrism();
    Objektdaten* convex = LPrism();
    OrientFacesOutward(nullptr);
    const std::vector<Plane> outward = Planes(first);
    for (Objektdaten* o : {first, faded, open, convex}) {
        ExpectPlanes(o, outward, 1);
        NegateAll(o);
    }
    faded->visible = 0;
    open->modelled = 0;
    convex->convex = 1;

    // Naming an object does not override the visible flag: the hidden prism keeps its inward
    // planes.
    OrientFacesOutward(faded);
    ExpectPlanes(faded, outward, -1);
    OrientFacesOutward(nullptr);
    ExpectPlanes(first, outward, 1);
    for (Objektdaten* o : {faded, open, convex}) ExpectPlanes(o, outward, -1);
}

TEST_F(OrientFacesTest, FaceWithoutNormalKeepsItsPlaneAndReports) {
    Objektdaten* o = LPrism();
    EXPECT_TRUE(OrientFacesOutward(o));
    // A zero normal has no direction to turn, so the call must return false and leave both the
    // plane and ErrorText as they were.
    o->firstFace->plane = {};
    model().ErrorText = "before";
    EXPECT_FALSE(OrientFacesOutward(o));
    EXPECT_EQ(o->firstFace->plane.normal.z, 0);
    EXPECT_EQ(model().ErrorText, "before");  // the caller tells message 233
}

}  // namespace
}  // namespace kiv
