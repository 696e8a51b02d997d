// The convexity test and the inside point give, bit for bit, what the plain
// walks over every face and point and over every pair of edges give: on
// catalogue solids, on shuffled copies of them (other list orders, other
// winners among equally far pairs), and on random clouds with borderline
// points, duplicates, flat and non-finite cases.

#include "protocol/inner_point.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/intersections.h"
#include "core/list.h"
#include "core/model_state.h"
#include "store_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

// ----- the plain walks, kept here as the reference -----

void Ranges(const Objektdaten* o, PointNode*& p0, PointNode*& p1, EdgeNode*& e0, EdgeNode*& e1, FaceNode*& f0,
            FaceNode*& f1) {
    // A null object selects the store's own lists, so the same walks can judge one object or
    // everything at once. The last node of each range belongs to it, and the walks below must stop
    // there rather than at a null link.
    ModelState& m = model();
    p0 = o ? o->firstPoint : m.PointListHead;
    p1 = o ? o->lastPoint : m.PointListTail;
    e0 = o ? o->firstEdge : m.EdgeListHead;
    e1 = o ? o->lastEdge : m.EdgeListTail;
    f0 = o ? o->firstFace : m.FaceListHead;
    f1 = o ? o->lastFace : m.FaceListTail;
}

// For each face the first point found off its plane fixes a side, and a later point on the other
// side ends the walk with false. Which side comes first is irrelevant, so normals may point
// inwards or outwards.
bool PlainIsConvex(const Objektdaten* object) {
    PointNode *p0, *p1;
    EdgeNode *e0, *e1;
    FaceNode *f0, *f1;
    Ranges(object, p0, p1, e0, e1, f0, f1);
    // Without a face or a point nothing can contradict convexity, so the answer is true.
    if (!f0 || !p0) return true;
    for (const FaceNode* face : Walk(f0, f1)) {
        const Extended length = VecLength(face->plane.normal);
        // Written as a negated comparison so that a NaN length is skipped together with a too
        // short one; a plain "length < ZeroEpsilon" would let NaN through.
        if (!(length >= ZeroEpsilon)) continue;
        Vector3 n;
        // The unit direction makes t a distance in model units. With the stored normal, the
        // tolerance below would stretch or shrink with the normal's length.
        VecScale(face->plane.normal, n, 1 / length);
        int32_t firstSign = 0;
        for (const PointNode* p : Walk(p0, p1)) {
            Extended t = 0;
            Vector3 x;
            int32_t parallel = 0;
            LinePlaneIntersection(p->position, n, face->plane, t, x, parallel);
            // Points within the tolerance of the plane take neither side, so the face's own
            // corners do not fix the sign.
            const int32_t s = (parallel != 0 || fabsl(t) < ZeroEpsilon) ? 0 : SignOf(t);
            if (s == 0) continue;
            if (firstSign == 0) firstSign = s;
            else if (s != firstSign) return false;
        }
    }
    return true;
}

Vector3 EdgeCentre(const EdgeNode* e) {
    Vector3 m;
    VecLinComb(e->startPoint->position, e->endPoint->position, m, 0.5L, 0.5L);
    return m;
}

// Decides whether two edges may compete for the inner point. Flag 2 admits the pair without a look
// at its faces, flag 1 admits it unless the edges share a face, and any other flag rejects it.
bool PlainCandidate(const EdgeNode* a, const EdgeNode* b) {
    Extended s = 0, t = 0;
    Vector3 x;
    int32_t flag = 0;
    LineLineIntersection(a->startPoint->position, a->endPoint->position, b->startPoint->position,
                         b->endPoint->position, s, t, x, flag);
    if (flag == 2) return true;
    if (flag != 1) return false;
    // The null check matters: two edges that both lack a face would otherwise count as sharing
    // one.
    for (const FaceNode* f : {a->face1, a->face2})
        if (f && (f == b->face1 || f == b->face2)) return false;
    return true;
}

