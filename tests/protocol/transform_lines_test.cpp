// Transformation lines: each code on known points against independently coded
// maps, the parsing of a line, and the follow-up on whole objects (face planes,
// inside point, convexity, removed faces).

#include "protocol/transform_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "prism_fixture.h"

namespace kiv {
namespace {

using Matrix = std::array<std::array<Extended, 3>, 3>;

// The result starts zeroed because the innermost loop adds into it. Apply works on column vectors,
// so in Multiply(a, b) the map b acts first and a second.
Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
    return c;
}

// The point is a column to the right of the matrix: each row of m gives one coordinate of the
// result.
Vector3 Apply(const Matrix& m, const Vector3& p) {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z, m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z};
}

// The textbook turns about the coordinate axes, angles in degrees.
Matrix AxisTurn(int axis, Extended degrees) {
    const Extended c = cosl(degrees * Pi / 180), s = sinl(degrees * Pi / 180);
    if (axis == 0) return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
    if (axis == 1) return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
    // Any axis other than 0 and 1 gives the turn about z.
    return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}

// Rodrigues' formula: p turned by degrees about the line through a along b - a.
Vector3 Rodrigues(const Vector3& p, const Vector3& a, const Vector3& b, Extended degrees) {
    // The points a and b must differ, because the direction is divided by its length below.
    Vector3 k{b.x - a.x, b.y - a.y, b.z - a.z};
    const Extended len = sqrtl(k.x * k.x + k.y * k.y + k.z * k.z);
    k = {k.x / len, k.y / len, k.z / len};
    const Vector3 v{p.x - a.x, p.y - a.y, p.z - a.z};
    const Extended c = cosl(degrees * Pi / 180), s = sinl(degrees * Pi / 180);
    const Vector3 kxv{k.y * v.z - k.z * v.y, k.z * v.x - k.x * v.z, k.x * v.y - k.y * v.x};
    const Extended kv = k.x * v.x + k.y * v.y + k.z * v.z;
    // The turned vector is v·c + (k×v)·s + k·(k·v)·(1 - c), taken relative to a, so a is added
    // back. For p = (1, 0, 0) turned 90 degrees about z through the origin, k×v is (0, 1, 0) and
    // k·v is 0, which gives (0, 1, 0).
    return {a.x + v.x * c + kxv.x * s + k.x * kv * (1 - c), a.y + v.y * c + kxv.y * s + k.y * kv * (1 - c),
            a.z + v.z * c + kxv.z * s + k.z * kv * (1 - c)};
}

// TransformPoint changes its arguments in place and uses whichever transform was stored last. The
// point comes in by value, so the caller's copy stays as it was and can serve again.
Vector3 Transformed(Vector3 p) {
    TransformPoint(p.x, p.y, p.z);
    return p;
}

// The check is an EXPECT because ASSERT macros need a function returning void. If a line is
// refused, the test goes on with the transform that was current before, so later mismatches may
// only follow from the first failure.
Vector3 ParsedAndTransformed(const std::string& line, int count, const Vector3& p) {
    EXPECT_TRUE(ParseTransformationLine(line, count)) << line << ": " << model().ErrorText;
    return Transformed(p);
}

// The expected value snapped as the transformation snaps its results.
void ExpectNearPoint(const Vector3& actual, const Vector3& expected, Extended tolerance = 1e-15L) {
    const Extended e[3] = {expected.x, expected.y, expected.z};
    const Extended a[3] = {actual.x, actual.y, actual.z};
    for (int i = 0; i < 3; ++i) {
        // An expected coordinate smaller than Epsilon has to come out as exactly 0, not merely
        // close to it. The others are compared as doubles within the tolerance.
        if (fabsl(e[i]) < Epsilon)
            EXPECT_EQ(a[i], 0) << "coordinate " << i;
        else
            EXPECT_NEAR(static_cast<double>(a[i]), static_cast<double>(e[i]), static_cast<double>(tolerance))
                << "coordinate " << i;
    }
}

