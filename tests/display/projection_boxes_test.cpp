// Projecting all objects stores the very images, face boxes and extents that
// the plain routine below, kept as a reference, gives: rows of spheres and
// tori with hidden objects among them, in every kind of projection, with the
// extents kept, and a central projection that stops at a point behind the eye.

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "display/projection.h"
#include "display/view_state.h"
#include "support/model_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

// Starts inside out, so that the first point widened into it sets all four sides. The order of the
// members matters, as Stored fills boxes by position, and the comparison is exact, without
// tolerance.
struct Box {
    Extended minX = 1e30L, maxX = -1e30L, minY = 1e30L, maxY = -1e30L;
    bool operator==(const Box&) const = default;
};

// Four separate tests rather than else branches: the first point has to become minimum and maximum
// at once.
void Widen(Box& box, const Vector2& p) {
    if (p.x < box.minX) box.minX = p.x;
    if (p.x > box.maxX) box.maxX = p.x;
    if (p.y < box.minY) box.minY = p.y;
    if (p.y > box.maxY) box.maxY = p.y;
}

// Images and face boxes of the visible objects in list order, so that equal indices in two
// snapshots mean the same point or face.
struct Projected {
    std::vector<Vector2> images;
    std::vector<Box> faceBoxes;
    Box extents;
    int32_t errorCode = 0;
};

// Copies what the model and the view hold now, without projecting. Hidden objects are skipped here
// just as in ReferenceProjection, whose running indices depend on that.
Projected Stored() {
    const ViewState& v = view();
    Projected r;
    r.extents = {v.ImageMinX, v.ImageMaxX, v.ImageMinY, v.ImageMaxY};
    r.errorCode = model().ErrorCode;
    for (Objektdaten* object : Walk(model().ObjectListHead, model().ObjectListTail)) {
        if (object->visible == 0) continue;
        for (PointNode* point : Walk(object->firstPoint, object->lastPoint)) r.images.push_back(point->projected);
        for (FaceNode* face : Walk(object->firstFace, object->lastFace))
            r.faceBoxes.push_back({face->imageMinX, face->imageMaxX, face->imageMinY, face->imageMaxY});
    }
    return r;
}

// One point after the other, widening the extents as it goes; the first point
// without image stops it, the rest keeping what they had.
Projected ReferenceProjection() {
    // Starting from the stored values gives the points and faces after an early stop their old
    // contents. The reference must therefore run before ProjectAllObjects overwrites them.
    Projected r = Stored();
    r.errorCode = 0;
    if (!view().KeepAnimationScale) r.extents = Box{};
    // The reference does not write its images into the points, so the faces below look them up
    // here by point address.
    std::unordered_map<const PointNode*, Vector2> imageOf;
    size_t point = 0, face = 0;
    for (Objektdaten* object : Walk(model().ObjectListHead, model().ObjectListTail)) {
        if (object->visible == 0) continue;
        for (PointNode* p : Walk(object->firstPoint, object->lastPoint)) {
            Vector2 image = p->projected;
            ProjectPoint(p->position, image);
            // Relies on ProjectPoint setting the code back to 0 for a point that has an image.
            if (model().ErrorCode != 0) {
                r.errorCode = model().ErrorCode;
                // Earlier objects have their new face boxes by now, this one still has its old
                // ones, and the extents cover the points before the failing one.
                return r;
            }
            r.images[point++] = image;
            imageOf[p] = image;
            if (!view().KeepAnimationScale) Widen(r.extents, image);
        }
        // Comes after the object's own points, since at() throws for an edge end that has no image
        // yet.
        for (FaceNode* f : Walk(object->firstFace, object->lastFace)) {
            Box box;
            for (EdgeUseNode* use : Walk(f->firstEdgeUse, f->lastEdgeUse)) {
                Widen(box, imageOf.at(use->edge->startPoint));
                Widen(box, imageOf.at(use->edge->endPoint));
            }
            r.faceBoxes[face++] = box;
        }
    }
    return r;
}

// Spheres and tori in rows of ten, every seventh one hidden.
void BuildRows(int objects) {
    std::vector<std::string> lines;
    for (int i = 0; i < objects; ++i) {
        // Three units apart in both directions: object 13 is moved to (9, 3, 0.5).
        const std::string shift = "  T(" + IntToText(3 * (i % 10)) + "," + IntToText(3 * (i / 10)) + ",0.5)";
        if (i % 2 == 0) lines.insert(lines.end(), {"KUGEL16 rot,1,Projekt", shift});
        else lines.insert(lines.end(), {"TORUS blau,1,Projekt", "  DEF(0.35,12,1,360,24)", shift});
    }
    // A failed ASSERT leaves just this helper, so the callers ask HasFatalFailure before going on.
    ASSERT_TRUE(test::RunProtocolLines(lines)) << model().ErrorText;
    // Hides list positions 3, 10, 17 and so on. The step of seven is odd, so it meets spheres and
    // tori in turn.
    int i = 0;
    for (Objektdaten* object : Walk(model().ObjectListHead, model().ObjectListTail))
        if (i++ % 7 == 3) object->visible = 0;
}