// Takes each pair of edges once, in list order, and keeps the point halfway between the two edge
// centres of the farthest admitted pair. If no pair wins, the result stays as constructed.
Vector3 PlainInnerPoint(const Objektdaten* object) {
    PointNode *p0, *p1;
    EdgeNode *e0, *e1;
    FaceNode *f0, *f1;
    Ranges(object, p0, p1, e0, e1, f0, f1);
    Vector3 result;
    if (!e0 || e0 == e1) return result;
    Extended best = 0;
    // The outer loop stops before the last edge so that a->next is still inside the range. The
    // inner loop has to include the last edge, so it tests for the end after using b.
    for (EdgeNode* a = e0; a != e1; a = a->next)
        for (EdgeNode* b = a->next;; b = b->next) {
            if (PlainCandidate(a, b)) {
                const Vector3 ma = EdgeCentre(a), mb = EdgeCentre(b);
                const Extended d = PointDistance(ma, mb);
                // The strict comparison lets the first of several equally far pairs win, which
                // makes list order part of the expected result. A distance of 0 or NaN never wins
                // either.
                if (d > best) {
                    best = d;
                    VecLinComb(ma, mb, result, 0.5L, 0.5L);
                }
            }
            if (b == e1) break;
        }
    return result;
}

// ----- comparing -----

bool SameBits(Extended a, Extended b) {
    // NaNs match each other whatever their payload. For other values == is not enough, because it
    // holds for 0.0 and -0.0; the sign bit tells those apart.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

std::string Text(const Vector3& p) {
    std::string text = "(";
    for (const Extended c : {p.x, p.y, p.z}) {
        char buffer[64];
        // Without a precision argument to_chars writes the shortest text that reads back as the
        // same value, so two coordinates differing in their last bit also differ in the failure
        // message.
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, c);
        text.append(buffer, written.ptr).append(c == p.z ? ")" : ", ");
    }
    return text;
}

// Shared checks for the tests below: each builds geometry in the store, then compares the fast
// routines with the plain walks on one object or, through a null pointer, on all of them together.
class InnerPointEquivalenceTest : public test::StoreTest {
protected:
    // Both routines agree with the plain walks; returns the convexity found.
    static bool ExpectSameAsPlain(const Objektdaten* object) {
        const bool convex = IsConvex(object);
        EXPECT_EQ(convex, PlainIsConvex(object));
        // The start value differs from the untouched result of the plain walk, so a
        // ComputeInnerPoint that returned without writing would show up as a mismatch.
        Vector3 fast{9, 9, 9};
        ComputeInnerPoint(object, fast);
        const Vector3 plain = PlainInnerPoint(object);
        EXPECT_TRUE(SameBits(fast.x, plain.x) && SameBits(fast.y, plain.y) && SameBits(fast.z, plain.z))
            << Text(fast) << " instead of " << Text(plain);
        return convex;
    }

    static void ExpectAllSameAsPlain() {
        for (const Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) ExpectSameAsPlain(o);
        ExpectSameAsPlain(nullptr);
    }

    // A copy of the object's geometry with each list in a shuffled order and
    // some edges turned round.
    static Objektdaten* ShuffledCopy(const Objektdaten* source, std::mt19937_64& random) {
        // The source is gathered into vectors and shuffled before the new object is made. The copy
        // joins the same store, so a later check with a null object sees source and copies
        // together.
        std::vector<const PointNode*> points;
        std::vector<const FaceNode*> faces;
        std::vector<const EdgeNode*> edges;
        for (const PointNode* p : Walk(source->firstPoint, source->lastPoint)) points.push_back(p);
        for (const FaceNode* f : Walk(source->firstFace, source->lastFace)) faces.push_back(f);
        for (const EdgeNode* e : Walk(source->firstEdge, source->lastEdge)) edges.push_back(e);
        std::shuffle(points.begin(), points.end(), random);
        std::shuffle(faces.begin(), faces.end(), random);
        std::shuffle(edges.begin(), edges.end(), random);
        Objektdaten* copy = NewObject();
        std::map<const PointNode*, PointNode*> pointCopy;
        // Null maps to null, so an edge with a missing face keeps it missing in the copy.
        std::map<const FaceNode*, FaceNode*> faceCopy{{nullptr, nullptr}};
        for (const PointNode* p : points) pointCopy[p] = AddPoint(copy, p->position.x, p->position.y, p->position.z);
        for (const FaceNode* f : faces) faceCopy[f] = AddFace(copy, f->plane.normal, f->plane.d);
        std::bernoulli_distribution turn(0.3);
        for (const EdgeNode* e : edges) {
            PointNode* a = pointCopy[e->startPoint];
            PointNode* b = pointCopy[e->endPoint];
            // Swapping the ends reverses the line handed to the intersection routine while the
            // edge stays in the same place.
            if (turn(random)) std::swap(a, b);
            AddEdge(copy, a, b, faceCopy[e->face1], faceCopy[e->face2]);
        }
        return copy;
    }
};

