/*
 * Builds a surface from straight rulings between two curves, as a finely divided net or as two
 * triangles per strip. MakeConnectingTorse first checks the likely size, then reads the curves,
 * and FindRulings turns them into paired end points. The sign of signedN then picks
 * MakeDevelopable or MakeNet, and both check their exact counts before adding records to the
 * shape. A failed step returns false and ends the run. Rulings carries the result between the
 * steps, and its closed flag decides whether the last ruling is joined to the first.
 */
#include "protocol/generators/connecting_torse.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/model_state.h"
#include "core/point_lists.h"
#include "geometry/connecting_rulings.h"
#include "protocol/generators/director_curves.h"
#include "protocol/generators/ruled_net.h"
#include "protocol/generators/sampled_curves.h"
#include "protocol/run_texts.h"

namespace kiv {

namespace {

// The size check and the curve reader must get the same number, because each compares it with the
// commas in the DEF text to tell formulas from curve objects.
constexpr int FormulaCommas = 12;

bool Fail(const std::string& text) {
    model().ErrorText = text;
    return false;
}

std::string CommonPointText() {
    return RunText("Ruled surface, developable.\nAt least one point is point of c1 and c2.\nNot allowed.",
                   "Verbindungstorse.\nc1 und c2 haben mindestens 1 Punkt gemeinsam.\nDerzeit nicht zugelassen.");
}

// Entry k of l1 and entry k of l2 are the ends of one ruling, so both lists must keep the same
// length and order.
struct Rulings {
    std::vector<Vector3> l1;  // on c1
    std::vector<Vector3> l2;  // the partners on c2
    bool closed = false;      // every point of a closed c1 has one: the mesh closes
    bool solid = false;       // closed, and both curves are plane: they close it further
};

bool FindRulings(const DirectorCurves& curves, Rulings& r) {
    const OwnedList<PointNode> c1 = ChainOfPoints(curves.c1, curves.c1.size());
    const OwnedList<PointNode> c2 = ChainOfPoints(curves.c2, curves.c2.size());
    OwnedList<PointNode> l1, l2;
    ConnectingTorseRulings(curves.c1Closed, curves.c2Closed, c1, c2, l1, l2);
    r.l1 = PositionsOfChain(l1);
    r.l2 = PositionsOfChain(l2);
    if (r.l1.size() < 2 || r.l2.size() != r.l1.size()) return Fail(TooFewRulingsText());
    // A ruling of length 0 has no direction to divide along.
    if (FirstPointRuling(r.l1, r.l2) != 0) return Fail(CommonPointText());
    // One c1 point without a ruling leaves a gap, so 12 points with 11 rulings stay open. With
    // only 2 rulings the strip back would fall on the strip out, hence the minimum of 3.
    r.closed = curves.c1Closed && r.l1.size() == curves.c1.size() && r.l1.size() >= 3;
    return true;
}

// A closed net's caps, each a face of the G rulings' ends.
ObjectCounts WithCaps(const ObjectCounts& net, Extended caps, Extended G) {
    // Caps reuse edges the net already has, so points and edges stay the same: 2 caps over 8
    // rulings add 2 faces and 16 edge uses.
    return {net.points, net.edges, net.faces + caps, net.edgeUses + caps * G};
}

// The two caps: the ring of the rulings' ends on c1 (level 1) and on c2 (the top level).
void AddCaps(const RuledNet& net, bool c1Planar, bool c2Planar, BuiltinShape& shape) {
    const int32_t m = net.CellsPerLevel();
    // n parts give n + 1 levels, so with n = 4 the caps lie at levels 1 and 5. Each curve is
    // capped on its own, even when the other is not plane.
    for (const auto& [planar, level] : {std::pair{c1Planar, 1}, std::pair{c2Planar, net.n + 1}}) {
        if (!planar) continue;
        std::vector<int> edges;
        for (int32_t c = 1; c <= m; ++c) edges.push_back(net.LevelEdge(level, c));
        shape.faces.push_back({std::string(), std::move(edges)});
    }
}

bool MakeNet(const Rulings& r, int32_t n, bool c1Planar, bool c2Planar, BuiltinShape& shape) {
    RuledNet net;
    net.from = r.l1;
    net.to = r.l2;
    net.n = n;
    net.closed = r.closed;
    const Extended caps = r.closed ? int{c1Planar} + int{c2Planar} : 0;
    if (!CountsFitOrRefuse(WithCaps(RuledNetCounts(net), caps, net.G()))) return false;
    AddRuledNet(net, shape);
    if (r.closed) AddCaps(net, c1Planar, c2Planar, shape);
    return true;
}

// The strips between G rulings: two triangles each.
ObjectCounts DevelopableCounts(Extended G, bool closed) {
    // For 4 rulings, a closed band has 4 strips, 16 edges and 8 faces; an open one has 3 strips,
    // 13 edges and 6 faces.
    const Extended strips = closed ? G : G - 1;
    return {2 * G, 3 * strips + G, 2 * strips, 6 * strips};
}

// Two triangles per strip: the points of L1, then those of L2; the c1 chain
// (backwards), the c2 chain, the rulings and the auxiliary diagonals.
bool MakeDevelopable(const Rulings& r, BuiltinShape& shape) {
    const int32_t G = static_cast<int32_t>(r.l1.size());
    const int32_t m = r.closed ? G : G - 1;
    if (!CountsFitOrRefuse(DevelopableCounts(G, r.closed))) return false;
    shape.points = r.l1;
    shape.points.insert(shape.points.end(), r.l2.begin(), r.l2.end());
    auto next = [&](int32_t k) { return k < G ? k + 1 : 1; };
    // Numbers start at 1, and point k on c1 has its partner at G + k. The last edge of a closed
    // chain runs from point 1 back to G, keeping the backward direction.
    for (int32_t i = 1; i <= m; ++i) shape.edges.push_back(i < G ? BuiltinEdge{i + 1, i} : BuiltinEdge{1, G});
    for (int32_t k = 1; k <= m; ++k) shape.edges.push_back({G + k, G + next(k)});
    for (int32_t k = 1; k <= G; ++k) shape.edges.push_back({k, G + k});
    // The negative start index marks the diagonal as auxiliary; its size is still the point
    // number.
    for (int32_t k = 1; k <= m; ++k) shape.edges.push_back({-k, G + next(k)});
    // These are the edge numbers just before the first ruling and the first diagonal, so they
    // depend on the order of the loops above. With G = m = 4 the rulings are edges 9 to 12 and the
    // diagonals 13 to 16.
    const int32_t rulings = 2 * m, diagonals = 2 * m + G;
    for (int32_t k = 1; k <= m; ++k) shape.faces.push_back({std::string(), {rulings + k, m + k, diagonals + k}});
    for (int32_t k = 1; k <= m; ++k)
        shape.faces.push_back({std::string(), {k, diagonals + k, rulings + next(k)}});
    return true;
}

Vector3 Mid(const Vector3& a, const Vector3& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }

}  // namespace

std::string TooFewRulingsText() { return RunText("VB: less then 2 generating lines!", "VB hat weniger als 2 Erzeugende!"); }

ObjectCounts ConnectingTorseCountsAtMost(Extended c1Points, CurveClosing closing, Extended signedN) {
    const Extended parts = std::max<Extended>(1, fabsl(signedN));
    return CountsAsItMayClose(c1Points, closing, [&](Extended G, bool closed) {
        if (signedN < 0) return DevelopableCounts(G, closed);
        // Whether the curves are plane is not known yet, so a closed net is counted with both
        // caps.
        return WithCaps(RuledNetCounts(G, parts, closed, 0, true), closed ? 2 : 0, G);
    });
}

bool MakeConnectingTorse(const GeneratorInput& input, BuiltinShape& shape) {
    shape = BuiltinShape();
    DirectorCurves curves;
    Rulings r;
    const auto counts = [&](Extended c1, CurveClosing closing) {
        return ConnectingTorseCountsAtMost(c1, closing, input.signedN);
    };
    if (!RuledNetMayFit(input, FormulaCommas, counts)) return false;
    if (!ReadDirectorCurves(input, FormulaCommas, true, curves) || !FindRulings(curves, r)) return false;
    const bool developable = input.signedN < 0;
    // Developable strips get no caps, so both flags stay false there and the shape is marked open
    // even when its strips close.
    const bool c1Planar = !developable && IsPlanar(curves.c1);
    const bool c2Planar = !developable && IsPlanar(curves.c2);
    r.solid = r.closed && c1Planar && c2Planar;
    shape.attributeText = r.solid ? AttributeClosed : AttributeOpen;
    shape.faceColour = DefaultFaceColour();
    // A solid has at least 3 rulings, so the index cannot fall below 0. With 8 rulings this is the
    // midpoint between c1's end of the first and c2's end of the fourth, roughly opposite.
    if (r.solid) shape.referencePoint = Mid(r.l1.front(), r.l2[r.l1.size() / 2 - 1]);
    if (developable) return MakeDevelopable(r, shape);
    return MakeNet(r, std::max(1, std::abs(input.signedN)), c1Planar, c2Planar, shape);
}

}  // namespace kiv