// No tolerance at all: for results that are representable exactly or that are snapped to 0.
void ExpectExactPoint(const Vector3& actual, const Vector3& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

class TransformPointTest : public test::ModelTest {};

TEST_F(TransformPointTest, DTurnsAboutXThenYThenZ) {
    const Vector3 points[] = {{1, 2, 3}, {-0.5L, 0.7L, 2.2L}, {4, -3, 0.25L}};
    const std::array<Extended, 3> angles[] = {{30, 45, 60}, {-20, 110, 75}, {123, -47, 200}, {0, 0, 37}};
    for (const auto& [u, v, w] : angles) {
        // The rightmost factor acts first, so this is the x turn by u, then the y turn by v, then
        // the z turn by w. Another order would give other points as soon as two of the angles are
        // not 0.
        const Matrix m = Multiply(AxisTurn(2, w), Multiply(AxisTurn(1, v), AxisTurn(0, u)));
        // std::to_string writes six decimals, which loses nothing here because the angles are
        // whole numbers.
        const std::string line = "  D(" + std::to_string(u) + "," + std::to_string(v) + "," +
                                 std::to_string(w) + ")";
        for (const Vector3& p : points) {
            SCOPED_TRACE(line);
            ExpectNearPoint(ParsedAndTransformed(line, 3, p), Apply(m, p), 1e-14L);
        }
    }
}

TEST_F(TransformPointTest, RightAnglesGiveExactZerosAndOnes) {
    // An ordinary cosine of 90 degrees computed through Pi leaves a tiny remainder, so the exact
    // comparison holds only if right angles are treated precisely or the result is snapped.
    ExpectExactPoint(ParsedAndTransformed("  D(90,0,0)", 3, {0, 1, 0}), {0, 0, 1});
    ExpectExactPoint(ParsedAndTransformed("  D(0,0,90)", 3, {1, 0, 0}), {0, 1, 0});
    // The x turn first gives (0, 0, 1), the y turn then (1, 0, 0).
    ExpectExactPoint(ParsedAndTransformed("  D(90,90,0)", 3, {0, 1, 0}), {1, 0, 0});
    // (1, 2, 3) -> (1, -2, -3) about x -> (3, -2, 1) about y -> (-2, -3, 1) about z.
    ExpectExactPoint(ParsedAndTransformed("  D(180,-90,270)", 3, {1, 2, 3}), {-2, -3, 1});
    // These are the values left by the line just parsed, with angles 180, -90 and 270. Checking
    // the sines and cosines themselves shows that they are exact before any point is snapped.
    const transform& t = transformLines().CurrentTransform;
    EXPECT_EQ(t.cosU, -1);
    EXPECT_EQ(t.sinU, 0);
    EXPECT_EQ(t.cosV, 0);
    EXPECT_EQ(t.sinV, -1);
    EXPECT_EQ(t.cosW, 0);
    EXPECT_EQ(t.sinW, -1);
}

TEST_F(TransformPointTest, DgAgreesWithRodrigues) {
    struct Case {
        Extended angle;
        Vector3 a, b;
    };
    const Case cases[] = {{37, {1, 2, 3}, {4, -1, 5}}, {-130, {0, 0, 0}, {1, 1, 1}}, {250, {2, 0, -1}, {2, 3, -1}}};
    const Vector3 points[] = {{1, 0, 0}, {-2, 5, 1.5L}, {0.3L, -0.4L, 7}};
    for (const Case& c : cases) {
        // StoreTransform takes the numbers directly, without the parser, in the order of a DG
        // line: the angle, then the first axis point, then the second.
        StoreTransform("DG", {c.angle, c.a.x, c.a.y, c.a.z, c.b.x, c.b.y, c.b.z});
        for (const Vector3& p : points) ExpectNearPoint(Transformed(p), Rodrigues(p, c.a, c.b, c.angle), 1e-13L);
    }
    ExpectNearPoint(ParsedAndTransformed("  DG(90,0,0,0,0,0,1)", 7, {1, 0, 0}), {0, 1, 0});
}

TEST_F(TransformPointTest, MirrorInPlane) {
    ExpectExactPoint(ParsedAndTransformed("  SP(0,0,1,0)", 4, {1, 2, 3}), {1, 2, -3});
    // p - 2·(n·p - d)/|n|²·n for the plane x + 2y - 2z = 3.
    const Vector3 p{4, -1, 2.5L};
    // The normal (1, 2, -2) has squared length 9 and is not normalised. For p = (4, -1, 2.5) the
    // bracket is 4 - 2 - 5 - 3 = -6, so k = -12/9 = -4/3 and the image is (16/3, 5/3, -1/6).
    const Extended k = 2 * (p.x + 2 * p.y - 2 * p.z - 3) / 9;
    ExpectNearPoint(ParsedAndTransformed("  SP(1,2,-2,3)", 4, p), {p.x - k, p.y - 2 * k, p.z + 2 * k});
    // Twice is the identity.
    const Vector3 q{0.7L, -3.1L, 5.9L};
    // The mirror parsed above is still the current transform, so both calls use it.
    ExpectNearPoint(Transformed(Transformed(q)), q);
}

TEST_F(TransformPointTest, CodesOnKnownPoints) {
    struct Case {
        const char* line;
        int count;
        Vector3 in, out;
    };
    // The shears shift in proportion to the remaining coordinate: SYZ(2,-1,4) at x = 2 goes half
    // way, so y grows by 1 and z falls by 0.5. SZ scales x and y at one height only, and z =
    // 1.000001 still counts as height 1. M is read row by row: 1 - 2 + 6 = 5, -1 + 8 = 7, 5 - 6 =
    // -1. A shift of 0.000004 from 0 snaps back to 0, while the unknown codes t and Q leave even
    // 0.000001 untouched.
    const Case cases[] = {
        {"  T(1,-2,0.5)", 3, {1, 1, 1}, {2, -1, 1.5L}},
        {"  S(2,3,-4)", 3, {1, 1, 1}, {2, 3, -4}},
        {"  Z(2,1,1,1)", 4, {2, 1, 1}, {3, 1, 1}},
        {"  Z(-1,0,0,0)", 4, {1, -2, 3}, {-1, 2, -3}},
        {"  SXY(1,0,2)", 3, {0, 0, 2}, {1, 0, 2}},
        {"  SXY(1,0,2)", 3, {5, 5, 0}, {5, 5, 0}},
        {"  SYZ(2,-1,4)", 3, {2, 1, 1}, {2, 2, 0.5L}},
        {"  SXZ(3,1,2)", 3, {1, 4, 1}, {7, 4, 3}},
        {"  SZ(2,2,1)", 3, {1, 0.5L, 1}, {2, 1, 1}},
        {"  SZ(2,2,1)", 3, {1, 0.5L, 0}, {1, 0.5L, 0}},
        {"  SZ(2,3,1)", 3, {1, 1, 1.000001L}, {2, 3, 1.000001L}},
        {"  M(1,2,3,0,1,4,5,6,0)", 9, {1, -1, 2}, {5, 7, -1}},
        {"  T(0.000004,0,0)", 3, {0, 1, 2}, {0, 1, 2}},
        {"  T(-1.000004,0,0)", 3, {1, 0, 0}, {0, 0, 0}},
        {"  t(1,1,1)", 3, {1, 2, 3}, {1, 2, 3}},  // the code is taken as written
        {"  Q(1,1,1)", 3, {0.000001L, 2, 3}, {0.000001L, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ExpectExactPoint(ParsedAndTransformed(c.line, c.count, c.in), c.out);
    }
    // Just beyond the snapping tolerance a coordinate stays.
    EXPECT_EQ(ParsedAndTransformed("  T(0.00002,0,0)", 3, {0, 0, 0}).x, 0.00002L);
}

class ParseTransformTest : public test::ModelTest {};

TEST_F(ParseTransformTest, FieldsOfEachCode) {
    // Spaces around the code, the brackets and the numbers are accepted. The second argument is
    // how many numbers the line must hold.
    ASSERT_TRUE(ParseTransformationLine("  DG ( 30, 1,2,3, 4,5,6 ) ", 7));
    // A reference, not a copy: the checks further down read through it what each later line has
    // stored.
    const transform& t = transformLines().CurrentTransform;
    EXPECT_EQ(t.code, "DG");
    EXPECT_EQ(t.p1, 30);
    ExpectExactPoint(t.axisA, {1, 2, 3});
    ExpectExactPoint(t.axisB, {4, 5, 6});

    ASSERT_TRUE(ParseTransformationLine("  SP(1,2,3,4)", 4));
    // The fourth number is kept both as p4 and as the distance d of the plane.
    EXPECT_EQ(t.p4, 4);
    ExpectExactPoint(t.plane.normal, {1, 2, 3});
    EXPECT_EQ(t.plane.d, 4);

    ASSERT_TRUE(ParseTransformationLine("  M(1,2,3,4,5,6,7,8,9)", 9));
    // The nine numbers stay in the order of the line, which is row by row.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(t.matrix[i], i + 1);

    // Each number may be a formula: 2*3 is stored as 6 and sqrt(4) as 2.
    ASSERT_TRUE(ParseTransformationLine("  T(2*3,sqrt(4),-1)", 3));
    EXPECT_EQ(t.code, "T");
    EXPECT_EQ(t.p1, 6);
    EXPECT_EQ(t.p2, 2);
    EXPECT_EQ(t.p3, -1);
    // The SP and M lines before had 4 as their fourth number, so 0 shows that a shorter line does
    // not inherit old values.
    EXPECT_EQ(t.p4, 0);
}

TEST_F(ParseTransformTest, FailureKeepsTheLastTransform) {
    ASSERT_TRUE(ParseTransformationLine("  T(1,2,3)", 3));
    // Two numbers where three are required. The T line must survive complete, which its code and
    // its third number show below.
    EXPECT_FALSE(ParseTransformationLine("  S(1,2)", 3));
    EXPECT_FALSE(model().ErrorText.empty());
    EXPECT_EQ(transformLines().CurrentTransform.code, "T");
    EXPECT_EQ(transformLines().CurrentTransform.p3, 3);
    ASSERT_TRUE(ParseTransformationLine("  S(1,2,4)", 3));
    // A line that parses clears the message left by the refused one.
    EXPECT_TRUE(model().ErrorText.empty());
}

TEST_F(ParseTransformTest, ZeroShearHeightAndPointAxisAreRefused) {
    struct Case {
        const char* line;
        int count;
        std::string message;
    };
    prefs().CurrentLanguage = 0;
    // The three shears divide by their height, so 0 is refused. The two axis points of the DG line
    // differ by 0.000001 and already count as one point: the check works with a tolerance, not
    // with equality.
    const Case cases[] = {
        {"  SXY(1,1,0)", 3, MessageText(216)},
        {"  SYZ(1,1,0)", 3, MessageText(204)},
        {"  SXZ(1,1,0)", 3, MessageText(205)},
        {"  DG(30,1,1,1,1,1,1.000001)", 7, "rotation axis not ok."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A good line before each case gives the last check something to compare with: the code
        // must still be T after the refusal.
        ASSERT_TRUE(ParseTransformationLine("  T(1,2,3)", 3));
        EXPECT_FALSE(ParseTransformationLine(c.line, c.count));
        EXPECT_EQ(model().ErrorText, c.message);
        EXPECT_EQ(transformLines().CurrentTransform.code, "T");
    }
    prefs().CurrentLanguage = 1;
    EXPECT_FALSE(ParseTransformationLine("  DG(30,0,0,0,0,0,0)", 7));
    EXPECT_EQ(model().ErrorText, "Drehachse nicht ok.");
}

// ---------------------------------------------------------------- whole objects

class TransformObjectTest : public test::PrismTest {
protected:
    // A convex unit cube whose planes face outwards, with its inside point.
    Objektdaten* ConvexCube() {
        Objektdaten* o = BuildCube().object;
        // The flag and the centre are set by hand, since the tests depend on the branch for convex
        // solids and on a known inside point.
        o->convex = 1;
        o->insidePoint = {0.5L, 0.5L, 0.5L};
        return o;
    }

    // For a convex object: every face's normal points away from the inside point.
    static void ExpectOutwardFromInside(const Objektdaten* o) {
        ExpectPlanesHoldFaces(o);
        for (const FaceNode* f : Walk(o->firstFace, o->lastFace)) {
            Vector3 out;
            // out runs from the inside point to a point of the face. For an outward normal the dot
            // product is positive, and the margin also rejects a face that passes through the
            // inside point.
            VecLinComb(FacePoints(f)[0], o->insidePoint, out, 1, -1);
            EXPECT_GT(VecDot(f->plane.normal, out), 1e-3L);
        }
    }

    // The old normals are matched by position in the face list, so the transformation must keep
    // the number and the order of the faces.
    static void ExpectNormalsMapped(const std::vector<Vector3>& before, const Objektdaten* o,
                                    const std::function<Vector3(const Vector3&)>& map) {
        ExpectPlanesHoldFaces(o);
        size_t i = 0;
        for (const FaceNode* f : Walk(o->firstFace, o->lastFace)) ExpectNearPoint(f->plane.normal, map(before[i++]));
    }
};

TEST_F(TransformObjectTest, MirrorAndTurnKeepCubeNormalsOutwards) {
    Objektdaten* o = ConvexCube();
    // x' = 0.5 - x: the cube lands on [-0.5, 0.5] in x.
    ASSERT_TRUE(ApplyTransformationLine("  SP(2,0,0,0.5)", 4, o));
    ExpectNearPoint(o->insidePoint, {0, 0.5L, 0.5L});
    ExpectOutwardFromInside(o);
    // Applying a whole line also renews the bounds, here from the mirrored corners.
    EXPECT_EQ(o->xMin, -0.5L);
    EXPECT_EQ(o->xMax, 0.5L);
    EXPECT_TRUE(o->convex);

    std::vector<Vector3> corners;
    // Positions are copied because the next line moves the points in place. The comparison
    // afterwards relies on the unchanged order of the point list.
    for (const PointNode* p : Walk(o->firstPoint, o->lastPoint)) corners.push_back(p->position);
    const Vector3 inside = o->insidePoint;
    ASSERT_TRUE(ApplyTransformationLine("  DG(40,1,0,0,1,2,3)", 7, o));
    size_t i = 0;
    for (const PointNode* p : Walk(o->firstPoint, o->lastPoint))
        ExpectNearPoint(p->position, Rodrigues(corners[i++], {1, 0, 0}, {1, 2, 3}, 40), 1e-14L);
    ExpectNearPoint(o->insidePoint, Rodrigues(inside, {1, 0, 0}, {1, 2, 3}, 40), 1e-14L);
    ExpectOutwardFromInside(o);
    ExpectConsistent();
}

TEST_F(TransformObjectTest, ObjectStepsLeaveBoundsAlone) {
    Objektdaten* o = ConvexCube();
    // A marker value: after the shift by 5 the true maximum would be 6, so finding 1 again shows
    // that the object step did not touch the bounds.
    o->xMax = 1;
    StoreTransform("T", {5, 0, 0});
    ASSERT_TRUE(ApplyTransformToObject(o));
    EXPECT_EQ(o->firstPoint->position.x, 5);
    EXPECT_EQ(o->insidePoint.x, 5.5L);
    EXPECT_EQ(o->xMax, 1);
}

// The normals of a solid that is not convex follow the direction of each face's
// ring, which a mirror turns round: after a mirror they are turned back, so that
// they keep their side of the solid.
TEST_F(TransformObjectTest, MirrorsTurnRingNormalsOfNonConvexSolids) {
    struct Case {
        const char* line;
        int count;
        std::function<Vector3(const Vector3&)> normalMap;
    };
    // Z(-2) reverses all three axes, so its determinant is negative and it turns the rings round
    // like a mirror. The expected normals are the images of the old directions, without any change
    // of length.
    const Case cases[] = {
        {"  SP(0,1,0,0)", 4, [](const Vector3& n) { return Vector3{n.x, -n.y, n.z}; }},
        {"  Z(-2,0,0,0)", 4, [](const Vector3& n) { return Vector3{-n.x, -n.y, -n.z}; }},
        // A turn keeps the ring direction: the normals simply turn along.
        {"  D(0,0,90)", 3, [](const Vector3& n) { return Vector3{-n.y, n.x, n.z}; }},
        {"  Z(3,1,1,1)", 4, [](const Vector3& n) { return n; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Objektdaten* o = LPrism();
        // Saved before the line is applied, because the normals are overwritten in the object.
        const std::vector<Vector3> before = Normals(o);
        ASSERT_TRUE(ApplyTransformationLine(c.line, c.count, o));
        ExpectNormalsMapped(before, o, c.normalMap);
    }
    ExpectConsistent();
}

TEST_F(TransformObjectTest, MapOrientsClosedNonConvexSolidsOutwards) {
    struct Case {
        const char* line;
        std::function<Vector3(const Vector3&)> back;
    };
    // Both matrices have a negative determinant, -1 and -2, and so reverse the rings. Each back
    // function is the inverse map: from y' = 2y follows y = y'/2, and then x = x' - y'/4.
    const Case cases[] = {
        {"  M(-1,0,0,0,1,0,0,0,1)", [](const Vector3& p) { return Vector3{-p.x, p.y, p.z}; }},
        // x' = x + y/2, y' = 2y, z' = -z.
        {"  M(1,0.5,0,0,2,0,0,0,-1)", [](const Vector3& p) { return Vector3{p.x - p.y / 4, p.y / 2, -p.z}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Objektdaten* o = LPrism();
        ASSERT_TRUE(ApplyTransformationLine(c.line, 9, o));
        EXPECT_TRUE(model().ErrorText.empty()) << model().ErrorText;
        // The inverse lets the check relate the moved solid to the original L shape.
        ExpectLPrismOutward(o, c.back);
        EXPECT_EQ(o->modelled, 1);
        EXPECT_EQ(o->faceCount, 8);
    }
    ExpectConsistent();
}

TEST_F(TransformObjectTest, SingularMapRemovesTheFaces) {
    Objektdaten* o = ConvexCube();
    // The third row is zero, so every point lands on z = 0 and the solid has no volume left. The
    // line still succeeds, but the faces go and the object loses its solid flags.
    ASSERT_TRUE(ApplyTransformationLine("  M(1,0,0,0,1,0,0,0,0)", 9, o));
    EXPECT_EQ(o->faceCount, 0);
    EXPECT_EQ(o->firstFace, nullptr);
    EXPECT_EQ(model().FaceCount, 0);
    EXPECT_EQ(o->convex, 0);
    EXPECT_EQ(o->modelled, 0);
    EXPECT_EQ(o->edgeCount, 12);
    // The edges outlive the faces, so their face pointers must be cleared or they would point to
    // removed nodes.
    for (const EdgeNode* e : Walk(o->firstEdge, o->lastEdge)) {
        EXPECT_EQ(e->face1, nullptr);
        EXPECT_EQ(e->face2, nullptr);
    }
    for (const PointNode* p : Walk(o->firstPoint, o->lastPoint)) EXPECT_EQ(p->position.z, 0);
    EXPECT_EQ(o->zMax, 0);
    ExpectConsistent();
}

TEST_F(TransformObjectTest, LayerScalingMovesOneLayerAndRechecksTheSolid) {
    Objektdaten* o = ConvexCube();
    // Only the points at z = 1 are scaled: the top becomes a 2 by 2 square over the 1 by 1 bottom,
    // a frustum that is still convex.
    ASSERT_TRUE(ApplyTransformationLine("  SZ(2,2,1)", 3, o));
    for (const PointNode* p : Walk(o->firstPoint, o->lastPoint)) {
        // Despite its name this is the side length of the layer the point lies in, 1 at z = 0 and
        // 2 above.
        const Extended bottom = p->position.z == 0 ? 1 : 2;
        EXPECT_TRUE(p->position.x == 0 || p->position.x == bottom);
        EXPECT_TRUE(p->position.y == 0 || p->position.y == bottom);
    }
    EXPECT_EQ(o->convex, 1);
    EXPECT_EQ(o->modelled, 1);
    ExpectOutwardFromInside(o);  // a fresh inside point of the frustum

    // A turned cube's side faces bend when only the top is stretched in x.
    Objektdaten* turned = ConvexCube();
    turned->insidePoint = {0.5L, 0.5L, 0.5L};
    ASSERT_TRUE(ApplyTransformationLine("  D(0,0,30)", 3, turned));
    const Vector3 inside = turned->insidePoint;
    // Below, a side edge runs along (0.87, 0.5), above along (1.73, 0.5). The two are no longer
    // parallel, so their four corners do not lie in one plane.
    ASSERT_TRUE(ApplyTransformationLine("  SZ(2,1,1)", 3, turned));
    EXPECT_EQ(turned->convex, 0);
    EXPECT_EQ(turned->modelled, 0);
    // Without a convex result no new inside point is set, and the one from before the scaling
    // stays.
    ExpectExactPoint(turned->insidePoint, inside);
}

TEST_F(TransformObjectTest, RefusedOrFailedLinesChangeNothing) {
    Objektdaten* o = ConvexCube();
    // A zero shear height, a missing number and an axis through one point. The same cube serves
    // all three, as each refusal must leave it unchanged.
    const char* lines[] = {"  SXY(1,1,0)", "  S(1,2)", "  DG(10,1,2,3,1,2,3)"};
    const int counts[] = {3, 3, 7};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(lines[i]);
        EXPECT_FALSE(ApplyTransformationLine(lines[i], counts[i], o));
        EXPECT_FALSE(model().ErrorText.empty());
        ExpectUnitCube(o);
        ExpectExactPoint(o->insidePoint, {0.5L, 0.5L, 0.5L});
    }
    // A transform stored without parsing is refused by the object step as well.
    StoreTransform("SYZ", {1, 1, 0});
    // Storing alone does not check the height, so the object step has to refuse it before it moves
    // a point.
    EXPECT_FALSE(ApplyTransformToObject(o));
    EXPECT_EQ(model().ErrorText, MessageText(204));
    ExpectUnitCube(o);
}

}  // namespace
}  // namespace kiv
