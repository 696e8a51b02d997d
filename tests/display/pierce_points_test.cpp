// Where an edge passes through a face.

#include "display/pierce_points.h"

#include <gtest/gtest.h>

#include "display/solid_scenes.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

double D(Extended x) { return static_cast<double>(x); }

class PiercePointsTest : public test::ModelTest {};

TEST_F(PiercePointsTest, ThroughTheInsideOfAFaceOnly) {
    // The top of the box from (0,0,0) to (2,1,1) lies in z = 1 over x 0..2, y 0..1.
    const test::SceneSolid box = test::AddBox({0, 0, 0}, {2, 1, 1});
    FaceNode* top = box.object->firstFace->next;
    struct Case {
        Vector3 a, b;
        bool pierces;
        Extended along;
    };
    const Case cases[] = {
        {{0.5L, 0.5L, 0}, {0.5L, 0.5L, 4}, true, 0.25L},     // straight up through the middle
        {{1.5L, 0.2L, 3}, {0.5L, 0.6L, 0.5L}, true, 0.8L},   // slanting down
        {{0.5L, 0.5L, 0}, {0.5L, 0.5L, 1}, false, 0},        // ends on the plane
        {{0.5L, 0.5L, 1}, {0.5L, 0.5L, 3}, false, 0},        // starts on it
        {{3, 0.5L, 0}, {3, 0.5L, 2}, false, 0},              // beside the face
        {{0.5L, 0.5L, 1.5L}, {0.8L, 0.2L, 3}, false, 0},     // above it all along
        {{0, 0, 0}, {2, 1, 2}, true, 0.5L},                  // corner to corner of the box's diagonal plane
        {{2.01L, 0.5L, 0}, {2.01L, 0.5L, 2}, false, 0},      // just beside the border
        {{-1, 0.5L, 1}, {3, 0.5L, 1}, false, 0},             // in the plane
    };
    test::LookFrom(34.3L, 23.2L);
    for (const bool central : {false, true}) {
        if (central) test::LookFrom(40, 25, ProjectionCentral);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (central ? "central, case " : "parallel, case ") << (&c - cases));
            Vector2 ia, ib;
            ProjectPoint(c.a, ia);
            ProjectPoint(c.b, ib);
            PiercePoint pierce;
            const bool found = EdgePiercesFace(c.a, c.b, ia, ib, top, pierce);
            ASSERT_EQ(found, c.pierces);
            if (!found) continue;
            EXPECT_NEAR(D(pierce.along), D(c.along), 1e-15);
            EXPECT_NEAR(D(pierce.point.z), 1, 1e-15);
            // The image lies on the edge's image at the parameter given, and is the point's image.
            Vector2 image;
            ProjectPoint(pierce.point, image);
            EXPECT_NEAR(D(pierce.image.x), D(image.x), 1e-12);
            EXPECT_NEAR(D(pierce.image.y), D(image.y), 1e-12);
            EXPECT_NEAR(D(ia.x + pierce.imageAlong * (ib.x - ia.x)), D(image.x), 1e-12);
            EXPECT_NEAR(D(ia.y + pierce.imageAlong * (ib.y - ia.y)), D(image.y), 1e-12);
            if (!central) {
                EXPECT_EQ(D(pierce.imageAlong), D(pierce.along));
            }
        }
    }
}

}  // namespace
}  // namespace kiv
