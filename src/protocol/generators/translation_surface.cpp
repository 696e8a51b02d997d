#include "protocol/generators/translation_surface.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "protocol/curve_objects.h"
#include "protocol/generators/sampled_curves.h"
#include "protocol/object_sizes.h"

namespace kiv {

namespace {

// A formula curve of 40 and more edges makes the inner lines across it auxiliary.
constexpr int32_t SmoothDivisions = 40;

// The largest count of either curve that keeps every count of the net in range.
constexpr size_t LargestCurve = std::numeric_limits<int32_t>::max() / 4;

struct Curves {
    std::vector<Vector3> profile;  // a closed formula profile keeps its repeated last point here
    std::vector<Vector3> path;
    CachedCurve* record = nullptr;
    bool profileFormula = false;
    bool pathFormula = false;
    bool closed = false;
    bool solid = false;
};

// The layout of the net: the profile's M edges in rows of W points, one row per
// path point Q1 … QN+1; with p = 0 the last row is the single point QN+1.
struct Net {
    int32_t M = 0;
    int32_t N = 0;
    int32_t W = 0;
    bool closed = false;
    bool solid = false;
    bool point = false;  // p = 0
    Extended p = 100;
    bool smoothColumns = false;  // inner path-copy edges auxiliary
    bool smoothRows = false;     // inner profile-copy edges auxiliary

