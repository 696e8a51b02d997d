#include "protocol/generators/helical.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "geometry/curve_chains.h"
#include "protocol/catalogue_query.h"
#include "protocol/curve_objects.h"
#include "protocol/generators/sampled_curves.h"
#include "protocol/object_sizes.h"

namespace kiv {

namespace {

// With 40 and more divisions the inner lines of that direction are auxiliary.
constexpr int32_t SmoothDivisions = 40;

// Value slots (from 0) of the DEF line.
constexpr size_t RangeSlot = 3;
constexpr size_t RiseSlot = 6;
constexpr size_t TurnSlot = 7;
constexpr size_t PercentSlot = 9;

struct Profile {
    std::vector<Vector3> points;    // the points used; a closed formula curve's repeated end is gone
    CachedCurve* record = nullptr;  // the curve object's copy
    bool formula = false;
    bool closed = false;
    bool modelled = false;  // closed and plane: the end positions close a solid
    bool vertical = false;  // runs along the z axis: only its ends are used
};

bool Refuse() {
    model().ErrorText = MessageText(257);
    return false;
}

bool ReadProfile(const GeneratorInput& input, Profile& profile) {
    profile.formula = input.defText.find(',') != std::string::npos;
    if (profile.formula) {
        const Extended* range = input.defValues + RangeSlot;
        // A gap in the profile would tear the surface; the sampler says where.
        if (!SampleCurveFields(input.defText, 1, range[0], range[1], range[2], profile.points)) return false;
        profile.closed = EndsMeet(profile.points);
        if (profile.closed) profile.points.pop_back();
    } else {
        profile.record = TakeCachedCurve();
        if (!profile.record) return Refuse();
        profile.points = PositionsOfChain({profile.record->firstPoint, profile.record->lastPoint});
        profile.closed = profile.record->closed != 0;
    }
    // The DEF line refuses profiles that span no segment or no area.
    return profile.points.size() >= (profile.closed ? 3u : 2u) || Refuse();
}

// A solid's profile is turned so that its polygon's normal does not point up.
void SettleProfile(Profile& profile) {
    const size_t count = profile.points.size();
    profile.modelled = profile.closed && IsPlanar(profile.points);
    Vector3 normal;
    if (profile.modelled && PolygonNormal(profile.points, count, static_cast<int>(count), normal) && normal.z > 0) {
        std::reverse(profile.points.begin(), profile.points.end());
        if (profile.record) ReverseFirstChain(*profile.record);
    }
    const OwnedList<PointNode> chain = ChainOfPoints(profile.points, count);
    profile.vertical = IsChainParallelToZAxis(chain);
}

// The numbering of the net. Position k (1..K) holds the P profile points as
// grid points; strip k (1..S) lies between positions k and k + 1 and holds the
// cells c = 1..m. At 0 percent the last position is the apex, not a grid row.
struct Helix {
    int32_t n = 0;  // screw steps
    int32_t m = 0;  // profile segments
    int32_t P = 0;  // profile points
    bool closed = false;
    bool modelled = false;
    bool apex = false;
    bool smoothAlong = false;
    bool smoothAcross = false;
    int32_t K = 0;
    int32_t S = 0;
    int32_t G = 0;   // grid points
    int32_t E0 = 0;  // along and across edges