TEST_F(InnerPointEquivalenceTest, CatalogueSolidsAndShuffledCopies) {
    const std::vector<std::vector<std::string>> protocols = {
        {"KUGEL16 rot,1,Projekt"},
        {"KUGEL8 rot,1,Projekt"},
        {"KUGEL24 rot,1,Projekt", "  D(10,20,30)"},
        {"W rot,1,Projekt"},
        {"EW rot,1,Projekt", "  S(2,1,1)"},
        {"PR6G2 blau,1,Projekt"},
        {"PR7G1 rot,1,Projekt", "  D(0,0,30)"},
        {"PR12G1 rot,1,Projekt"},
        {"PY6G0 rot,1,Projekt"},
        {"TETRAEDER rot,1,Projekt"},
        {"DODEKAEDER rot,1,Projekt"},
        {"IKOSAEDER rot,1,Projekt"},
        {"HKU16G1 gelb,1,Projekt"},
        {"WALMY rot,1,Projekt"},
        {"HY rot,1,Projekt", "  D(0,45,0)"},
        {"STUFE rot,1,Projekt"},
        {"TORUS rot,1,Projekt", "  DEF(1,16,3,360,12)"},
        {"TORUS rot,1,Projekt", "  DEF(1,12,3,270,5)", "  D(10,20,30)"},
        {"DREHFLAECHE blau,1,Projekt", "  DEF(sin(t),0,cos(t),0,180,10,-24)"},
        {"DREHFLAECHE gelb,1,Projekt", "  DEF(2+sin(t),0,t/60,0,360,12,10)"},
    };
    // A fixed seed repeats the same shuffles on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937_64 random(7);
    int convex = 0, notConvex = 0;
    for (const auto& protocol : protocols) {
        SCOPED_TRACE(protocol.back());
        InitialiseAll();
        ASSERT_TRUE(test::RunProtocolLines(protocol)) << model().ErrorText;
        const Objektdaten* built = model().ObjectListTail;
        ASSERT_NE(built, nullptr);
        (ExpectSameAsPlain(built) ? convex : notConvex) += 1;
        for (int copy = 0; copy < 3; ++copy) ExpectSameAsPlain(ShuffledCopy(built, random));
        ExpectSameAsPlain(nullptr);  // all of them together
    }
    // Both outcomes must occur, otherwise agreement on convexity could come from a routine that
    // gives one constant answer.
    EXPECT_GT(convex, 0);
    EXPECT_GT(notConvex, 0);
}

