#include "protocol/generators/revolution.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/text_utils.h"
#include "protocol/curve_objects.h"
#include "protocol/curve_predicates.h"
#include "protocol/formula_curves.h"
#include "protocol/object_sizes.h"

namespace kiv {

namespace {

// Divisions of 40 and more make the inner lines of that direction auxiliary.
constexpr int32_t SmoothDivisions = 40;

struct Meridian {
    std::vector<Vector3> points;  // lowest end first
    Extended middleZ = 0;         // halfway between the ends as given
    bool closed = false;          // the repeated last point of a formula curve is dropped
    bool fromCurve = false;
};

std::vector<Vector3> ChainPositions(ListEnds<const PointNode> chain) {
    std::vector<Vector3> positions;
    for (const PointNode* p : chain) positions.push_back(p->position);
    return positions;
}

bool SampleMeridian(const GeneratorInput& input, Meridian& meridian) {
    int at = 0;
    const std::string fx = ExtractListField(',', input.defText, 1, at);
    const std::string fy = ExtractListField(',', input.defText, 2, at);
    const std::string fz = ExtractListField(',', input.defText, 3, at);
    OwnedList<PointNode> chain;
    const bool sampled = SampleFormulaCurve(fx, fy, fz, input.defValues[3], input.defValues[4], input.defValues[5],
                                            chain.ends());
    meridian.points = ChainPositions(chain);
    if (!sampled) return false;  // a gap in the meridian would tear the surface
    if (meridian.points.size() >= 2 && meridian.points.back().z < meridian.points.front().z)
        std::reverse(meridian.points.begin(), meridian.points.end());
    if (!meridian.points.empty()) meridian.middleZ = (meridian.points.front().z + meridian.points.back().z) * 0.5L;
    if (meridian.points.size() >= 2 && PointsEqual(meridian.points.front(), meridian.points.back())) {
        meridian.closed = true;
        meridian.points.pop_back();
    }
    return true;
}

// The cached record is turned too, so that it reads lowest end first like the profile.
void ReverseCachedCurve(CachedCurve& curve) {
    PointNode *first = nullptr, *last = nullptr;
    CopyPointListReversed(curve.firstPoint, curve.lastPoint, first, last);
    FreePointList(curve.firstPoint, curve.lastPoint);
    curve.firstPoint = first;
    curve.lastPoint = last;
}

// Each object of the run takes the next record, whatever becomes of its build.
bool TakeCachedMeridian(Meridian& meridian) {
    CachedCurve* curve = TakeCachedCurve();
    if (!curve) return false;
    if (curve->firstPoint && curve->lastPoint->position.z < curve->firstPoint->position.z)
        ReverseCachedCurve(*curve);
    meridian.points = ChainPositions({curve->firstPoint, curve->lastPoint});
    if (!meridian.points.empty()) meridian.middleZ = (meridian.points.front().z + meridian.points.back().z) * 0.5L;
    meridian.closed = curve->closed != 0;
    meridian.fromCurve = true;
    return true;
}

// The layout of the net: counts and where each family of edges begins.
struct Net {
    int32_t n = 0;      // meridian points used
    int32_t M = 0;      // points per ring
    bool B = false;     // bottom apex
    bool T = false;     // top apex
    bool C = false;     // closed meridian
    bool solid = false; // m > 0: caps at open ring ends
    int32_t R = 0;      // rings
    int32_t b = 0;      // ring edges
    int32_t meridianEdges = 0;
    int32_t quads = 0;
    int32_t caps = 0;
    bool smoothMeridians = false;  // meridian and apex edges auxiliary
    bool smoothRings = false;      // inner ring edges auxiliary

