#pragma once
// Value types of the geometry library and the program-wide tolerances.
// All arithmetic is in 80-bit extended precision.

#include <cmath>
#include <cstdint>

namespace kiv {

using Extended = long double;

struct Vector3 {
    Extended x = 0, y = 0, z = 0;
};

struct Vector2 {
    Extended x = 0, y = 0;
};

// The plane a·x + b·y + c·z = d.
struct Plane {
    Vector3 normal;
    Extended d = 0;
};

// Which coordinate plane a plane is: the spline routines keep that coordinate at zero.
enum PlaneCode : int32_t { PlaneXY = 0, PlaneYZ = 1, PlaneZX = 2, PlaneGeneral = 3 };

inline constexpr Extended Epsilon = 1e-5L;
inline constexpr Extended Epsilon2 = 1e-5L;
inline constexpr Extended ZeroEpsilon = 1e-6L;
inline constexpr Extended Pi = 3.141592653589793238462643383279502884L;
inline constexpr Extended DegToRad = Pi / 180.0L;
inline constexpr Extended RadToDeg = 180.0L / Pi;
inline constexpr int32_t NumberDecimals = 11;

// Scalars
int32_t LargerInteger(int32_t a, int32_t b);
Extended Larger(Extended a, Extended b);
Extended Smaller(Extended a, Extended b);
Extended LargestOfThree(Extended a, Extended b, Extended c);
Extended SmallestOfThree(Extended a, Extended b, Extended c);
int32_t SignOf(Extended x);
// Inline: the point-in-face rays call it for every edge they meet.
inline void SnapToZeroOrUnit(Extended& x) {
    if (std::fabs(x) < ZeroEpsilon)
        x = 0;
    else if (std::fabs(1 - x) < Epsilon)
        x = 1;
    else if (std::fabs(x + 1) < Epsilon)
        x = -1;
}
// The Round of the whole system: halves to even. Saturates beyond the int64 range, NaN gives 0.
int64_t RoundHalfEven(Extended x);
// The rounding routines keep x as it is when x·10^n does not fit an int64.
void RoundDecimals(int n, Extended& x);
void PointRoundDecimals(int n, Vector3& p);
void RoundToDecimalsPlusOne(Extended& x, int n);
// Kind 1: the acute angle, 0 .. π/2; any other kind: 0 .. π.
Extended AngleFromCosine(int kind, Extended c);
Extended Matrix3Determinant(const Extended m[9]);

// Vectors
Extended VecDot(const Vector3& u, const Vector3& v);
Extended VecLength(const Vector3& v);
void VecScale(const Vector3& v, Vector3& out, Extended s);
void VecLinComb(const Vector3& u, const Vector3& v, Vector3& out, Extended a, Extended b);
// The zero vector when a·u + b·v is zero.
void VecLinCombUnit(const Vector3& u, const Vector3& v, Vector3& out, Extended a, Extended b);
void VecCross(const Vector3& u, const Vector3& v, Vector3& out);
void VecPerpendicular(const Vector3& v, Vector3& out);
bool PointsEqual(const Vector3& p, const Vector3& q, Extended tolerance = Epsilon);
Extended PointDistance(const Vector3& p, const Vector3& q);
bool TrianglesEqual(const Vector3& a, const Vector3& b, const Vector3& c,
                    const Vector3& d, const Vector3& e, const Vector3& f);
Extended TriangleArea(const Vector3& a, const Vector3& b, const Vector3& c);

// Value forms, for formulas that read better than chains of out-parameters.
inline Vector3 operator+(const Vector3& u, const Vector3& v) { return {u.x + v.x, u.y + v.y, u.z + v.z}; }
inline Vector3 operator-(const Vector3& u, const Vector3& v) { return {u.x - v.x, u.y - v.y, u.z - v.z}; }
inline Vector3 operator-(const Vector3& v) { return {-v.x, -v.y, -v.z}; }
inline Vector3 operator*(Extended s, const Vector3& v) { return {s * v.x, s * v.y, s * v.z}; }
inline Vector3 operator*(const Vector3& v, Extended s) { return s * v; }
inline Vector3 Cross(const Vector3& u, const Vector3& v) {
    Vector3 w;
    VecCross(u, v, w);
    return w;
}
inline Vector3 Midpoint(const Vector3& a, const Vector3& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }
// v times 1/|v|; the zero vector when |v| is not positive.
inline Vector3 Unit(const Vector3& v) {
    const Extended length = VecLength(v);
    return length > 0 ? (1 / length) * v : Vector3{};
}

// Plane figures
Extended Vec2Length(const Vector2& v);
void Vec2Scale(const Vector2& v, Vector2& out, Extended s);
void Vec2LinComb(const Vector2& u, const Vector2& v, Vector2& out, Extended a, Extended b);
void Vec2Perp(const Vector2& v, Vector2& out);
Extended Point2Distance(const Vector2& p, const Vector2& q);
Extended Triangle2SignedArea(const Vector2& a, const Vector2& b, const Vector2& c);

// Planes
void PlaneFromPointNormal(const Vector3& p, const Vector3& n, Plane& e);
void PlaneThroughPoints(const Vector3& p1, const Vector3& p2, const Vector3& p3, Plane& e, int32_t& failed);
// 0 for a plane whose normal is zero.
Extended PointPlaneDistance(const Vector3& p, const Plane& e);
bool PointInPlane(const Vector3& p, const Plane& e);
void PlaneSnapToZero(Plane& e);
PlaneCode CoordinatePlaneKind(const Plane& e);
bool PlanesParallel(const Plane& e1, const Plane& e2);
// False when either plane is parallel to the line through the origin along the first normal.
bool PlanesCoincide(bool checkParallel, const Plane& e1, const Plane& e2);
void FourPointsCoplanar(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                        uint8_t& coplanar, Plane& e);
bool PointOnArcOfThreePoints(const Vector3& t, const Vector3& a, const Vector3& b, const Vector3& c);

// Angles in degrees
// 0 when either direction has zero length.
Extended AngleBetweenSegments(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d);
Extended AngleBetweenPlanes(const Plane& e1, const Plane& e2);
Extended AngleLinePlane(const Vector3& a, const Vector3& b, const Plane& e);

}  // namespace kiv