struct Case {
    const char* name;
    int32_t projection;
    Extended longitude, latitude;
    bool keepScale;
    Extended eyeDistance;  // central projection: 0 for the model's own
};

class ProjectAllObjectsTest : public test::ModelTest {};

// Runs both routines from the same starting state for each projection and compares the snapshots
// without tolerance, since the stored numbers have to be identical and not merely close.
void ExpectSameAsOnePointAfterTheOther() {
    const Case cases[] = {{"axonometry", ProjectionAxonometric, 37.5L, 21, false, 0},
                          {"plan", ProjectionAxonometric, 0, 90, false, 0},
                          {"frontal oblique", ProjectionFrontalOblique, 45, 30, false, 0},
                          {"horizontal oblique", ProjectionHorizontalOblique, 60, 45, false, 0},
                          {"central", ProjectionCentral, 20, 30, false, 0},
                          {"eye among the objects", ProjectionCentral, 20, 30, false, 2},
                          {"kept scale", ProjectionAxonometric, 80, -15, true, 0}};
    for (const Case& c : cases) {
        ViewState& v = view();
        v.ProjectionType = c.projection;
        v.ViewLongitude = c.longitude;
        v.ViewLatitude = c.latitude;
        v.KeepAnimationScale = c.keepScale ? 1 : 0;
        // Takes back the setting of the eye case, so that the next setup derives centre and
        // distance from the model again.
        v.KeepCentralSettings = 0;
        SetUpProjection();
        // The first setup has found the model's principal point. Keeping it and shortening the
        // distance to 2, with its square 4, brings the eye in among the objects; the second setup
        // applies this.
        if (c.eyeDistance > 0) {
            v.KeepCentralSettings = 1;
            v.PrincipalDistance = c.eyeDistance;
            v.PrincipalDistanceSquared = c.eyeDistance * c.eyeDistance;
            SetUpProjection();
        }
        // Known extents beforehand: the kept-scale case must still show -3 to 4 afterwards, and
        // the others must replace them.
        v.ImageMinX = v.ImageMinY = -3;
        v.ImageMaxX = v.ImageMaxY = 4;
        const Projected expected = ReferenceProjection();
        // The same start for the pass under test as for the reference.
        v.ImageMinX = v.ImageMinY = -3;
        v.ImageMaxX = v.ImageMaxY = 4;
        ProjectAllObjects();
        const Projected actual = Stored();
        EXPECT_EQ(actual.errorCode, expected.errorCode) << c.name;
        // Makes sure that this case really stops early; otherwise it would merely repeat the
        // ordinary central one.
        if (c.eyeDistance > 0) {
            EXPECT_NE(expected.errorCode, 0) << c.name << ": no point behind the eye";
        }
        ASSERT_EQ(actual.images.size(), expected.images.size()) << c.name;
        for (size_t k = 0; k < expected.images.size(); ++k) {
            // ASSERT ends the comparison at the first differing point instead of reporting
            // thousands.
            ASSERT_EQ(actual.images[k].x, expected.images[k].x) << c.name << " point " << k;
            ASSERT_EQ(actual.images[k].y, expected.images[k].y) << c.name << " point " << k;
        }
        EXPECT_TRUE(actual.faceBoxes == expected.faceBoxes) << c.name;
        EXPECT_TRUE(actual.extents == expected.extents) << c.name;
    }
}

TEST_F(ProjectAllObjectsTest, StoresWhatOnePointAfterTheOtherGives) {
    BuildRows(24);
    ASSERT_FALSE(HasFatalFailure());
    ExpectSameAsOnePointAfterTheOther();
}

// Large scenes go to several threads, except in the central projection.
TEST_F(ProjectAllObjectsTest, ThreadsStoreWhatOnePointAfterTheOtherGives) {
    BuildRows(160);
    ASSERT_FALSE(HasFatalFailure());
    // Counts the visible points alone, as hidden objects are not projected.
    int32_t points = 0;
    for (Objektdaten* object : Walk(model().ObjectListHead, model().ObjectListTail))
        if (object->visible) points += object->pointCount;
    // Guards the purpose of the test: should the objects ever get fewer points, it fails here
    // instead of quietly checking a small scene.
    ASSERT_GT(points, 20000);
    ExpectSameAsOnePointAfterTheOther();
}

}  // namespace
}  // namespace kiv
