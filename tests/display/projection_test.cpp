/*
 * Checks how space points become image points, first singly and then for a whole model. The type
 * and angles go into the shared view state, SetUpProjection derives sines, cosines, view direction
 * and eye from them, and ProjectPoint uses the results, so settings have to be complete before the
 * setup runs. A point without image is reported through the model's ErrorCode, and its target
 * stays as it was. The last group of tests builds a small model whose images can be worked out by
 * hand and checks which images, extents and face boxes each pass stores.
 */
#include "display/projection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/model_bounds.h"
#include "core/model_state.h"
#include "display/face_test_objects.h"
#include "display/view_state.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

class ProjectionTest : public test::ModelTest {
protected:
    // Runs the setup at once, so the central settings must be in the view before this is called.
    static void SetView(int type, Extended longitude, Extended latitude) {
        view().ProjectionType = type;
        view().ViewLongitude = longitude;
        view().ViewLatitude = latitude;
        SetUpProjection();
    }
    static Vector2 Image(const Vector3& p) {
        // ProjectPoint leaves its target alone when a point has no image, so -777 in a result
        // means that nothing was written.
        Vector2 image{-777, -777};
        ProjectPoint(p, image);
        return image;
    }
};

// Compares as double, so differences that exist only in the wider type are lost. A tolerance of 0
// asks for equal doubles.
void ExpectVector(const Vector3& actual, const Vector3& expected, Extended tolerance) {
    EXPECT_NEAR(static_cast<double>(actual.x), static_cast<double>(expected.x), static_cast<double>(tolerance));
    EXPECT_NEAR(static_cast<double>(actual.y), static_cast<double>(expected.y), static_cast<double>(tolerance));
    EXPECT_NEAR(static_cast<double>(actual.z), static_cast<double>(expected.z), static_cast<double>(tolerance));
}

void ExpectImage(const Vector2& actual, Extended x, Extended y, Extended tolerance) {
    EXPECT_NEAR(static_cast<double>(actual.x), static_cast<double>(x), static_cast<double>(tolerance));
    EXPECT_NEAR(static_cast<double>(actual.y), static_cast<double>(y), static_cast<double>(tolerance));
}

// The radians are not rounded, whereas the view's sines and cosines have six decimals. Expected
// values computed from these angles therefore need a wider tolerance.
Extended Deg(Extended degrees) { return degrees * Pi / 180; }