TEST_F(InnerPointEquivalenceTest, SymmetricSolidsWithManyEquallyFarPairs) {
    // Axis-parallel boxes and regular prisms: many pairs share the largest
    // distance exactly, so the first of them in list order must win.
    std::mt19937_64 random(11);
    std::vector<std::vector<Vector2>> polygons = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                                                  {{0, 0}, {2, 0}, {2, 2}, {0, 2}}};
    for (int n : {3, 6, 8, 12}) {
        std::vector<Vector2> polygon;
        // Corners lie on the unit circle, counter-clockwise from (1, 0); for n = 6, k = 1 gives
        // about (0.5, 0.866).
        for (int k = 0; k < n; ++k) polygon.push_back({cosl(2 * Pi * k / n), sinl(2 * Pi * k / n)});
        polygons.push_back(polygon);
    }
    for (const auto& polygon : polygons) {
        InitialiseAll();
        Objektdaten* prism = BuildPrism(polygon, -1, 1);
        ExpectSameAsPlain(prism);
        for (int copy = 0; copy < 6; ++copy) ExpectSameAsPlain(ShuffledCopy(prism, random));
    }
    InitialiseAll();
    Objektdaten* cube = BuildCube().object;
    for (int copy = 0; copy < 10; ++copy) ExpectSameAsPlain(ShuffledCopy(cube, random));
    // A ball and a vase of revolution, with poles on the axis.
    InitialiseAll();
    std::vector<Vector2> ball;
    // The poles are set to exactly 0 because sinl(Pi) leaves a tiny remainder, which would put the
    // last point beside the axis instead of on it.
    for (int k = 0; k <= 8; ++k) ball.push_back({k == 0 || k == 8 ? 0 : sinl(Pi * k / 8), cosl(Pi * k / 8)});
    Objektdaten* sphere = BuildRevolution(ball, 12);
    Objektdaten* vase = BuildRevolution({{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}}, 10);
    // Runs before the shuffled copies are made, so the null check here covers just the ball and
    // the vase.
    ExpectAllSameAsPlain();
    for (Objektdaten* o : {sphere, vase}) ExpectSameAsPlain(ShuffledCopy(o, random));
}

TEST_F(InnerPointEquivalenceTest, FinerSurfacesWhoseBoxesTheSearchesSplit) {
    const std::vector<std::vector<std::string>> protocols = {
        {"KUGEL40 rot,1,Projekt"},
        {"KUGEL24 rot,1,Projekt", "  D(0,0,17)", "  S(3,1,0.5)"},
        {"TORUS rot,1,Projekt", "  DEF(1,32,3,360,24)"},
        {"DREHFLAECHE blau,1,Projekt", "  DEF(sin(t),0,cos(t),0,180,24,-48)"},
        {"DREHFLAECHE gelb,1,Projekt", "  DEF(2+sin(t),0,t/60,0,360,30,36)"},
    };
    for (const auto& protocol : protocols) {
        SCOPED_TRACE(protocol.back());
        InitialiseAll();
        ASSERT_TRUE(test::RunProtocolLines(protocol)) << model().ErrorText;
        ExpectSameAsPlain(model().ObjectListTail);
    }
}

TEST_F(InnerPointEquivalenceTest, FlatLShapedAndNearlyFlatSolids) {
    const std::vector<Vector2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The corner at (1, 1) points inwards: the wall in the plane x = 1 has points at x = 0 on one
    // side and at x = 2 on the other.
    const std::vector<Vector2> lShape = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // All solids stay in one store, so the final null check treats them as a single large point,
    // edge and face set.
    std::vector<Objektdaten*> made;
    InitialiseAll();
    made.push_back(BuildPrism(lShape, 0, 1));
    made.push_back(BuildPrism(lShape, 0, 1e-3L));
    // Slabs thinner than, as thin as and thicker than the tolerance.
    for (const Extended height : {0.0L, 1e-7L, 0.99e-6L, 1e-6L, 1.01e-6L, 3e-6L}) made.push_back(BuildPrism(square, 0, height));
    made.push_back(BuildPrism(lShape, 5, 5 + 2e-6L));
    made.push_back(BuildSquare());
    made.push_back(BuildSegment());
    for (const Objektdaten* o : made) ExpectSameAsPlain(o);
    ExpectSameAsPlain(nullptr);
}

