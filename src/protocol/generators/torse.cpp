#include "protocol/generators/torse.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/text_utils.h"
#include "geometry/curve_tangents.h"
#include "protocol/curve_objects.h"
#include "protocol/formula_curves.h"
#include "protocol/object_sizes.h"

namespace kiv {

namespace {

std::vector<Vector3> ChainPositions(ListEnds<const PointNode> chain) {
    std::vector<Vector3> positions;
    for (const PointNode* p : chain) positions.push_back(p->position);
    return positions;
}

bool SampleCurve(const GeneratorInput& input, std::vector<Vector3>& curve) {
    int at = 0;
    const std::string fx = ExtractListField(',', input.defText, 1, at);
    const std::string fy = ExtractListField(',', input.defText, 2, at);
    const std::string fz = ExtractListField(',', input.defText, 3, at);
    OwnedList<PointNode> chain;
    const bool sampled = SampleFormulaCurve(fx, fy, fz, input.defValues[3], input.defValues[4], input.defValues[5],
                                            chain.ends());
    curve = ChainPositions(chain);
    return sampled;  // a gap in the curve would bend the tangents wrongly
}

bool TakeCachedEdgeOfRegression(std::vector<Vector3>& curve) {
    CachedCurve* record = TakeCachedCurve();
    if (!record) return false;
    curve = ChainPositions({record->firstPoint, record->lastPoint});
    return true;
}

// Where the points, edges and faces of the net stand. P(a, b) lies on the
// tangent at curve point a, where the involute from curve point a − b crosses
// it; P(a, 0) is the curve point. Involute d holds P(d + 1, 1), P(d + 2, 2), …
struct Net {
    int32_t K = 0;  // curve points 1 … K + 1 are used
    bool fine = true;

    ObjectCounts Counts() const { return TorseCounts(fine ? K + 1 : -(Extended(K) + 1)); }

    // What comes before involute d among the involutes: points and edges alike.
    int32_t InvoluteOffset(int32_t d) const { return (d - 1) * (K + 1) - (d - 1) * d / 2; }
    int32_t InvolutePointCount() const { return K * (K + 1) / 2; }

    // Fine form numbering.
    int32_t Point(int32_t a, int32_t b) const { return b == 0 ? a : K + 1 + InvoluteOffset(a - b) + b; }
    int32_t CellCentre(int32_t cell) const { return K + 1 + InvolutePointCount() + cell; }
    int32_t CurveEdge(int32_t a) const { return a; }
    // The involute edge from P(a, b) to P(a + 1, b + 1).
    int32_t InvoluteEdge(int32_t a, int32_t b) const { return K + InvoluteOffset(a - b) + b + 1; }
    // The tangent edge from P(a, b) to P(a, b − 1), b ≥ 1.
    int32_t TangentEdge(int32_t a, int32_t b) const { return K + InvolutePointCount() + Point(a, b) - (K + 1); }
    int32_t CellEdge(int32_t cell, int32_t e) const { return K + 2 * InvolutePointCount() + 4 * (cell - 1) + e; }