// Plan, front and side views are normal axonometries with special angles; the
// point (1, 2, 3) must land on its coordinates in the views' own axes.
TEST_F(ProjectionTest, PlanFrontAndSideViews) {
    struct Case {
        const char* name;
        Extended longitude, latitude;
        Vector2 image;
        Vector3 direction;
    };
    // With longitude L and latitude B the image is (-x sin L + y cos L, -x cos L sin B - y sin L
    // sin B + z cos B). For L = 30 and B = 90 the point (1, 2, 3) gives (-0.5 + 1.73205, -0.866025
    // - 1) = (1.23205, -1.866025). The last case writes the cosine with six decimals because the
    // tolerance is 1e-12.
    const Case cases[] = {
        {"front", 0, 0, {2, 3}, {-1, 0, 0}},
        {"plan", 0, 90, {2, -1}, {0, 0, -1}},
        {"side", 90, 0, {-1, 3}, {0, -1, 0}},
        {"side DIN 6", -90, 0, {1, 3}, {0, 1, 0}},
        {"from below", 0, -90, {2, 1}, {0, 0, 1}},
        {"from behind", 180, 0, {-2, 3}, {1, 0, 0}},
        {"plan turned by 30", 30, 90, {-0.5L + 0.866025L * 2, -0.866025L - 0.5L * 2}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetView(ProjectionAxonometric, c.longitude, c.latitude);
        // Parallel projections have no eye distance; the squared distance is 0 for them.
        EXPECT_EQ(view().PrincipalDistanceSquared, 0);
        ExpectImage(Image({1, 2, 3}), c.image.x, c.image.y, 1e-12L);
        EXPECT_EQ(model().ErrorCode, 0);
        ExpectVector(view().ViewDirection, c.direction, 1e-12L);
    }
}

TEST_F(ProjectionTest, SinesAndCosinesAreRoundedToSixDecimals) {
    SetView(ProjectionAxonometric, 30, 45);
    // Compared exactly: 0.8660254 goes down to 0.866025 and 0.7071068 up to 0.707107.
    EXPECT_EQ(view().SinLongitude, 0.5L);
    EXPECT_EQ(view().CosLongitude, 0.866025L);
    EXPECT_EQ(view().SinLatitude, 0.707107L);
    EXPECT_EQ(view().CosLatitude, 0.707107L);
}

// The normal axonometry is an orthographic camera: turn the world by -L about z,
// then tilt it by B about the new y axis; the image is the camera's (y, z).
TEST_F(ProjectionTest, DefaultAxonometryMatchesTurnedCamera) {
    // Uses the angles a fresh view starts with. The next line repeats them as 34.3 and 23.2, so
    // changed defaults make this test fail.
    SetView(ProjectionAxonometric, view().ViewLongitude, view().ViewLatitude);
    const double l = static_cast<double>(Deg(34.3L)), b = static_cast<double>(Deg(23.2L));
    const double turn[3][3] = {{std::cos(l), std::sin(l), 0}, {-std::sin(l), std::cos(l), 0}, {0, 0, 1}};
    const double tilt[3][3] = {{std::cos(b), 0, std::sin(b)}, {0, 1, 0}, {-std::sin(b), 0, std::cos(b)}};
    // Has to start at zero because the product is summed into it. The tilt stands on the left, so
    // the turn acts first.
    double camera[3][3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) camera[i][j] += tilt[i][k] * turn[k][j];

    const Vector3 points[] = {{1, 2, 3}, {-4, 0.5L, 2}, {0, 0, 1}, {3, -3, -1}};
    for (const Vector3& p : points) {
        const double q[3] = {static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z)};
        double c[3] = {};
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k) c[i] += camera[i][k] * q[k];
        // c[0] is the depth along the camera axis, which a parallel projection drops.
        ExpectImage(Image(p), c[1], c[2], 1e-5L);
    }
    // The view direction looks against the camera's depth axis, and a point moved
    // along it keeps its image.
    ExpectVector(view().ViewDirection, {-camera[0][0], -camera[0][1], -camera[0][2]}, 1e-6L);
    const Vector3 s = view().ViewDirection;
    const Vector2 before = Image({1, 2, 3});
    ExpectImage(Image({1 + 5 * s.x, 2 + 5 * s.y, 3 + 5 * s.z}), before.x, before.y, 1e-5L);
}

// Isometry: the three unit axes have images of equal length sqrt(2/3), 120 degrees apart.
TEST_F(ProjectionTest, IsometricAxes) {
    // The latitude is about 35.26 degrees. The z axis then has length cos B = sqrt(2/3), and at
    // longitude 45 the x and y axes are shortened to the same length.
    SetView(ProjectionAxonometric, 45, atanl(1 / sqrtl(2)) * 180 / Pi);
    const Vector2 axes[3] = {Image({1, 0, 0}), Image({0, 1, 0}), Image({0, 0, 1})};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(static_cast<double>(hypotl(axes[i].x, axes[i].y)), std::sqrt(2.0 / 3.0), 1e-5);
        const Vector2& a = axes[i];
        // The index wraps, so the third axis is paired with the first. The dot product over both
        // lengths should be -0.5, the cosine of 120 degrees.
        const Vector2& b = axes[(i + 1) % 3];
        const Extended cosine = (a.x * b.x + a.y * b.y) / (hypotl(a.x, a.y) * hypotl(b.x, b.y));
        EXPECT_NEAR(static_cast<double>(acosl(cosine) * 180 / Pi), 120.0, 1e-3);
    }
}

