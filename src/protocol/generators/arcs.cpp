#include "protocol/generators/arcs.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/model_state.h"
#include "protocol/catalogue_query.h"

namespace kiv {

namespace {

constexpr Extended SmallestSize = 0.001L;
constexpr Extended SmallestSectorSpan = 2;  // degrees
constexpr Extended LargestArcStep = 2.25L * DegToRad;
constexpr int HyperbolaSteps = 80;

// ----- the values

bool IsWhole(Extended v) { return v == static_cast<Extended>(RoundHalfEven(v)); }

// Written so that a value that is not a number is refused too.
std::string PlaneAndFillFault(Extended m, Extended n) {
    if (!IsWhole(m) || !(m >= 0 && m <= 2)) return "m = 0, 1, 2 !";
    if (!IsWhole(n) || !(n >= 0 && n <= 1)) return "n = 0, 1 !";
    return std::string();
}

// ----- the shape

struct ArcKind {
    int plane = 0;        // 0 xy, 1 yz, 2 xz
    bool filled = false;  // closed into one face
};

ArcKind KindOf(const GeneratorInput& input) { return {input.m, input.n == 1}; }

void StartArc(BuiltinShape& shape) {
    shape = BuiltinShape();
    shape.attributeText = AttributeOpen;
    shape.referencePoint = {0, 0, 0};
    shape.faceColour = DefaultFaceColour();
}

// The point (u, v) of the arc's own plane in space.
void AddPlanePoint(BuiltinShape& shape, int plane, Extended u, Extended v) {
    Vector3 p = plane == 1 ? Vector3{0, u, v} : plane == 2 ? Vector3{u, 0, v} : Vector3{u, v, 0};
    SnapPointToUnit(p.x, p.y, p.z);
    shape.points.push_back(p);
}

// Points of an arc whose neighbours lie at most 2.25 degrees apart.
int ArcPointCount(Extended span) {
    const int64_t count = RoundHalfEven(span / LargestArcStep) + 1;
    return count < 3 ? 3 : static_cast<int>(count);
}

// Edges from point first to point last along the arc.
void AddChain(BuiltinShape& shape, int first, int last) {
    for (int i = first; i < last; ++i) shape.edges.push_back({i, i + 1});
}

void AddFaceOfAllEdges(BuiltinShape& shape) {
    std::vector<int> edges;
    for (size_t j = 1; j <= shape.edges.size(); ++j) edges.push_back(static_cast<int>(j));
    shape.faces.push_back({std::string(), std::move(edges)});
}

// An open arc of count points, closed by its chord into a face when filled.
void AddArcTopology(BuiltinShape& shape, int count, bool filled) {
    AddChain(shape, 1, count);
    if (!filled) return;
    shape.edges.push_back({count, 1});
    AddFaceOfAllEdges(shape);
}

// Sizes far apart in scale can make neighbouring points coincide or overflow;
// such an arc is refused with the text of the size that vanished.
bool Collapsed(const BuiltinShape& shape) {
    for (const Vector3& p : shape.points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return true;
    for (const BuiltinEdge& e : shape.edges) {
        const Vector3& p = shape.points[static_cast<size_t>(e.start - 1)];
        const Vector3& q = shape.points[static_cast<size_t>(e.end - 1)];
        if (p.x == q.x && p.y == q.y && p.z == q.z) return true;
    }
    return false;
}

bool Refuse(BuiltinShape& shape, const std::string& text) {
    shape = BuiltinShape();
    model().ErrorText = text;
    return false;
}

bool Finish(BuiltinShape& shape, const char* collapseText) {
    if (Collapsed(shape)) return Refuse(shape, collapseText);
    return true;
}

// ----- the circle segment

struct ArcAngles {
    Extended first = 0, last = 0;  // radians
};

// The arc over the chord from (w/2, ρ − |h|) to (−w/2, ρ − |h|), turned half
// round when h is negative.
ArcAngles SegmentAngles(Extended w, Extended h, Extended radius) {
    const Extended height = fabsl(h);
    ArcAngles a;
    if (fabsl(height - w / 2) < Epsilon) {
        a = {0, Pi};
    } else if (height < w / 2) {
        a.first = atanl(2 * (radius - height) / w);
        a.last = Pi - a.first;
    } else {
        a.first = -atanl(2 * (height - radius) / w);
        a.last = Pi + fabsl(a.first);
    }
    if (h < Epsilon) {
        a.first += Pi;
        a.last += Pi;
    }
    return a;
}

}  // namespace

// ----- the values

std::string CircleSegmentFault(Extended w, Extended h, Extended m, Extended n) {
    if (!(w >= SmallestSize)) return "w > 0 !";
    if (!(fabsl(h) >= SmallestSize)) return "h <> 0 !";
    return PlaneAndFillFault(m, n);
}

std::string CircleSectorFault(Extended r, Extended w1, Extended w2, Extended m, Extended n) {
    if (!(r >= SmallestSize)) return "r > 0 !";
    // The adjusted end too: a full turn added to a huge start can vanish in it.
    if (!(w2 - w1 >= SmallestSectorSpan) || !((w1 + SectorSpan(w1, w2)) - w1 >= SmallestSectorSpan))
        return "w2 - w1 > 2 !";
    return PlaneAndFillFault(m, n);
}

std::string HyperbolaArcFault(Extended a, Extended b, Extended w, Extended m, Extended n) {
    if (!(a >= SmallestSize)) return "a > 0 !";
    if (!(b >= SmallestSize)) return "b > 0 !";
    if (!(w >= SmallestSize)) return "w > 0 !";
    return PlaneAndFillFault(m, n);
}

Extended SectorSpan(Extended w1, Extended w2) {
    const Extended span = w2 - w1;
    if (span > 360 || fabsl(span - 360) < Epsilon) return 360;
    if (fabsl(span - 180) < Epsilon) return 180;
    return span;
}

// ----- the generators

bool MakeCircleSegment(const GeneratorInput& input, BuiltinShape& shape) {
    const Extended w = input.defValues[0], h = input.defValues[1];
    if (const std::string fault = CircleSegmentFault(w, h, input.m, input.n); !fault.empty())
        return Refuse(shape, fault);
    const ArcKind kind = KindOf(input);
    const Extended radius = (w * w + 4 * h * h) / 8 / fabsl(h);
    const ArcAngles angles = SegmentAngles(w, h, radius);
    const int count = ArcPointCount(angles.last - angles.first);
    const Extended step = (angles.last - angles.first) / (count - 1);
    StartArc(shape);
    for (int i = 1; i <= count; ++i) {
        const Extended a = angles.first + (i - 1) * step;
        AddPlanePoint(shape, kind.plane, radius * cosl(a), radius * sinl(a));
    }
    AddArcTopology(shape, count, kind.filled);
    return Finish(shape, "w > 0 !");
}

bool MakeCircleSector(const GeneratorInput& input, BuiltinShape& shape) {
    const Extended r = input.defValues[0], w1 = input.defValues[1], w2 = input.defValues[2];
    if (const std::string fault = CircleSectorFault(r, w1, w2, input.m, input.n); !fault.empty())
        return Refuse(shape, fault);
    const ArcKind kind = KindOf(input);
    // Decided on the snapped span, so that a turn whose end was rounded still
    // counts as a half or a full one.
    const Extended span = SectorSpan(w1, w2);
    const bool half = span == 180, full = span == 360;
    const int count = ArcPointCount(span * DegToRad);
    const Extended step = span * DegToRad / (count - 1);
    // Whole turns taken off the start keep its neighbours apart for a huge start.
    const Extended start = fmodl(w1, 360) * DegToRad;
    StartArc(shape);
    const int arcPoints = full ? count - 1 : count;
    for (int i = 1; i <= arcPoints; ++i) {
        const Extended a = start + (i - 1) * step;
        AddPlanePoint(shape, kind.plane, r * cosl(a), r * sinl(a));
    }
    const int arcEdges = count - 1;
    AddChain(shape, 1, full ? arcEdges : arcEdges + 1);
    if (full) shape.edges.push_back({arcEdges, 1});
    if (kind.filled) {
        if (half) {
            shape.edges.push_back({arcEdges + 1, 1});
        } else if (!full) {
            shape.points.push_back({0, 0, 0});
            shape.edges.push_back({arcEdges + 1, arcEdges + 2});
            shape.edges.push_back({arcEdges + 2, 1});
        }
        AddFaceOfAllEdges(shape);
    }
    return Finish(shape, "r > 0 !");
}

bool MakeHyperbolaArc(const GeneratorInput& input, BuiltinShape& shape) {
    const Extended a = input.defValues[0], b = input.defValues[1], w = input.defValues[2];
    if (const std::string fault = HyperbolaArcFault(a, b, w, input.m, input.n); !fault.empty())
        return Refuse(shape, fault);
    const ArcKind kind = KindOf(input);
    // t1 = −ln(q + √(q² + 1)) with q = w / 2b, without the overflow of q².
    const Extended t1 = -asinhl(w / 2 / b);
    const int count = HyperbolaSteps + 1;
    const Extended step = (-t1 - t1) / HyperbolaSteps;
    StartArc(shape);
    for (int i = 1; i <= count; ++i) {
        const Extended t = t1 + (i - 1) * step;
        AddPlanePoint(shape, kind.plane, a * coshl(t), b * sinhl(t));
    }
    AddArcTopology(shape, count, kind.filled);
    return Finish(shape, "w > 0 !");
}

}  // namespace kiv