TEST_F(InnerPointEquivalenceTest, BoxesSideBySideWithCoplanarFaces) {
    // Two boxes in one object, their tops and bottoms in common planes or
    // stepped by less than, about and more than the tolerance, or by a whole
    // unit (an L). The wall between them has points beyond it on both sides.
    const Extended steps[] = {0, 0.5e-6L, 1e-6L, 1.5e-6L, 1};
    for (const Extended step : steps) {
        SCOPED_TRACE(static_cast<double>(step));
        InitialiseAll();
        Objektdaten* pair = BuildPrism({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0, 1);
        // Passing the first object adds the second box to its lists instead of starting a new
        // object.
        BuildPrism({{1, 0}, {2, 0}, {2, 1}, {1, 1}}, 0, 1 + step, pair);
        // The wall in the plane x = 1 has corners at x = 0 and x = 2, a whole unit away on either
        // side, so the pair is not convex whatever the step.
        EXPECT_FALSE(ExpectSameAsPlain(pair));
        // The same boxes as two objects, each convex.
        Objektdaten* left = BuildPrism({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0, 1);
        Objektdaten* right = BuildPrism({{1, 0}, {2, 0}, {2, 1}, {1, 1}}, 0, 1 + step);
        EXPECT_TRUE(ExpectSameAsPlain(left));
        EXPECT_TRUE(ExpectSameAsPlain(right));
    }
}

TEST_F(InnerPointEquivalenceTest, ACornerMovedAcrossTheToleranceOfItsFaces) {
    // The planes stay; one corner of a box leaves them, outwards or inwards,
    // by amounts about the tolerance.
    const Extended offsets[] = {0, 0.5e-6L, 0.999999e-6L, 1e-6L, 1.000001e-6L, 2e-6L, 1e-3L};
    bool convex = false, notConvex = false;
    for (const Extended offset : offsets)
        for (const int sign : {1, -1}) {
            SCOPED_TRACE(static_cast<double>(offset * sign));
            InitialiseAll();
            Objektdaten* box = BuildBox({0, 0, 0}, {1, 2, 3});
            Objektdaten* tall = BuildPrism({{0, 0}, {1, 0}, {0.5L, 0.8L}}, -1, 40);
            for (Objektdaten* o : {box, tall}) {
                PointNode* corner = o->lastPoint;
                // The corner is moved in its node while the stored planes are left alone. An
                // offset of 2e-6 shifts z by 2e-6 and x by 1e-6, so different faces meet the
                // tolerance at different offsets.
                corner->position.z += sign * offset;
                corner->position.x += sign * offset / 2;
                (ExpectSameAsPlain(o) ? convex : notConvex) = true;
            }
        }
    EXPECT_TRUE(convex);
    EXPECT_TRUE(notConvex);
}

// ----- random clouds -----

struct CloudStyle {
    // The point count is a starting number: adding faces and edges can create further points.
    int points, faces, edges;
    double gridShare;  // points on the integer grid: exact ties and planes
    bool supporting;   // faces that keep every point on one side, some just beyond the tolerance
    bool flat;         // every point in one oblique plane
    Extended scale = 1;  // of every coordinate
};

class RandomCloudTest : public InnerPointEquivalenceTest {
protected:
    std::mt19937_64 random{1};

    Extended Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }
    // Gives 0 to n - 1, so n must be at least 1; Below(5) - 2 ranges from -2 to 2. AnyOf therefore
    // needs a non-empty list.
    int Below(size_t n) { return std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random); }
    template <class T>
    T* AnyOf(const std::vector<T*>& items) {
        return items[static_cast<size_t>(Below(items.size()))];
    }

    Vector3 RandomPosition(const CloudStyle& style) {
        Vector3 p{Uniform(-5, 5), Uniform(-5, 5), Uniform(-5, 5)};
        // The grid has 5 · 5 · 5 = 125 places, so larger clouds are bound to repeat some of them
        // exactly.
        if (Chance(style.gridShare)) p = {Extended(Below(5) - 2), Extended(Below(5) - 2), Extended(Below(5) - 2)};
        if (style.flat) p.z = (p.x - 2 * p.y) / 3;
        // Scaling after flattening keeps the points in their plane, because that plane passes
        // through the origin.
        VecScale(p, p, style.scale);
        return p;
    }

    Vector3 RandomDirection() {
        // One in 27 of these directions is the zero vector, which gives a face without a usable
        // normal.
        if (Chance(0.3)) return {Extended(Below(3) - 1), Extended(Below(3) - 1), Extended(Below(3) - 1)};
        return {Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)};
    }

    // The plane n·x = d with every point on the side n·x <= d, and the point on it.
    static Plane SupportingPlane(const std::vector<PointNode*>& points, const Vector3& n, const PointNode*& touching) {
        // Starting at minus infinity lets the first point with a finite product set d. Among equal
        // products the earliest point remains the touching one.
        Plane plane{n, -std::numeric_limits<Extended>::infinity()};
        for (const PointNode* p : points)
            if (VecDot(p->position, n) > plane.d) {
                plane.d = VecDot(p->position, n);
                touching = p;
            }
        return plane;
    }

    void AddRandomFace(Objektdaten* o, std::vector<PointNode*>& points, std::vector<FaceNode*>& faces,
                       const CloudStyle& style) {
        // Supporting clouds draw kinds 0 and 1 in the ratio 4 to 1. Otherwise all five are equally
        // likely, and kind 4 keeps the arbitrary plane made in the next line.
        const int kind = style.supporting ? (Chance(0.8) ? 0 : 1) : Below(5);
        Plane plane{RandomDirection(), Extended(Below(5) - 2)};
        if (kind <= 1) {
            // Supporting, the normal of any length; kind 1 adds a point just off the plane.
            const Extended scales[] = {1, 1e-3L, 40};
            VecScale(RandomDirection(), plane.normal, scales[Below(3)]);
            const PointNode* touching = nullptr;
            plane = SupportingPlane(points, plane.normal, touching);
            const Extended length = VecLength(plane.normal);
            if (kind == 1 && touching && length > 0) {
                const Extended offsets[] = {0.5e-6L, 0.99e-6L, 1.01e-6L, 2e-6L, -0.99e-6L, -1.01e-6L, 1.00001e-6L,
                                            -1.00001e-6L};
                Vector3 off;
                // Dividing by the length turns the offset into a true distance from the plane:
                // with a normal of length 40, 2e-6 becomes the factor 5e-8, and 5e-8 · 40 is 2e-6
                // again.
                VecLinComb(touching->position, plane.normal, off, 1, offsets[Below(8)] / length);
                points.push_back(AddPoint(o, off.x, off.y, off.z));
            }
        } else if (kind == 2) {
            // The three picks may coincide or lie on one line. The flag is not consulted, and the
            // face is added in either case.
            int32_t failed = 1;
            PlaneThroughPoints(AnyOf(points)->position, AnyOf(points)->position, AnyOf(points)->position, plane,
                               failed);
        } else if (kind == 3) {
            VecScale(plane.normal, plane.normal, Chance(0.5) ? 0 : 1e-7L);  // too short to have a direction
        }
        faces.push_back(AddFace(o, plane.normal, plane.d));
    }

    void AddRandomEdge(Objektdaten* o, std::vector<PointNode*>& points, const std::vector<FaceNode*>& faces) {
        auto anyFace = [&]() -> FaceNode* { return faces.empty() || Chance(0.2) ? nullptr : AnyOf(faces); };
        PointNode* a = AnyOf(points);
        PointNode* b = AnyOf(points);
        if (Chance(0.3) && o->firstEdge) {
            // Parallel to an edge already there, or on its line.
            const EdgeNode* e = o->lastEdge;
            const Extended factors[] = {1, -2, 0.5L};
            Vector3 d, end;
            VecLinComb(e->endPoint->position, e->startPoint->position, d, 1, -1);
            // With an earlier edge from (0,0,0) to (2,0,0), a at (1,1,0) and the factor -2, the
            // new end is (-3,1,0): parallel, reversed and twice as long.
            VecLinComb(a->position, d, end, 1, factors[Below(3)]);
            b = AddPoint(o, end.x, end.y, end.z);
            points.push_back(b);
        }
        FaceNode* f1 = anyFace();
        // Sometimes both sides name the same face, which the shared-face test has to cope with.
        FaceNode* f2 = Chance(0.2) ? f1 : anyFace();
        AddEdge(o, a, b, f1, f2);
    }

    // The order is fixed by what each step draws on: faces need points to touch, and edges need
    // both points and faces.
    Objektdaten* RandomCloud(const CloudStyle& style) {
        Objektdaten* o = NewObject();
        std::vector<PointNode*> points;
        std::vector<FaceNode*> faces;
        for (int k = 0; k < style.points; ++k) {
            const Vector3 p = !points.empty() && Chance(0.1) ? AnyOf(points)->position : RandomPosition(style);
            points.push_back(AddPoint(o, p.x, p.y, p.z));
        }
        for (int k = 0; k < style.faces; ++k) AddRandomFace(o, points, faces, style);
        for (int k = 0; k < style.edges; ++k) AddRandomEdge(o, points, faces);
        return o;
    }
};