    // Coarse form numbering: involute 1 holds P(a, a − 1), a = 2 … K + 1.
    int32_t CoarsePoint(int32_t a) const { return K + a; }
    int32_t CoarseInvoluteEdge(int32_t a) const { return K + a; }  // from P(a, a − 1); a = 1: from C1
    int32_t CoarseTangentEdge(int32_t a) const { return 2 * K + a - 1; }
    int32_t CoarseDiagonal(int32_t a) const { return 3 * K + a - 1; }
};

// The counts come from the DEF line alone: they are refused before the curve is read.
bool NetFits(const Net& net, bool takesRecord) { return CountsFitBeforeCurves(net.Counts(), takesRecord, MaxSurfaceRecords); }

void AddFace(BuiltinShape& shape, std::vector<int> edges) { shape.faces.push_back({std::string(), std::move(edges)}); }

// ----- the fine form

// The involute points, P[a][b] for 1 ≤ b < a ≤ K + 1, and P[a][0] the curve point.
using PointTable = std::vector<std::vector<Vector3>>;

PointTable InvolutePoints(const std::vector<Vector3>& curve, int32_t K) {
    PointTable P(static_cast<size_t>(K + 2));
    for (int32_t a = 1; a <= K + 1; ++a) {
        auto& row = P[static_cast<size_t>(a)];
        row.resize(static_cast<size_t>(a));
        for (int32_t b = 0; b < a; ++b) PointBackAlongTangent(curve, a, row[static_cast<size_t>(b)], b);
    }
    return P;
}

// The cells (d + b, b) between involutes d and d + 1, d = 1 … K − 1, b = 1 … K − d.
template <typename Visit>
void ForEachCell(int32_t K, Visit visit) {
    int32_t cell = 0;
    for (int32_t d = 1; d <= K - 1; ++d)
        for (int32_t b = 1; b <= K - d; ++b) visit(++cell, d + b, b);
}

void AddFinePoints(const std::vector<Vector3>& curve, const Net& net, BuiltinShape& shape) {
    const int32_t K = net.K;
    const PointTable P = InvolutePoints(curve, K);
    auto at = [&](int32_t a, int32_t b) -> const Vector3& { return P[static_cast<size_t>(a)][static_cast<size_t>(b)]; };
    shape.points.reserve(static_cast<size_t>(net.Counts().points));
    for (int32_t a = 1; a <= K + 1; ++a) shape.points.push_back(curve[static_cast<size_t>(a - 1)]);
    for (int32_t d = 1; d <= K; ++d)
        for (int32_t b = 1; b <= K + 1 - d; ++b) shape.points.push_back(at(d + b, b));
    ForEachCell(K, [&](int32_t, int32_t a, int32_t b) {
        Vector3 m1, m2, centre;
        VecLinComb(at(a, b), at(a + 1, b), m1, 0.5L, 0.5L);
        VecLinComb(at(a + 1, b + 1), at(a, b - 1), m2, 0.5L, 0.5L);
        VecLinComb(m1, m2, centre, 0.5L, 0.5L);
        shape.points.push_back(centre);
    });
}

void AddFineEdges(const Net& net, BuiltinShape& shape) {
    const int32_t K = net.K;
    auto& edges = shape.edges;
    edges.reserve(static_cast<size_t>(net.Counts().edges));
    for (int32_t a = 1; a <= K; ++a) edges.push_back({a, a + 1});
    for (int32_t d = 1; d <= K; ++d)
        for (int32_t b = 0; b <= K - d; ++b) edges.push_back({net.Point(d + b, b), net.Point(d + b + 1, b + 1)});
    for (int32_t d = 1; d <= K; ++d)
        for (int32_t b = 1; b <= K + 1 - d; ++b) edges.push_back({net.Point(d + b, b), net.Point(d + b, b - 1)});
    ForEachCell(K, [&](int32_t cell, int32_t a, int32_t b) {
        const int32_t centre = -net.CellCentre(cell);
        edges.push_back({centre, net.Point(a, b)});
        edges.push_back({centre, net.Point(a + 1, b + 1)});
        edges.push_back({centre, net.Point(a, b - 1)});
        edges.push_back({centre, net.Point(a + 1, b)});
    });
}

void AddFineFaces(const Net& net, BuiltinShape& shape) {
    const int32_t K = net.K;
    shape.faces.reserve(static_cast<size_t>(net.Counts().faces));
    // One triangle per strip at the curve, then four per cell.
    for (int32_t a = 1; a <= K; ++a)
        AddFace(shape, {net.InvoluteEdge(a, 0), net.TangentEdge(a + 1, 1), net.CurveEdge(a)});
    ForEachCell(K, [&](int32_t cell, int32_t a, int32_t b) {
        const int e1 = net.CellEdge(cell, 1), e2 = net.CellEdge(cell, 2);
        const int e3 = net.CellEdge(cell, 3), e4 = net.CellEdge(cell, 4);
        AddFace(shape, {e1, net.InvoluteEdge(a, b), e2});
        AddFace(shape, {e3, net.TangentEdge(a, b), e1});
        AddFace(shape, {e4, net.InvoluteEdge(a, b - 1), e3});
        AddFace(shape, {e2, net.TangentEdge(a + 1, b + 1), e4});
    });
}

// ----- the coarse form

void AddCoarseNet(const std::vector<Vector3>& curve, const Net& net, BuiltinShape& shape) {
    const int32_t K = net.K;
    for (int32_t a = 1; a <= K + 1; ++a) shape.points.push_back(curve[static_cast<size_t>(a - 1)]);
    for (int32_t a = 2; a <= K + 1; ++a) {
        Vector3 p;
        PointBackAlongTangent(curve, a, p, a - 1);
        shape.points.push_back(p);
    }
    auto& edges = shape.edges;
    for (int32_t a = 1; a <= K; ++a) edges.push_back({a, a + 1});
    edges.push_back({1, net.CoarsePoint(2)});
    for (int32_t a = 2; a <= K; ++a) edges.push_back({net.CoarsePoint(a), net.CoarsePoint(a + 1)});
    // Each tangent runs from the involute to its curve point, so the strips close.
    for (int32_t a = 2; a <= K + 1; ++a) edges.push_back({-net.CoarsePoint(a), a});
    for (int32_t a = 2; a <= K; ++a) edges.push_back({net.CoarsePoint(a + 1), a});
    for (int32_t a = 2; a <= K; ++a)
        AddFace(shape, {net.CoarseInvoluteEdge(a), net.CoarseTangentEdge(a), net.CoarseDiagonal(a)});
    for (int32_t a = 2; a <= K; ++a)
        AddFace(shape, {net.CoarseTangentEdge(a + 1), net.CoarseDiagonal(a), net.CurveEdge(a)});
    AddFace(shape, {net.CoarseInvoluteEdge(1), net.CurveEdge(1), net.CoarseTangentEdge(2)});
}

}  // namespace

void PointBackAlongTangent(const std::vector<Vector3>& points, int32_t k, Vector3& result, int32_t count) {
    const int32_t size = static_cast<int32_t>(points.size());
    if (k < 1 || k > size) {
        result = Vector3{};
        return;
    }
    const Vector3& pk = points[static_cast<size_t>(k - 1)];
    result = pk;
    if (count <= 0 || k - 1 < 1 || k + 1 > size || k - count < 1) return;
    uint8_t ok = 0;
    Extended radius = 0;
    Vector3 tangent;
    TangentAtFirstOfThreePoints(pk, points[static_cast<size_t>(k - 2)], points[static_cast<size_t>(k)], ok, radius,
                                tangent);
    Extended length = 0;
    for (int32_t i = k - count; i < k; ++i)
        length += PointDistance(points[static_cast<size_t>(i - 1)], points[static_cast<size_t>(i)]);
    VecLinComb(pk, tangent, result, 1, -length);
}

ObjectCounts TorseCounts(Extended m) {
    const Extended K = fabsl(m) - 1;
    const Extended faces = m > 0 ? (2 * K - 1) * K : 2 * K - 1;
    if (m > 0) return {K + 1 + K * K, 3 * K * K, faces, 3 * faces};
    return {2 * K + 1, 4 * K - 1, faces, 3 * faces};
}

bool MakeTorse(const GeneratorInput& input, BuiltinShape& shape) {
    shape = BuiltinShape();
    Net net;
    net.fine = input.m > 0;
    net.K = static_cast<int32_t>(std::abs(int64_t{input.m}) - 1);
    const bool formula = input.defText.find(',') != std::string::npos;
    if (!NetFits(net, !formula)) return false;
    std::vector<Vector3> curve;
    if (!(formula ? SampleCurve(input, curve) : TakeCachedEdgeOfRegression(curve))) return false;
    // The DEF line refuses plane and straight curves: at least four points.
    if (net.K < 1 || curve.size() < static_cast<size_t>(net.K) + 2) return false;
    shape.attributeText = AttributeOpen;
    shape.referencePoint = Vector3{};
    shape.faceColour = DefaultFaceColour();
    if (!net.fine) {
        AddCoarseNet(curve, net, shape);
        return true;
    }
    AddFinePoints(curve, net, shape);
    AddFineEdges(net, shape);
    AddFineFaces(net, shape);
    return true;
}

}  // namespace kiv