// A camera whose principal point, distance and angles are fixed, with its three perpendicular unit
// axes computed here independently of the view. Tests place points along these axes and can then
// read the expected image off directly.
class CentralProjectionTest : public ProjectionTest {
protected:
    void SetUp() override {
        ProjectionTest::SetUp();
        ViewState& v = view();
        // Without this the setup would replace the point and distance given below by values from
        // the model. All of them must be set before SetView.
        v.KeepCentralSettings = 1;
        v.PrincipalPoint = {1, 2, 3};
        v.PrincipalDistance = 10;
        v.PrincipalDistanceSquared = 100;
        SetView(ProjectionCentral, 40, 20);
        const Extended l = Deg(40), b = Deg(20);
        ray = {-cosl(b) * cosl(l), -cosl(b) * sinl(l), -sinl(b)};
        right = {-sinl(l), cosl(l), 0};
        up = {-cosl(l) * sinl(b), -sinl(l) * sinl(b), cosl(b)};
    }
    // The point reached from base by going along the ray, to the right and up. Negative steps
    // along the ray lead towards the eye and, from the eye, behind it.
    static Vector3 At(Extended alongRay, Extended alongRight, Extended alongUp, const Vector3& base) {
        return {base.x + alongRay * ray.x + alongRight * right.x + alongUp * up.x,
                base.y + alongRay * ray.y + alongRight * right.y + alongUp * up.y,
                base.z + alongRay * ray.z + alongRight * right.z + alongUp * up.z};
    }
    // Static because At is static; SetUp fills them again for each test.
    static inline Vector3 ray, right, up;
};

TEST_F(CentralProjectionTest, EyeSitsOneDistanceBeforeThePrincipalPoint) {
    const Vector3 h = view().PrincipalPoint;
    // Ten units back along the ray from the principal point, which is the distance set in the
    // fixture.
    ExpectVector(view().ProjectionCentre, At(-10, 0, 0, h), 1e-5L);
    ExpectVector(view().ViewDirection, ray, 1e-6L);
    EXPECT_EQ(view().PrincipalDistanceSquared, 100);
}

TEST_F(CentralProjectionTest, PrincipalRayLandsOnPrincipalPoint) {
    const Vector3 h = view().PrincipalPoint;
    // The steps start at -5, halfway to the eye; -10 would be the eye itself, which has no image.
    for (Extended k : {-5.0L, 0.0L, 7.0L, 100.0L}) {
        SCOPED_TRACE(static_cast<double>(k));
        ExpectImage(Image(At(k, 0, 0, h)), 0, 0, 1e-9L);
        EXPECT_EQ(model().ErrorCode, 0);
    }
}

// A pinhole camera of focal distance d: the plane through H across the ray keeps
// its size, a plane one distance farther appears at half size.
TEST_F(CentralProjectionTest, ScaleFollowsTheDistanceFromTheEye) {
    const Vector3 h = view().PrincipalPoint;
    // The factor is 10 / (10 + k) for a step k along the ray: 1 at k = 0, 10 / 20 = 0.5 at k = 10
    // and 10 / 5 = 2 at k = -5.
    ExpectImage(Image(At(0, 3, -2, h)), 3, -2, 1e-5L);
    ExpectImage(Image(At(10, 3, -2, h)), 1.5L, -1, 1e-5L);
    ExpectImage(Image(At(-5, 3, -2, h)), 6, -4, 1e-5L);
}

TEST_F(CentralProjectionTest, PointsWithoutImageSetErrorCode50) {
    const Vector3 c = view().ProjectionCentre;
    // Two points behind the eye, one level with it at depth 0, where the division would fail, and
    // the eye itself.
    const Vector3 noImage[] = {At(-1, 0, 0, c), At(-3, 2, 1, c), At(0, 1, 0, c), c};
    for (const Vector3& p : noImage) {
        Vector2 image{7, 8};
        ProjectPoint(p, image);
        EXPECT_EQ(model().ErrorCode, 50);
        EXPECT_EQ(image.x, 7);
        EXPECT_EQ(image.y, 8);
    }
    // A point that has an image sets the code back to 0, so one failure does not stick to the
    // points after it.
    Image(view().PrincipalPoint);
    EXPECT_EQ(model().ErrorCode, 0);
}