TEST_F(RandomCloudTest, CloudsOfManyKinds) {
    int convex = 0, notConvex = 0, origin = 0;
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        // Seeding by round makes each cloud independent of the rounds before it, so a failing one
        // can be rebuilt from its number alone.
        random.seed(static_cast<uint64_t>(round));
        CloudStyle style{1 + Below(60), Below(16), 1 + Below(70), Chance(0.3) ? 0.8 : 0.0, Chance(0.5),
                         Chance(0.15), Chance(0.2) ? 1e7L : 1};
        InitialiseAll();
        const Objektdaten* o = RandomCloud(style);
        (ExpectSameAsPlain(o) ? convex : notConvex) += 1;
        Vector3 p;
        ComputeInnerPoint(o, p);
        // Counts inner points at the origin, the value left when no pair of edges qualifies.
        origin += p.x == 0 && p.y == 0 && p.z == 0;
        if (round % 10 == 0) {
            // More objects: nil stands for all of them together.
            RandomCloud(style);
            RandomCloud(style);
            ExpectAllSameAsPlain();
        }
    }
    // Every outcome occurred.
    EXPECT_GT(convex, 20);
    EXPECT_GT(notConvex, 20);
    EXPECT_GT(origin, 0);
}

TEST_F(RandomCloudTest, LargerCloudsThatTheBoxesSplitOften) {
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        random.seed(1000 + static_cast<uint64_t>(round));
        InitialiseAll();
        // With 300 edges the plain walk tries 300 · 299 / 2 = 44850 pairs. Rounds 0 to 3 use
        // supporting faces and round 5 is flat.
        ExpectSameAsPlain(RandomCloud({400, 30, 300, round % 2 ? 0.9 : 0.1, round < 4, round == 5}));
    }
}

