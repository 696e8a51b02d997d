#include "core/user_systems.h"

#include <cmath>
#include <initializer_list>

#include "core/intersections.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/rotations.h"

namespace kiv {

namespace {

constexpr int MotionDecimals = 12;

std::string NumbersText(int decimals, std::initializer_list<Extended> numbers) {
    std::string text;
    for (Extended x : numbers) {
        if (!text.empty()) text += ',';
        text += FormatNumber(decimals, x);
    }
    return text;
}

std::string PointsText(int decimals, const Vector3& p) { return NumbersText(decimals, {p.x, p.y, p.z}); }

// The foot of p on the line through a along dir (dir not zero).
Vector3 FootOnAxis(const Vector3& p, const Vector3& a, const Vector3& dir) {
    const Extended t = VecDot(p - a, dir) / VecDot(dir, dir);
    return a + t * dir;
}

// The third point moved onto the circle over the segment p1p2 as diameter,
// straight above its midpoint, on the side where it lay.
Vector3 NormalisedThirdPoint(const Vector3& p1, const Vector3& p2, const Vector3& p3) {
    const Vector3 foot = FootOnAxis(p3, p1, p2 - p1);
    return Midpoint(p1, p2) + PointDistance(p1, p2) / 2 * Unit(p3 - foot);
}

// The plane through the midpoint of a and b that has them mirror images.
Plane BisectorPlane(const Vector3& a, const Vector3& b) {
    Plane e;
    PlaneFromPointNormal(Midpoint(a, b), Unit(a - b), e);
    return e;
}

// The unit direction of the line of two planes; false when they are parallel.
bool LineDirection(const Plane& e1, const Plane& e2, Vector3& dir) {
    Vector3 q, q2;
    int32_t parallel = 1;
    PlanePlaneIntersection(e1, e2, q, q2, dir, parallel);
    return parallel == 0;
}

Extended AngleAboutAxis(const Vector3& from, const Vector3& to, const Vector3& a, const Vector3& dir) {
    const Vector3 g = FootOnAxis(from, a, dir);
    return AngleBetweenSegments(g, from, g, to);
}

// Where the motion must take the translated source points: r2 for p2, r3 for
// the normalised third point.
struct Targets {
    Vector3 r2, r3;
};

Targets DestinationTargets(const Vector3& p1, const Vector3& p2, const Vector3& p3n, const Vector3& q1,
                           const Vector3& q2, const Vector3& q3n, const Plane& eq) {
    const Vector3 m = Unit(q2 - q1);
    const Extended length = PointDistance(p1, p2);
    Targets t;
    t.r2 = q1 + length * m;
    Vector3 foot;
    Extended delta = 0;
    PointLineFoot(p3n, p1, p2, foot, delta);
    const Vector3 u = foot - p1;
    Vector3 w = q1;
    if (VecLength(u) >= ZeroEpsilon) {
        const Extended sign = VecDot(u, p2 - p1) / length / VecLength(u);
        w = q1 + PointDistance(p1, foot) * sign * m;
    }
    Plane across;
    PlaneFromPointNormal(w, m, across);
    Vector3 e;
    if (!LineDirection(eq, across, e)) e = Unit(Cross(eq.normal, m));
    t.r3 = w + delta * e;
    Plane side;
    PlaneFromPointNormal(w, e, side);
    Extended sr = PointPlaneDistance(t.r3, side);
    Extended sq = PointPlaneDistance(q3n, side);
    SnapToZeroOrUnit(sr);
    SnapToZeroOrUnit(sq);
    if (sr * sq < 0) t.r3 = w - delta * e;
    return t;
}

struct Turn {
    Extended angle = 0;
    Vector3 axis;  // direction of the axis through q1
};

// The turn about an axis through q1 that takes s2 to r2 and s3 to r3, its sense
// not yet settled.
Turn TurnBetween(const Vector3& q1, const Vector3& s2, const Vector3& s3, const Targets& t, const Plane& eq) {
    const Extended d2 = PointDistance(s2, t.r2);
    const Extended d3 = PointDistance(s3, t.r3);
    Turn turn;
    if (d2 > Epsilon && d3 > Epsilon) {
        const Plane b2 = BisectorPlane(s2, t.r2);
        if (LineDirection(b2, BisectorPlane(s3, t.r3), turn.axis)) {
            turn.angle = AngleAboutAxis(t.r3, s3, q1, turn.axis);
        } else if (LineDirection(eq, b2, turn.axis)) {
            turn.angle = AngleAboutAxis(t.r2, s2, q1, turn.axis);
        }
    } else if (d2 < Epsilon && d3 > Epsilon) {
        turn.axis = t.r2 - q1;
        turn.angle = AngleAboutAxis(t.r3, s3, q1, turn.axis);
    } else if (d2 > Epsilon && d3 < Epsilon) {
        turn.axis = t.r3 - q1;
        turn.angle = AngleAboutAxis(t.r2, s2, q1, turn.axis);
    }
    return turn;
}

// The point moved along its perpendicular to unit distance from the axis.
Vector3 AtUnitDistance(const Vector3& p, const Vector3& a, const Vector3& dir) {
    const Vector3 g = FootOnAxis(p, a, dir);
    return g + Unit(p - g);
}

// Turns the axis round when the turn by the angle does not take s to r.
void SettleSense(Turn& turn, const Vector3& q1, const Vector3& s2, const Vector3& s3, const Targets& t) {
    const Vector3 b = q1 + turn.axis;
    const bool s3OnAxis = PointLineDistance(s3, q1, b) < Epsilon;
    const Vector3& s = s3OnAxis ? s2 : s3;
    const Vector3& r = s3OnAxis ? t.r2 : t.r3;
    Vector3 moved = AtUnitDistance(s, q1, turn.axis);
    const Vector3 target = AtUnitDistance(r, q1, turn.axis);
    int32_t flag = 0;
    RotatePointAboutAxis(q1, b, moved.x, turn.angle, moved.y, moved.z, flag);
    if (PointDistance(moved, target) > Epsilon) turn.axis = -turn.axis;
}

// A triple spans a plane, and its first two points are far enough apart to
// carry a line.
bool SpansPlane(const Vector3& a, const Vector3& b, const Vector3& c, Plane& e) {
    int32_t failed = 1;
    PlaneThroughPoints(a, b, c, e, failed);
    return failed == 0 && PointDistance(a, b) >= Epsilon;
}

}  // namespace

void WorldToUserCoords(const Vector3& p, Vector3& q) {
    const BKSliste* s = model().ActiveUserSystem;
    if (!s) {
        q = p;
        return;
    }
    const Vector3 d = p - s->origin;
    q = {VecDot(d, s->xAxis), VecDot(d, s->yAxis), VecDot(d, s->zAxis)};
}

void UserToWorldCoords(const Vector3& p, Vector3& q) {
    const BKSliste* s = model().ActiveUserSystem;
    if (!s) {
        q = p;
        return;
    }
    q = s->origin + (p.x * s->xAxis + (p.y * s->yAxis + p.z * s->zAxis));
}

void WorldToUserVector(const Vector3& v, Vector3& w) {
    Vector3 image, zero;
    WorldToUserCoords(v, image);
    WorldToUserCoords(Vector3{}, zero);
    w = image - zero;
}

void UserToWorldVector(const Vector3& v, Vector3& w) {
    Vector3 image, zero;
    UserToWorldCoords(v, image);
    UserToWorldCoords(Vector3{}, zero);
    w = image - zero;
}

void UserCoordinatePlane(int kind, Plane& e) {
    const BKSliste* s = model().ActiveUserSystem;
    if (!s || kind < 0 || kind > 2) return;
    const Vector3& normal = kind == 0 ? s->zAxis : kind == 1 ? s->xAxis : s->yAxis;
    e = {normal, VecDot(normal, s->origin)};
}

void UserAxesFromPoints(const Vector3& u, const Vector3& x, const Vector3& y, Vector3& xAxis, Vector3& yAxis,
                        Vector3& zAxis, int32_t& flag, std::string& errorText) {
    errorText.clear();
    Plane e;
    PlaneThroughPoints(u, x, y, e, flag);
    if (flag != 0) {
        errorText = MessageText(179);
        return;
    }
    xAxis = Unit(x - u);
    zAxis = Unit(Cross(xAxis, y - u));
    yAxis = Unit(Cross(zAxis, xAxis));
}

void TranslationVectorText(const Vector3& a, const Vector3& b, std::string& text, int32_t& flag,
                           std::string& errorText) {
    flag = 0;
    errorText.clear();
    const Vector3 v = b - a;
    if (VecLength(v) <= Epsilon) {
        text.clear();
        errorText = MessageText(175);
        flag = 1;
        return;
    }
    text = PointsText(NumberDecimals, v);
}

void MotionBetweenPointTriples(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& q1,
                               const Vector3& q2, const Vector3& q3, std::string& translationText,
                               std::string& rotationText, int32_t& flag, std::string& errorText) {
    flag = 0;
    translationText.clear();
    rotationText.clear();
    errorText.clear();
    const Vector3 shift = q1 - p1;
    if (VecLength(shift) > Epsilon) translationText = PointsText(MotionDecimals, shift);
    Plane ep, eq;
    if (!SpansPlane(p1, p2, p3, ep)) {
        flag = 1;
        errorText = MessageText(176);
        return;
    }
    if (!SpansPlane(q1, q2, q3, eq)) {
        flag = 1;
        errorText = MessageText(177);
        return;
    }
    const Vector3 p3n = NormalisedThirdPoint(p1, p2, p3);
    const Vector3 q3n = NormalisedThirdPoint(q1, q2, q3);
    const Vector3 s2 = p2 + shift;
    const Vector3 s3 = p3n + shift;
    const Targets targets = DestinationTargets(p1, p2, p3n, q1, q2, q3n, eq);
    Turn turn = TurnBetween(q1, s2, s3, targets, eq);
    if (!(fabsl(turn.angle) > Epsilon)) return;
    SettleSense(turn, q1, s2, s3, targets);
    const Vector3 second = p1 + turn.axis;
    rotationText = NumbersText(MotionDecimals, {turn.angle, p1.x, p1.y, p1.z, second.x, second.y, second.z});
}

}  // namespace kiv