TEST_F(CentralProjectionTest, WithoutKeptSettingsTheModelGivesCentreAndDistance) {
    Objektdaten* object = test::NewTestObject();
    test::AddTestPoint(object, {0, 0, 0});
    test::AddTestPoint(object, {2, 4, 4});
    // The points were added directly, so the object's bounds are brought up to date before the
    // setup derives centre and distance from the model.
    UpdateObjectBounds(object);
    view().KeepCentralSettings = 0;
    // Replaces the fixture's own point and distance. The box from (0, 0, 0) to (2, 4, 4) has its
    // centre at (1, 2, 2) and the diagonal sqrt(4 + 16 + 16) = 6; the expected distance is twice
    // that.
    SetUpProjection();
    ExpectVector(view().PrincipalPoint, {1, 2, 2}, 1e-12L);
    EXPECT_NEAR(static_cast<double>(view().PrincipalDistance), 12, 1e-12);
    EXPECT_NEAR(static_cast<double>(view().PrincipalDistanceSquared), 144, 1e-10);
}

// The default oblique settings: the cabinet projection (x at 135 degrees to y,
// shortened to 0.5) and the horizontal oblique one (y at 120 degrees to z, z
// shortened to 0.5). The angles follow from those settings as the view dialogs
// derive them.
TEST_F(ProjectionTest, ObliqueProjectionsDrawTheShortenedAxis) {
    // The image of the x axis is (a, -b), about (-0.353553, -0.353553): down to the left with
    // length 0.5.
    const Extended a = cosl(Deg(135)) * 0.5L, b = sinl(Deg(135)) * 0.5L;
    // The ray from (1, 0, 0) to its image in the plane x = 0 runs along (-1, a, -b). Its longitude
    // is -atan(a), about 19.47 degrees, and its latitude atan(b / sqrt(a² + 1)), about 18.43
    // degrees.
    SetView(ProjectionFrontalOblique, -atanl(a) * 180 / Pi, atanl(b / sqrtl(a * a + 1)) * 180 / Pi);
    EXPECT_EQ(view().PrincipalDistanceSquared, 0);
    ExpectImage(Image({1, 0, 0}), a, -b, 1e-5L);
    ExpectImage(Image({0, 1, 0}), 1, 0, 1e-12L);
    ExpectImage(Image({0, 0, 1}), 0, 1, 1e-12L);
    ExpectImage(Image({1, 2, 3}), a + 2, 3 - b, 1e-5L);

    // Longitude 30 turns the plan, whose x and y axes keep their true lengths. A height is drawn
    // with length 1 / tan B, so the latitude atan(2) gives 0.5.
    SetView(ProjectionHorizontalOblique, 120 - 90, atanl(1 / 0.5L) * 180 / Pi);
    ExpectImage(Image({0, 0, 1}), 0, 0.5L, 1e-5L);
    ExpectImage(Image({0, 1, 0}), 0.866025L, -0.5L, 1e-12L);
    ExpectImage(Image({1, 0, 0}), -0.5L, -0.866025L, 1e-12L);
}

// A latitude a hair off ±90 rounds its cosine to 0: the view looks straight
// down or up instead of dividing by zero.
TEST_F(ProjectionTest, LatitudeNearVerticalLooksStraightDownOrUp) {
    struct Case {
        Extended latitude;
        Extended directionZ;
    };
    // 0.00001 degrees is about 1.7e-7 in radians, which vanishes in six decimals. The direction's
    // z is minus the sine of the latitude, so 270 gives 1 just as -90 does.
    const Case cases[] = {{90, -1}, {90.00001L, -1}, {89.99999L, -1}, {-90.00002L, 1}, {270, 1}, {-90, 1}};
    for (const Case& c : cases) {
        for (int type : {ProjectionAxonometric, ProjectionFrontalOblique, ProjectionCentral}) {
            SCOPED_TRACE(testing::Message() << static_cast<double>(c.latitude) << " type " << type);
            SetView(type, 20, c.latitude);
            // Tolerance 0: x and y have to vanish completely, with no small remainder from the
            // cosine.
            ExpectVector(view().ViewDirection, {0, 0, c.directionZ}, 0);
            EXPECT_TRUE(std::isfinite(static_cast<double>(view().ProjectionCentre.z)));
            const Vector2 image = Image({1, 2, 3});
            EXPECT_TRUE(std::isfinite(static_cast<double>(image.x)) && std::isfinite(static_cast<double>(image.y)));
        }
    }
}