    int32_t RingPoint(int32_t k, int32_t j) const { return (k - 1) * M + j; }
    int32_t RingEdge(int32_t k, int32_t j) const { return (k - 1) * M + j; }
    int32_t MeridianEdge(int32_t p) const { return b + p; }
    int32_t BottomApexEdge(int32_t t) const { return b + meridianEdges + t; }
    int32_t TopApexEdge(int32_t t) const { return b + meridianEdges + (B ? M : 0) + t; }
    int32_t BottomApex() const { return R * M + 1; }
    int32_t TopApex() const { return R * M + (B ? 2 : 1); }
    int32_t Next(int32_t j) const { return j < M ? j + 1 : 1; }
};

bool NetFits(const Net& net) {
    const Extended M = net.M, apexes = Extended(net.B) + net.T;
    return CountsFitOrRefuse({Extended(net.R) * M + apexes, Extended(net.b) + net.meridianEdges + apexes * M,
                              Extended(net.quads) + apexes * M + net.caps,
                              4 * Extended(net.quads) + 3 * apexes * M + Extended(net.caps) * M},
                             MaxSurfaceRecords);
}

// The most points the meridian can have: the DEF line's steps + 1, or the
// points of the curve record that the object will take.
Extended MeridianPointsAtMost(const GeneratorInput& input, bool formula) {
    if (formula) return Extended(RoundHalfEven(input.defValues[5])) + 1;
    return CachedPointCount(NextCachedCurve());
}

bool RevolutionMayFit(const GeneratorInput& input, bool formula) {
    return CountsFitBeforeCurves(RevolutionCountsAtMost(MeridianPointsAtMost(input, formula), input.m), !formula,
                                 MaxSurfaceRecords);
}

bool LayOutNet(const GeneratorInput& input, const Meridian& meridian, Net& net) {
    const size_t count = meridian.points.size();
    if (count < 2 || count > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return false;
    net.n = static_cast<int32_t>(count);
    net.M = std::abs(input.m);
    net.C = meridian.closed;
    // A closed meridian never touches the axis; its ends are no apexes.
    net.B = !net.C && LiesOnZAxis(meridian.points.front());
    net.T = !net.C && LiesOnZAxis(meridian.points.back());
    net.solid = input.m > 0;
    net.R = net.n - net.B - net.T;
    // The DEF line refuses every meridian that would leave no ring or a flat closed one.
    if (net.M < 3 || net.R < 1 || (net.C && net.n < 3)) return false;
    const int64_t ringEdges = int64_t{net.R} * net.M;
    // Refused before the meridian was read; kept so that no count below can wrap.
    if (ringEdges > std::numeric_limits<int32_t>::max() / 4) {
        model().ErrorText = MessageText(188);
        return false;
    }
    net.b = static_cast<int32_t>(ringEdges);
    net.meridianEdges = net.C ? net.b : net.b - net.M;
    net.quads = net.meridianEdges;
    net.caps = net.solid && !net.C ? 2 - net.B - net.T : 0;
    net.smoothMeridians = !meridian.fromCurve && net.M >= SmoothDivisions;
    net.smoothRings = !meridian.fromCurve && net.n >= SmoothDivisions;
    return NetFits(net);
}

// ----- points

void AddPoints(const Meridian& meridian, const Net& net, BuiltinShape& shape) {
    const Extended angleStep = 2 * Pi / net.M;
    std::vector<Extended> cosines(static_cast<size_t>(net.M)), sines(static_cast<size_t>(net.M));
    for (int32_t j = 0; j < net.M; ++j) {
        cosines[static_cast<size_t>(j)] = cosl(j * angleStep);
        sines[static_cast<size_t>(j)] = sinl(j * angleStep);
        SnapToZeroOrUnit(cosines[static_cast<size_t>(j)]);
        SnapToZeroOrUnit(sines[static_cast<size_t>(j)]);
    }
    shape.points.reserve(static_cast<size_t>(net.R) * static_cast<size_t>(net.M) + 2);
    for (int32_t k = 1; k <= net.R; ++k) {
        const Vector3& p = meridian.points[static_cast<size_t>(k - 1 + net.B)];
        const Extended r = sqrtl(p.x * p.x + p.y * p.y);
        for (int32_t j = 0; j < net.M; ++j)
            shape.points.push_back({r * cosines[static_cast<size_t>(j)], r * sines[static_cast<size_t>(j)], p.z});
    }
    if (net.B) shape.points.push_back(meridian.points.front());
    if (net.T) shape.points.push_back(meridian.points.back());
}

// ----- edges

// Ring 1 of an open meridian without a bottom apex, and ring R without a top
// apex, are outlines and stay visible.
bool RingIsSmooth(const Net& net, int32_t k) {
    if (!net.smoothRings) return false;
    if (net.C) return true;
    return !((k == 1 && !net.B) || (k == net.R && !net.T));
}

void AddEdges(const Net& net, BuiltinShape& shape) {
    auto add = [&](int32_t from, int32_t to, bool smooth) { shape.edges.push_back({smooth ? -from : from, to}); };
    const int32_t M = net.M;
    shape.edges.reserve(static_cast<size_t>(net.b) + static_cast<size_t>(net.meridianEdges) +
                        static_cast<size_t>((net.B + net.T) * M));
    for (int32_t k = 1; k <= net.R; ++k) {
        const bool smooth = RingIsSmooth(net, k);
        const int32_t base = (k - 1) * M;
        for (int32_t j = 1; j <= M; ++j) {
            // Ring edge 1 runs backwards where face 1 lists its boundary in order.
            if (k == 1 && j == 1 && !net.B) add(2, 1, smooth);
            else add(base + j, base + net.Next(j), smooth);
        }
    }
    for (int32_t p = 1; p <= net.meridianEdges; ++p) {
        // A closed meridian's last row joins ring R back to ring 1.
        const int32_t to = p + M <= net.b ? p + M : p + M - net.b;
        add(p, to, net.smoothMeridians);
    }
    if (net.B)
        for (int32_t j = 1; j <= M; ++j) add(net.BottomApex(), net.RingPoint(1, j), net.smoothMeridians);
    if (net.T)
        for (int32_t j = 1; j <= M; ++j) add(net.TopApex(), net.RingPoint(net.R, j), net.smoothMeridians);
}

// ----- faces

void AddFace(BuiltinShape& shape, std::vector<int> edges) { shape.faces.push_back({std::string(), std::move(edges)}); }

void AddQuadrilaterals(const Net& net, BuiltinShape& shape) {
    const int32_t M = net.M;
    const int32_t rows = net.quads / M;
    for (int32_t k = 1; k <= rows; ++k) {
        const int32_t above = k < net.R ? k + 1 : 1;
        const int32_t base = (k - 1) * M;
        for (int32_t j = 1; j <= M; ++j)
            AddFace(shape, {net.RingEdge(k, j), net.RingEdge(above, j), net.MeridianEdge(base + j),
                            net.MeridianEdge(base + net.Next(j))});
    }
    // Face 1 lists its boundary in order when ring edge 1 runs backwards.
    if (net.quads > 0 && !net.B) shape.faces.front().edges = {net.b + 2, M + 1, net.b + 1, 1};
}

void AddFansAndCaps(const Net& net, BuiltinShape& shape) {
    const int32_t M = net.M;
    if (net.B)
        for (int32_t t = 1; t <= M; ++t)
            AddFace(shape, {net.BottomApexEdge(net.Next(t)), net.BottomApexEdge(t), net.RingEdge(1, t)});
    if (net.T)
        for (int32_t t = 1; t <= M; ++t)
            AddFace(shape, {net.RingEdge(net.R, t), net.TopApexEdge(t), net.TopApexEdge(net.Next(t))});
    if (net.caps == 0) return;
    auto addCap = [&](int32_t k) {
        std::vector<int> edges(static_cast<size_t>(M));
        for (int32_t j = 1; j <= M; ++j) edges[static_cast<size_t>(j - 1)] = net.RingEdge(k, j);
        AddFace(shape, std::move(edges));
    };
    if (!net.B) addCap(1);
    if (!net.T) addCap(net.R);
}

}  // namespace

ObjectCounts RevolutionCountsAtMost(Extended P, Extended m) {
    const Extended M = fabsl(m);
    return {P * M + 2, 2 * P * M, P * M + 2, 4 * P * M + 2 * M};
}

bool LiesOnZAxis(const Vector3& p) { return fabsl(p.x) < Epsilon && fabsl(p.y) < Epsilon; }

int32_t MeridianFault(ListEnds<const PointNode> chain, bool closed) {
    if (PolylineHasConstantZ(chain)) return 136;
    if (PolylineCrossesAxis(chain)) return 220;
    if (closed && PolylineTouchesAxis(chain)) return 220;
    bool allOnAxis = true;
    long count = 0;
    for (const PointNode* p : chain) {
        allOnAxis = allOnAxis && LiesOnZAxis(p->position);
        ++count;
    }
    // Nothing to turn: no ring, or a closed meridian without area.
    if (allOnAxis) return 220;
    if (closed && count < 3) return 136;
    return 0;
}

bool MakeSurfaceOfRevolution(const GeneratorInput& input, BuiltinShape& shape) {
    shape = BuiltinShape();
    Meridian meridian;
    const bool formula = input.defText.find(',') != std::string::npos;
    if (!RevolutionMayFit(input, formula)) return false;
    if (!(formula ? SampleMeridian(input, meridian) : TakeCachedMeridian(meridian))) return false;
    if (meridian.points.empty()) return false;
    Net net;
    if (!LayOutNet(input, meridian, net)) return false;
    const bool modelled = net.C || (net.B && net.T) || net.solid;
    shape.attributeText = modelled ? AttributeClosed : AttributeOpen;
    shape.referencePoint = {0, 0, meridian.middleZ};
    shape.faceColour = DefaultFaceColour();
    AddPoints(meridian, net, shape);
    AddEdges(net, shape);
    shape.faces.reserve(static_cast<size_t>(net.quads) + static_cast<size_t>((net.B + net.T) * net.M) +
                        static_cast<size_t>(net.caps));
    AddQuadrilaterals(net, shape);
    AddFansAndCaps(net, shape);
    return true;
}

}  // namespace kiv