    int32_t Next(int32_t c) const { return c < P ? c + 1 : 1; }
    int32_t Grid(int32_t k, int32_t p) const { return (k - 1) * P + p; }
    int32_t Cell(int32_t k, int32_t c) const { return (k - 1) * m + c; }
    int32_t Along(int32_t k, int32_t c) const { return (k - 1) * m + c; }
    int32_t Across(int32_t p, int32_t k) const { return K * m + (p - 1) * S + k; }
    int32_t Diagonal(int32_t q, int32_t t) const { return E0 + 4 * (q - 1) + t; }
    int32_t ApexEdge(int32_t p) const { return E0 + 4 * m * S + p; }
    int32_t ApexPoint() const { return G + S * m + 1; }
};

// The counts of K positions of P profile points joined by m segments each.
ObjectCounts HelixCounts(Extended P, Extended m, Extended K, bool apex, Extended ends) {
    const Extended cells = m * (K - 1);
    return {K * P + cells + (apex ? 1 : 0), K * m + P * (K - 1) + 4 * cells + (apex ? P : 0),
            4 * cells + (apex ? m : 0) + ends, 12 * cells + (apex ? 3 * m : 0) + ends * m};
}

// Refused before the profile is read: its points from the DEF line's steps or
// the curve record, every choice of closing, apex and end faces at its largest.
bool HelixMayFit(const GeneratorInput& input, bool formula) {
    const Extended P = formula ? Extended(RoundHalfEven(input.defValues[RangeSlot + 2])) + 1
                               : CachedPointCount(NextCachedCurve());
    return CountsFitBeforeCurves(HelicalCountsAtMost(P, input.n), !formula, MaxSurfaceRecords);
}

bool LayOutHelix(const Profile& profile, int32_t n, bool apex, Helix& h) {
    const int64_t P = static_cast<int64_t>(profile.points.size());
    const int64_t m = profile.closed ? P : P - 1;
    const int64_t K = apex ? n : int64_t{n} + 1;
    const int64_t S = K - 1;
    if (!CountsFitOrRefuse(HelixCounts(P, m, K, apex, profile.modelled ? (apex ? 1 : 2) : 0), MaxSurfaceRecords)) return false;
    h.n = n;
    h.m = static_cast<int32_t>(m);
    h.P = static_cast<int32_t>(P);
    h.closed = profile.closed;
    h.modelled = profile.modelled;
    h.apex = apex;
    h.smoothAlong = n >= SmoothDivisions;
    h.smoothAcross = profile.formula && m >= SmoothDivisions;
    h.K = static_cast<int32_t>(K);
    h.S = static_cast<int32_t>(S);
    h.G = static_cast<int32_t>(K * P);
    h.E0 = static_cast<int32_t>(K * m + P * S);
    return true;
}

Vector3 ScrewPosition(const HelicalSteps& steps, int32_t k, int32_t n, const Vector3& p) {
    Vector3 q;
    HelicalProfilePoint(steps, k, n, p, q.x, q.y, q.z);
    return q;
}

void AddEdge(BuiltinShape& shape, int32_t from, int32_t to, bool auxiliary) {
    shape.edges.push_back({auxiliary ? -from : from, to});
}

void AddFace(BuiltinShape& shape, std::vector<int> edges) { shape.faces.push_back({std::string(), std::move(edges)}); }

// ----- the net of a profile off the axis direction

void AddNetPoints(const Profile& profile, const Helix& h, const HelicalSteps& steps, Extended rise,
                  BuiltinShape& shape) {
    for (int32_t k = 1; k <= h.K; ++k)
        for (const Vector3& p : profile.points) shape.points.push_back(ScrewPosition(steps, k, h.n, p));
    auto at = [&](int32_t point) { return shape.points[static_cast<size_t>(point - 1)]; };
    for (int32_t k = 1; k <= h.S; ++k)
        for (int32_t c = 1; c <= h.m; ++c) {
            const Vector3 diagonal = Midpoint(at(h.Grid(k, c)), at(h.Grid(k + 1, h.Next(c))));
            const Vector3 other = Midpoint(at(h.Grid(k, h.Next(c))), at(h.Grid(k + 1, c)));
            shape.points.push_back(Midpoint(diagonal, other));
        }
    if (h.apex) shape.points.push_back({0, 0, rise});
}

void AddNetEdges(const Helix& h, BuiltinShape& shape) {
    for (int32_t k = 1; k <= h.K; ++k) {
        const bool auxiliary = h.smoothAlong && k >= 2 && k <= h.n;
        for (int32_t c = 1; c <= h.m; ++c) {
            const int32_t from = h.Grid(k, c), to = h.Grid(k, h.Next(c));
            // A solid's last position starts backwards, so that its end face runs round outwards.
            if (h.modelled && k == h.K && c == 1) AddEdge(shape, to, from, auxiliary);
            else AddEdge(shape, from, to, auxiliary);
        }
    }
    for (int32_t p = 1; p <= h.P; ++p) {
        // The screw paths of an open profile's ends are outlines.
        const bool auxiliary = h.smoothAcross && (h.closed || (p != 1 && p != h.P));
        for (int32_t k = 1; k <= h.S; ++k) AddEdge(shape, h.Grid(k, p), h.Grid(k + 1, p), auxiliary);
    }
    for (int32_t k = 1; k <= h.S; ++k)
        for (int32_t c = 1; c <= h.m; ++c) {
            const int32_t centre = h.G + h.Cell(k, c);
            for (const int32_t corner :
                 {h.Grid(k, c), h.Grid(k, h.Next(c)), h.Grid(k + 1, c), h.Grid(k + 1, h.Next(c))})
                AddEdge(shape, centre, corner, true);
        }
    if (h.apex)
        for (int32_t p = 1; p <= h.P; ++p) AddEdge(shape, h.ApexPoint(), h.Grid(h.K, p), false);
}

// Per cell: the triangles on its sides at position k, profile point c,
// position k + 1 and profile point c + 1.
void AddNetFaces(const Helix& h, BuiltinShape& shape) {
    for (int32_t k = 1; k <= h.S; ++k)
        for (int32_t c = 1; c <= h.m; ++c) {
            const int32_t q = h.Cell(k, c);
            auto d = [&](int32_t t) { return h.Diagonal(q, t); };
            AddFace(shape, {d(1), h.Along(k, c), d(2)});
            AddFace(shape, {d(3), h.Across(c, k), d(1)});
            AddFace(shape, {d(4), h.Along(k + 1, c), d(3)});
            AddFace(shape, {d(2), h.Across(h.Next(c), k), d(4)});
        }
    if (h.apex)
        for (int32_t c = 1; c <= h.m; ++c) AddFace(shape, {h.ApexEdge(c), h.Along(h.K, c), h.ApexEdge(h.Next(c))});
    if (!h.modelled) return;
    auto addEnd = [&](int32_t k) {
        std::vector<int> edges(static_cast<size_t>(h.m));
        for (int32_t c = 1; c <= h.m; ++c) edges[static_cast<size_t>(c - 1)] = h.Along(k, c);
        AddFace(shape, std::move(edges));
    };
    addEnd(1);
    if (!h.apex) addEnd(h.K);
}

bool MakeNet(const Profile& profile, int32_t n, const HelicalSteps& steps, Extended rise, BuiltinShape& shape) {
    Helix h;
    if (!LayOutHelix(profile, n, steps.scalePercent == 0, h)) return false;
    AddNetPoints(profile, h, steps, rise, shape);
    AddNetEdges(h, shape);
    AddNetFaces(h, shape);
    return true;
}

// ----- a profile along the z axis: its ends' helices joined step by step

bool MakeBand(const Profile& profile, int32_t n, const HelicalSteps& steps, Extended rise, BuiltinShape& shape) {
    const bool apex = steps.scalePercent == 0;
    const int64_t steps64 = n;
    if (!ShapeFits(2 * steps64 + (apex ? 1 : 2), 3 * steps64 + (apex ? 0 : 1), steps64, 4 * steps64)) return false;
    const Vector3& head = profile.points.front();
    const Vector3& tail = profile.points.back();
    for (int32_t k = 1; k <= n + 1; ++k)
        shape.points.push_back(apex && k == n + 1 ? Vector3{0, 0, rise} : ScrewPosition(steps, k, n, head));
    const int32_t tailPositions = apex ? n : n + 1;
    for (int32_t k = 1; k <= tailPositions; ++k) shape.points.push_back(ScrewPosition(steps, k, n, tail));
    auto tailPoint = [&](int32_t k) { return n + 1 + k; };
    for (int32_t k = 1; k <= n; ++k) AddEdge(shape, k, k + 1, false);
    for (int32_t k = 1; k <= n; ++k) AddEdge(shape, tailPoint(k), k < tailPositions ? tailPoint(k + 1) : n + 1, false);
    const bool auxiliary = n >= SmoothDivisions;
    for (int32_t k = 1; k <= tailPositions; ++k) AddEdge(shape, k, tailPoint(k), auxiliary);
    for (int32_t k = 1; k <= n; ++k) {
        if (apex && k == n) AddFace(shape, {n, 2 * n, 3 * n});
        else AddFace(shape, {k, 2 * n + k, n + k, 2 * n + k + 1});
    }
    return true;
}

}  // namespace

ObjectCounts HelicalCountsAtMost(Extended P, Extended n) { return HelixCounts(P, P, n + 1, true, 2); }

bool MakeHelicalSurface(const GeneratorInput& input, BuiltinShape& shape) {
    shape = BuiltinShape();
    Profile profile;
    if (!HelixMayFit(input, input.defText.find(',') != std::string::npos)) return false;
    if (!ReadProfile(input, profile)) return false;
    const int32_t n = input.n;
    if (n < 1) return Refuse();
    SettleProfile(profile);
    const Extended rise = input.defValues[RiseSlot];
    const HelicalSteps steps{input.defValues[TurnSlot] / n * DegToRad, rise / n, input.defValues[PercentSlot]};
    shape.attributeText = profile.modelled ? AttributeClosed : AttributeOpen;
    shape.referencePoint = Vector3();
    shape.faceColour = DefaultFaceColour();
    return profile.vertical ? MakeBand(profile, n, steps, rise, shape) : MakeNet(profile, n, steps, rise, shape);
}

}  // namespace kiv