// A two-point segment, a hidden point and a triangular face in the front view. The segment's
// images are (2, 3) and (0, 5), the triangle's (0, 0), (4, 0) and (0, 2), so the expected extents
// can be read off directly.
class ProjectAllTest : public ProjectionTest {
protected:
    void SetUp() override {
        ProjectionTest::SetUp();
        using test::AddTestPoint;
        segment = test::NewTestObject();
        AddTestPoint(segment, {1, 2, 3});
        AddTestPoint(segment, {-1, 0, 5});
        test::AddTestEdge(segment, segment->firstPoint, segment->lastPoint);
        hidden = test::NewTestObject();
        hidden->visible = 0;
        // Far outside the others, so that it would stretch the extents if it were projected; the
        // preset image (9, 9) shows whether it was overwritten.
        AddTestPoint(hidden, {100, 100, 100})->projected = {9, 9};
        triangle = test::NewTestObject();
        face = test::AddRingFace(triangle, {{0, 0, 0}, {0, 4, 0}, {0, 0, 2}});
        SetView(ProjectionAxonometric, 0, 0);  // front view: (x, y, z) -> (y, z)
    }
    Objektdaten* segment = nullptr;
    Objektdaten* hidden = nullptr;
    Objektdaten* triangle = nullptr;
    FaceNode* face = nullptr;
};

TEST_F(ProjectAllTest, ImagesExtentsAndFaceBoxes) {
    ProjectAllObjects();
    EXPECT_EQ(model().ErrorCode, 0);
    ExpectImage(segment->firstPoint->projected, 2, 3, 0);
    ExpectImage(segment->lastPoint->projected, 0, 5, 0);
    ExpectImage(hidden->firstPoint->projected, 9, 9, 0);  // a hidden object is not projected
    // The largest x comes from the triangle and the largest y from the segment, so the extents
    // have to gather points across objects. The face box below covers its own corners and ends at
    // y = 2.
    EXPECT_EQ(view().ImageMinX, 0);
    EXPECT_EQ(view().ImageMaxX, 4);
    EXPECT_EQ(view().ImageMinY, 0);
    EXPECT_EQ(view().ImageMaxY, 5);
    EXPECT_EQ(face->imageMinX, 0);
    EXPECT_EQ(face->imageMaxX, 4);
    EXPECT_EQ(face->imageMinY, 0);
    EXPECT_EQ(face->imageMaxY, 2);
}

// A wire frame's pass leaves the face boxes owed; the first reader stores
// them as the full pass would have.
TEST_F(ProjectAllTest, OwedFaceBoxesAreStoredWhenFirstAskedFor) {
    // A value that no image has, so an untouched box can be told from a stored one.
    face->imageMinX = face->imageMaxX = face->imageMinY = face->imageMaxY = 7;
    ProjectAllObjects(FaceBoxes::Owed);
    EXPECT_EQ(model().ErrorCode, 0);
    ExpectImage(triangle->lastPoint->projected, 0, 2, 0);
    // The extents are not put off with the boxes: they are complete right after the pass.
    EXPECT_EQ(view().ImageMaxX, 4);
    EXPECT_EQ(view().ImageMaxY, 5);
    EXPECT_EQ(face->imageMaxY, 7);
    StoreOwedFaceImageBoxes();
    EXPECT_EQ(face->imageMinX, 0);
    EXPECT_EQ(face->imageMaxX, 4);
    EXPECT_EQ(face->imageMinY, 0);
    EXPECT_EQ(face->imageMaxY, 2);
    // Spoils the box on purpose; a second run that stored it again would bring back 2.
    face->imageMaxY = 7;
    StoreOwedFaceImageBoxes();  // nothing owed any more
    EXPECT_EQ(face->imageMaxY, 7);
}