    int32_t Rows() const { return point ? N : N + 1; }
    int32_t RowEdges() const { return M * Rows(); }  // R
    int32_t LastPoint() const { return W * N + 1; }
    int32_t ProfileEdge(int32_t r, int32_t k) const { return (r - 1) * M + k; }
    int32_t PathEdge(int32_t c, int32_t r) const { return RowEdges() + (c - 1) * N + r; }
};

bool SampleFields(const GeneratorInput& input, int field, int slot, std::vector<Vector3>& points) {
    const Extended* v = input.defValues + slot;
    return SampleCurveFields(input.defText, field, v[0], v[1], v[2], points);
}

// The cached record holds the curve objects: the profile first, the path second.
bool ReadCurves(const GeneratorInput& input, Curves& c) {
    c.profileFormula = input.m != 0;
    c.pathFormula = input.n != 0;
    if (!c.profileFormula || !c.pathFormula) {
        c.record = TakeCachedCurve();
        if (!c.record) return false;
        if (!c.profileFormula) {
            c.profile = PositionsOfChain({c.record->firstPoint, c.record->lastPoint});
            c.closed = c.record->closed != 0;
        }
        if (!c.pathFormula) c.path = PositionsOfChain({c.record->firstPoint2, c.record->lastPoint2});
    }
    // A gap in either curve would tear the surface.
    if (c.profileFormula) {
        if (!SampleFields(input, 1, 3, c.profile)) return false;
        c.closed = EndsMeet(c.profile);
    }
    if (c.pathFormula && !SampleFields(input, c.profileFormula ? 7 : 2, 9, c.path)) return false;
    c.solid = c.closed && IsPlanar(c.profile);
    return true;
}

// Rows of W profile points with M edges each, along N path edges; with a
// point the last row is that point alone.
ObjectCounts NetCounts(Extended W, Extended M, Extended N, bool point, Extended ends) {
    const Extended rows = point ? N : N + 1;
    return {point ? W * N + 1 : W * (N + 1), M * rows + W * N, M * N + ends, 4 * M * N + ends * M};
}

Extended PointsAtMost(bool formula, Extended steps, const CachedCurve* record, bool second) {
    return formula ? Extended(RoundHalfEven(steps)) + 1 : CachedPointCount(record, second);
}

// Refused before the curves are read: the steps + 1 of a formula, or the
// points of the record's chain.
bool NetMayFit(const GeneratorInput& input) {
    const CachedCurve* r = NextCachedCurve();
    const bool profileFormula = input.m != 0, pathFormula = input.n != 0;
    const Extended profile = PointsAtMost(profileFormula, input.defValues[5], r, false);
    const Extended path = PointsAtMost(pathFormula, input.defValues[11], r, true);
    return CountsFitBeforeCurves(NetCounts(profile, profile, path - 1, false, 2), !profileFormula || !pathFormula,
                                 MaxSurfaceRecords);
}

bool LayOutNet(const GeneratorInput& input, const Curves& c, Net& net) {
    const size_t profilePoints = c.profile.size() - (c.profileFormula && c.closed ? 1 : 0);
    if (c.profile.size() < 2 || profilePoints < 2 || c.path.size() < 2 || profilePoints > LargestCurve ||
        c.path.size() > LargestCurve)
        return false;
    net.closed = c.closed;
    net.solid = c.solid;
    net.W = static_cast<int32_t>(profilePoints);
    net.M = c.closed ? net.W : net.W - 1;
    net.N = static_cast<int32_t>(c.path.size()) - 1;
    net.p = input.defValues[6];
    net.point = net.p == 0;
    net.smoothColumns = c.profileFormula && net.M >= SmoothDivisions;
    net.smoothRows = c.pathFormula && net.N >= SmoothDivisions;
    return CountsFitOrRefuse(NetCounts(net.W, net.M, net.N, net.point, net.solid ? (net.point ? 1 : 2) : 0),
                             MaxSurfaceRecords);
}

// A solid's profile runs round the path's first chord, so that the faces run
// round their outer sides.
void TurnProfileOutwards(Curves& c, int32_t M) {
    if (!c.solid) return;
    Vector3 normal;
    const size_t used = c.profile.size() - (c.profileFormula ? 1 : 0);
    if (!PolygonNormal(c.profile, used, M, normal)) return;
    const Vector3& q1 = c.path[0];
    const Vector3& q2 = c.path[1];
    if (VecDot(normal, {q2.x - q1.x, q2.y - q1.y, q2.z - q1.z}) >= 0) return;
    std::reverse(c.profile.begin(), c.profile.end());
    if (c.record && !c.profileFormula) ReverseFirstChain(*c.record);
}

// ----- points

void AddPoints(const Curves& c, const Net& net, BuiltinShape& shape) {
    const Vector3& q1 = c.path[0];
    for (int32_t r = 1; r <= net.Rows(); ++r) {
        const Vector3& q = c.path[static_cast<size_t>(r - 1)];
        const Extended s = (net.p * 0.01L - 1) * (r - 1) / net.N + 1;
        for (int32_t k = 0; k < net.W; ++k) {
            const Vector3& x = c.profile[static_cast<size_t>(k)];
            if (r == 1) shape.points.push_back(x);
            else if (net.p == 100) shape.points.push_back({x.x + (q.x - q1.x), x.y + (q.y - q1.y), x.z + (q.z - q1.z)});
            else shape.points.push_back({q.x + s * (x.x - q1.x), q.y + s * (x.y - q1.y), q.z + s * (x.z - q1.z)});
        }
    }
    if (net.point) shape.points.push_back(c.path.back());
}

// ----- edges

void AddEdge(BuiltinShape& shape, int32_t from, int32_t to, bool smooth) {
    shape.edges.push_back({smooth ? -from : from, to});
}

void AddProfileCopies(const Net& net, BuiltinShape& shape) {
    for (int32_t r = 1; r <= net.Rows(); ++r) {
        const bool smooth = net.smoothRows && r >= 2 && r <= net.N;
        const int32_t base = (r - 1) * net.W;
        for (int32_t k = 1; k <= net.M; ++k) {
            const int32_t from = base + k, to = k < net.W ? base + k + 1 : base + 1;
            // A solid's first edge runs backwards, so that the first end face runs round outwards.
            if (r == 1 && k == 1 && net.solid) AddEdge(shape, to, from, smooth);
            else AddEdge(shape, from, to, smooth);
        }
    }
}

void AddPathCopies(const Net& net, BuiltinShape& shape) {
    for (int32_t c = 1; c <= net.W; ++c) {
        const bool smooth = net.smoothColumns && (net.closed || (c > 1 && c < net.W));
        for (int32_t r = 1; r <= net.N; ++r) {
            const int32_t from = (r - 1) * net.W + c;
            const int32_t to = net.point && r == net.N ? net.LastPoint() : from + net.W;
            if (c == 1 && r == 1 && net.solid) AddEdge(shape, to, from, smooth);
            else AddEdge(shape, from, to, smooth);
        }
    }
}

// ----- faces

void AddFace(BuiltinShape& shape, std::vector<int> edges) { shape.faces.push_back({std::string(), std::move(edges)}); }

void AddStrips(const Net& net, BuiltinShape& shape) {
    for (int32_t r = 1; r <= net.N; ++r)
        for (int32_t k = 1; k <= net.M; ++k) {
            const int32_t i = net.ProfileEdge(r, k);
            const int32_t here = net.PathEdge(k, r);
            const int32_t there = net.PathEdge(k < net.W ? k + 1 : 1, r);
            if (net.point && r == net.N) AddFace(shape, {i, here, there});
            else if (i == 1 && net.closed) AddFace(shape, {here, i + net.M, i, there});
            else AddFace(shape, {i, i + net.M, here, there});
        }
}

void AddEndFaces(const Net& net, BuiltinShape& shape) {
    if (!net.solid) return;
    for (const int32_t r : {1, net.N + 1}) {
        if (r > net.Rows()) break;
        std::vector<int> edges(static_cast<size_t>(net.M));
        for (int32_t k = 1; k <= net.M; ++k) edges[static_cast<size_t>(k - 1)] = net.ProfileEdge(r, k);
        AddFace(shape, std::move(edges));
    }
}

}  // namespace

// Fewest as a path behind a profile of one edge that ends in a point.
ObjectCounts TranslationCountsAtLeast(Extended P) { return NetCounts(2, 1, P - 1, true, 0); }

bool MakeTranslationSurface(const GeneratorInput& input, BuiltinShape& shape) {
    shape = BuiltinShape();
    Curves curves;
    Net net;
    if (!NetMayFit(input) || !ReadCurves(input, curves) || !LayOutNet(input, curves, net)) return false;
    TurnProfileOutwards(curves, net.M);
    shape.attributeText = net.solid ? AttributeClosed : AttributeOpen;
    shape.faceColour = DefaultFaceColour();
    AddPoints(curves, net, shape);
    AddProfileCopies(net, shape);
    AddPathCopies(net, shape);
    AddStrips(net, shape);
    AddEndFaces(net, shape);
    return true;
}

}  // namespace kiv