TEST_F(RandomCloudTest, FlatAndCoincidentCases) {
    // Every edge on the one face of a flat fan: all pairs meet or share it.
    InitialiseAll();
    Objektdaten* fan = NewObject();
    FaceNode* face = AddFace(fan, {0, 0, 1}, 0);
    PointNode* centre = AddPoint(fan, 0, 0, 0);
    for (int k = 0; k < 40; ++k) {
        const Extended angle = 2 * Pi * k / 40;
        // Spokes half a turn apart, such as k = 0 and k = 20, lie on one line, while the others
        // meet at the centre.
        AddEdge(fan, centre, AddPoint(fan, cosl(angle), sinl(angle), 0), face, Chance(0.5) ? face : nullptr);
    }
    ExpectSameAsPlain(fan);
    // All points and edges one and the same.
    InitialiseAll();
    Objektdaten* heap = NewObject();
    PointNode* a = AddPoint(heap, 1, 2, 3);
    PointNode* b = AddPoint(heap, 1, 2, 3);
    AddFace(heap, {0, 0, 1}, 3);
    // Every edge has zero length and the same centre (1, 2, 3), so all distances are 0 and no pair
    // can win.
    for (int k = 0; k < 20; ++k) AddEdge(heap, k % 2 ? a : b, a);
    ExpectSameAsPlain(heap);
    // Twenty copies of one unit cube's geometry in one object's lists.
    InitialiseAll();
    Objektdaten* cubes = BuildCube().object;
    // Faces are compared by node, not by position, so coinciding faces of different cubes do not
    // count as shared.
    for (int k = 0; k < 20; ++k) BuildCube(cubes);
    ExpectSameAsPlain(cubes);
}

