// A temporary parallel view along a direction, and the projection state saved
// before it and restored after: the same view parameters and the same image
// of a point as before.

#include "display/view_backup.h"

#include <gtest/gtest.h>

#include <cmath>

#include "display/projection.h"
#include "display/view_state.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

// Fixture for the projection state alone. Tests compare the derived fields and the image of a
// point before and after a temporary view.
class ViewBackupTest : public test::ModelTest {
protected:
    // The angles are only inputs: SetUpProjection derives the remaining projection fields from
    // them, so it has to run after all three assignments.
    static void SetView(int type, Extended longitude, Extended latitude) {
        view().ProjectionType = type;
        view().ViewLongitude = longitude;
        view().ViewLatitude = latitude;
        SetUpProjection();
    }
    // The start value is an unlikely point, so that a projection which writes nothing shows up in
    // the comparison and is not taken for the origin.
    static Vector2 Image(const Vector3& p) {
        Vector2 image{-777, -777};
        ProjectPoint(p, image);
        return image;
    }
};

// The fields saved as one unit, the eye and principal point included.
std::vector<Extended> Parameters() {
    // Inputs and derived values are listed together and compared exactly. PrincipalDistance is not
    // among them; the restore test checks it separately for the central view.
    const ViewState& v = view();
    return {static_cast<Extended>(v.ProjectionType),
            v.PrincipalDistanceSquared,
            v.ViewLongitude,
            v.ViewLatitude,
            v.SinLatitude,
            v.CosLatitude,
            v.SinLongitude,
            v.CosLongitude,
            v.ViewDirection.x,
            v.ViewDirection.y,
            v.ViewDirection.z,
            v.ImagePlaneNormal.x,
            v.ImagePlaneNormal.y,
            v.ImagePlaneNormal.z,
            v.ImagePlaneConstant,
            v.ProjectionCentre.x,
            v.ProjectionCentre.y,
            v.ProjectionCentre.z};
}

TEST_F(ViewBackupTest, ADirectionGivesTheViewAlongIt) {
    struct Case {
        Vector3 d;
        double sinLatitude, cosLatitude, sinLongitude, cosLongitude;
    };
    // Expected values follow from d turned to point upwards. {1, 0, -1} becomes (-1, 0, 1), so
    // both latitude values are h and the longitude cosine is -1. {2, -2, 1} has length 3, giving a
    // latitude sine of 1/3, and its horizontal part of length sqrt(8) gives -2 / sqrt(8) = -h. A
    // vertical d has no longitude of its own, and sine 0 with cosine 1 is expected.
    const double h = std::sqrt(0.5);
    const Case cases[] = {
        {{0, 0, -5}, 1, 0, 0, 1}, {{0, 0, 5}, 1, 0, 0, 1}, {{1, 0, -1}, h, h, 0, -1}, {{3, 4, 0}, 0, 1, 0.8, 0.6},
        {{2, -2, 1}, 1.0 / 3, std::sqrt(8.0) / 3, -h, h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d.x << "," << c.d.y << "," << c.d.z);
        // Starting from a central view with other angles makes sure that the type and the sines
        // and cosines really come from SetViewDirection.
        SetView(ProjectionCentral, 34.3L, 23.2L);
        ASSERT_TRUE(SetViewDirection(ProjectionAxonometric, c.d));
        const ViewState& v = view();
        EXPECT_EQ(v.ProjectionType, ProjectionAxonometric);
        EXPECT_EQ(v.PrincipalDistanceSquared, 0);
        EXPECT_EQ(v.ViewLongitude, 34.3L);  // the angles are left alone
        EXPECT_NEAR(static_cast<double>(v.SinLatitude), c.sinLatitude, 1e-12);
        EXPECT_NEAR(static_cast<double>(v.CosLatitude), c.cosLatitude, 1e-12);
        EXPECT_NEAR(static_cast<double>(v.SinLongitude), c.sinLongitude, 1e-12);
        EXPECT_NEAR(static_cast<double>(v.CosLongitude), c.cosLongitude, 1e-12);
        // Looking along d, the whole line through the origin is one image point.
        const Vector2 image = Image(c.d);
        EXPECT_NEAR(static_cast<double>(image.x), 0, 1e-12);
        EXPECT_NEAR(static_cast<double>(image.y), 0, 1e-12);
    }
}

TEST_F(ViewBackupTest, ANullDirectionKeepsTheView) {
    SetView(ProjectionAxonometric, 34.3L, 23.2L);
    const std::vector<Extended> before = Parameters();
    // A length of 1e-7 already counts as null. The refusal must come before any field is written,
    // as the exact comparison shows.
    EXPECT_FALSE(SetViewDirection(ProjectionAxonometric, {0, 0, 1e-7L}));
    EXPECT_EQ(Parameters(), before);
}

TEST_F(ViewBackupTest, RestoringGivesTheSameProjection) {
    struct Case {
        const char* name;
        int type;
        Extended longitude, latitude;
    };
    const Case cases[] = {{"axonometric", ProjectionAxonometric, 34.3L, 23.2L},
                          {"central", ProjectionCentral, 40, 20},
                          {"horizontal oblique", ProjectionHorizontalOblique, 30, 63.4L}};
    const Vector3 p{3, -2, 5};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewState& v = view();
        v.KeepCentralSettings = 1;
        v.PrincipalPoint = {1, 2, 3};
        // Distance and square are set to agree, 10 and 100, because after the restore the distance
        // is expected to be the root of the square.
        v.PrincipalDistance = 10;
        v.PrincipalDistanceSquared = 100;
        SetView(c.type, c.longitude, c.latitude);
        const std::vector<Extended> before = Parameters();
        const Vector2 image = Image(p);
        SaveViewState();
        ASSERT_TRUE(SetViewDirection(ProjectionAxonometric, {1, 1, 1}));
        v.PrincipalDistance = 3;  // a computation may leave anything behind
        // Guards the test itself: if the temporary view gave the same image, the comparison after
        // the restore would prove nothing.
        EXPECT_NE(Image(p).x, image.x);
        RestoreViewState();
        EXPECT_EQ(Parameters(), before);
        if (c.type == ProjectionCentral) {
            EXPECT_EQ(v.PrincipalDistance, sqrtl(v.PrincipalDistanceSquared));
        }
        const Vector2 again = Image(p);
        // No tolerance here: the restored state must project to exactly the same numbers, not
        // merely to close ones.
        EXPECT_EQ(again.x, image.x);
        EXPECT_EQ(again.y, image.y);
    }
}

// There is one saved state and no stack. The view at 10, 20 is lost with the second save, and the
// restore gives 50, 60, so pairs of save and restore cannot be nested.
TEST_F(ViewBackupTest, ASecondSaveOverwritesTheFirst) {
    SetView(ProjectionAxonometric, 10, 20);
    SaveViewState();
    SetView(ProjectionAxonometric, 50, 60);
    const std::vector<Extended> second = Parameters();
    SaveViewState();
    ASSERT_TRUE(SetViewDirection(ProjectionAxonometric, {0, 0, 1}));
    RestoreViewState();
    EXPECT_EQ(Parameters(), second);
}

}  // namespace
}  // namespace kiv