TEST_F(ProjectAllTest, OneVisibleObjectSetsTheExtentsToItsImages) {
    // With the triangle gone the smallest y is 3, which also shows that the extents do not start
    // from 0.
    triangle->visible = 0;
    ProjectAllObjects();
    EXPECT_EQ(view().ImageMinX, 0);
    EXPECT_EQ(view().ImageMaxX, 2);
    EXPECT_EQ(view().ImageMinY, 3);
    EXPECT_EQ(view().ImageMaxY, 5);
}

TEST_F(ProjectAllTest, AnimationKeepsTheExtents) {
    ViewState& v = view();
    v.KeepAnimationScale = 1;
    // Narrower than the images, which reach 4 and 5, so any widening would show.
    v.ImageMinX = -1, v.ImageMaxX = 1, v.ImageMinY = -2, v.ImageMaxY = 2;
    ProjectAllObjects();
    EXPECT_EQ(v.ImageMinX, -1);
    EXPECT_EQ(v.ImageMaxX, 1);
    EXPECT_EQ(v.ImageMinY, -2);
    EXPECT_EQ(v.ImageMaxY, 2);
    ExpectImage(segment->lastPoint->projected, 0, 5, 0);  // the images are stored all the same
    EXPECT_EQ(face->imageMaxX, 4);
}

TEST_F(ProjectAllTest, TestRunStoresNothing) {
    ViewState& v = view();
    // Points are still tried for errors, but images, extents and face boxes keep their contents:
    // the segment's first image remains at its initial (0, 0) instead of (2, 3).
    v.ProjectionTestOnly = 1;
    v.ImageMinX = -1, v.ImageMaxX = 1, v.ImageMinY = -2, v.ImageMaxY = 2;
    face->imageMaxX = 77;
    ProjectAllObjects();
    EXPECT_EQ(model().ErrorCode, 0);
    ExpectImage(segment->firstPoint->projected, 0, 0, 0);
    EXPECT_EQ(v.ImageMaxX, 1);
    EXPECT_EQ(face->imageMaxX, 77);
}

TEST_F(ProjectAllTest, StopsAtTheFirstPointWithoutImage) {
    ViewState& v = view();
    // Kept settings again go in before SetView, which derives the eye from them.
    v.KeepCentralSettings = 1;
    v.PrincipalPoint = {0, 0, 0};
    v.PrincipalDistance = 2;
    v.PrincipalDistanceSquared = 4;
    SetView(ProjectionCentral, 0, 0);  // the eye at (2, 0, 0), looking along -x
    segment->lastPoint->position = {3, 0, 0};  // behind the eye
    // An old text has to disappear even though the pass ends with an error code.
    model().ErrorText = "old";
    ProjectAllObjects();
    EXPECT_EQ(model().ErrorCode, 50);
    EXPECT_EQ(model().ErrorText, "");
    ExpectImage(segment->firstPoint->projected, 4, 6, 1e-12L);  // depth 1 from the eye: twice the size
    // The failing point and those after it keep their initial zeros, and the face box is not
    // reached either.
    ExpectImage(segment->lastPoint->projected, 0, 0, 0);
    ExpectImage(triangle->firstPoint->projected, 0, 0, 0);
    EXPECT_EQ(face->imageMaxX, 0);
}

TEST_F(ProjectAllTest, ProjectObjectStoresImagesOnly) {
    // Smaller than the triangle's largest image x of 4, so the extents would change if
    // ProjectObject touched them.
    view().ImageMaxX = 1;
    ProjectObject(triangle);
    // At counts from one here: the second corner (0, 4, 0) has the image (4, 0).
    ExpectImage(At(2, triangle->firstPoint, triangle->lastPoint)->projected, 4, 0, 0);
    EXPECT_EQ(view().ImageMaxX, 1);
    EXPECT_EQ(face->imageMaxX, 0);
}

}  // namespace
}  // namespace kiv