TEST_F(RandomCloudTest, MagnitudesBeyondDoublePrecision) {
    // Coordinates and planes that double precision cannot hold, or holds
    // only without its relative precision.
    const Extended scales[] = {1e-330L, 1e-310L, 1e-200L, 1e200L, 1e310L, 1e4000L};
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        random.seed(700 + static_cast<uint64_t>(round));
        InitialiseAll();
        const Extended scale = scales[round % 6];
        Objektdaten* o = RandomCloud({30, 8, 30, 0.5, round % 2 == 0, false, scale});
        AddFace(o, {1, 1e-310L, 0}, scale);
        AddFace(o, {1e-310L, 1, 1e320L}, 0);
        AddFace(o, {0, 1, 0}, 1e-320L);
        for (int k = 0; k < 3; ++k) AddPoint(o, scale * k, 1e-320L * k, 1e310L * (k - 1));
        ExpectSameAsPlain(o);
    }
    // A normal component that double precision holds a third too small, in a
    // term of 1e-15 that the short normal lifts to 5e-10: one point lies 1e-12
    // beyond the tolerance.
    InitialiseAll();
    Objektdaten* o = NewObject();
    const Extended far = -1.5e308L, small = 7e-324L;
    const Vector3 normal{2e-6L, small, 0};
    Vector3 unit;
    VecScale(normal, unit, 1 / VecLength(normal));
    // k is about 2e-6, the normal's length, and turns a distance along the unit normal into a
    // difference in n·x.
    const Extended k = VecDot(unit, normal);
    AddFace(o, normal, 0);
    AddPoint(o, 2e-6L, far, 0);
    // Solves for the x that puts this point 1e-6 + 1e-12 below the plane, while the first lies
    // about 2e-6 above it. In double precision small becomes about 4.9e-324, which shifts the
    // distance by some 1.5e-10 and would bring the point inside the tolerance.
    AddPoint(o, (-(1e-6L + 1e-12L) * k - small * far) / normal.x, far, 0);
    EXPECT_FALSE(ExpectSameAsPlain(o));
}

TEST_F(RandomCloudTest, CoordinatesThatAreNotFinite) {
    const Extended odd[] = {std::numeric_limits<Extended>::quiet_NaN(), std::numeric_limits<Extended>::infinity(),
                            -std::numeric_limits<Extended>::infinity()};
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        random.seed(500 + static_cast<uint64_t>(round));
        InitialiseAll();
        Objektdaten* o = RandomCloud({20, 6, 25, 0.5, round % 2 == 0, false});
        // Adds one to three points; the first has its odd value in x, the second in y, the third
        // in z.
        for (int k = 0; k < 1 + round % 3; ++k) {
            Vector3 p{Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)};
            (k == 0 ? p.x : k == 1 ? p.y : p.z) = odd[Below(3)];
            PointNode* strange = AddPoint(o, p.x, p.y, p.z);
            // The edge brings the odd point into the pair search as well; without it just the
            // convexity test would meet the point.
            AddEdge(o, strange, o->firstPoint, o->firstFace);
        }
        // A NaN here makes the length NaN, so the plain walk skips the face. An infinity passes
        // the length check, and scaling by 1 / infinity then turns that component into NaN.
        if (round % 5 == 0) AddFace(o, {odd[Below(3)], 1, 0}, 0);
        if (round % 5 == 1) AddFace(o, {0, 1, 0}, odd[Below(3)]);
        ExpectSameAsPlain(o);
    }
}

}  // namespace
}  // namespace kiv
