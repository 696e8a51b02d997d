#include "protocol/generators/conoid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/formula_compiled.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/text_utils.h"
#include "core/variables.h"
#include "geometry/curve_chains.h"
#include "protocol/curve_predicates.h"
#include "protocol/generators/director_curves.h"
#include "protocol/generators/ruled_net.h"
#include "protocol/generators/sampled_curves.h"

namespace kiv {

namespace {

constexpr int FormulaCommas = 15;
constexpr int32_t NoConoidMessage = 270;
constexpr int32_t CurvesCrossMessage = 273;

bool Fail(int32_t message) {
    model().ErrorText = MessageText(message);
    return false;
}

// ----- c2 as a formula curve, for the exact ends of the generators

class ExactCurve {
public:
    // The three formulas from field `first` of the text; range holds t0, t1 and the steps.
    bool Compile(const std::string& text, int first, const Extended* range) {
        int at = 0;
        for (int k = 0; k < 3; ++k)
            if (!formulas_[k].Compile(ExtractListField(',', text, first + k, at))) return false;
        const std::vector<Tvarliste>& list = variables().UserVariableList;
        auto value = [&](BuiltinVariable i) {
            return static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].Value : 0;
        };
        parameters_ = {value(VariableX), value(VariableY), 0, value(VariableU), value(VariableV)};
        t0_ = range[0];
        t1_ = range[1];
        steps_ = std::max<int64_t>(RoundHalfEven(range[2]), 1);
        return true;
    }

    // t at the i-th of the sample points, as the sampler places them.
    Extended ParameterOf(int64_t i) const { return i < steps_ ? t0_ + i * ((t1_ - t0_) / steps_) : t1_; }

    bool PointAt(Extended t, Vector3& p) const {
        FormulaParameters parameters = parameters_;
        parameters.t = t;
        return formulas_[0].Evaluate(parameters, p.x) && formulas_[1].Evaluate(parameters, p.y) &&
               formulas_[2].Evaluate(parameters, p.z);
    }

private:
    CompiledFormula formulas_[3];
    FormulaParameters parameters_;
    Extended t0_ = 0, t1_ = 0;
    int64_t steps_ = 1;
};

// Where the formula curve meets the plane through P of normal n within the
// parameter interval of its segment k (from 1), by secants from the interval's
// ends. False when the secants find no such point.
bool MeetingOnFormula(const ExactCurve& c2, const Vector3& p, const Vector3& n, int32_t k, Vector3& x) {
    const Extended a = c2.ParameterOf(k - 1), b = c2.ParameterOf(k);
    const Extended level = VecDot(n, p);
    auto offset = [&](Extended t, Extended& value) {
        Vector3 q;
        if (!c2.PointAt(t, q)) return false;
        value = VecDot(n, q) - level;
        return true;
    };
    Extended t0 = a, t1 = b, f0 = 0, f1 = 0;
    if (!offset(t0, f0) || !offset(t1, f1) || fabsl(f1 - f0) < Epsilon) return false;
    const Extended tolerance = Epsilon / 100;
    Extended t2 = (t0 * f1 - t1 * f0) / (f1 - f0);
    for (int round = 0; round <= 100; ++round) {
        t0 = t1;
        f0 = f1;
        t1 = t2;
        if (!offset(t1, f1)) return false;
        if (fabsl(f1) < tolerance) {
            const Extended slack = fabsl(b - a) * 1e-6L;
            if (t1 < std::min(a, b) - slack || t1 > std::max(a, b) + slack) return false;  // another part of c2
            return c2.PointAt(t1, x);
        }
        if (fabsl(f1 - f0) < tolerance) return false;
        t2 = (t0 * f1 - t1 * f0) / (f1 - f0);
    }
    return false;
}

// ----- the generators

struct Generators {
    std::vector<Vector3> from;  // the range of c1
    std::vector<Vector3> to;    // the endpoints on c2
    bool closed = false;        // the mesh closes along c1
    bool startMeets = false;    // the first generator has shrunk to an end point of c2
    bool endMeets = false;      // the last one has
};

// The first run of c1's points whose planes meet c2: indexes of its first and last point.
bool FindRange(const std::vector<Vector3>& c1, const OwnedList<PointNode>& c2, const Vector3& n, size_t& first,
               size_t& last) {
    auto meets = [&](const Vector3& p) {
        int32_t segment = 0;
        Vector3 x;
        bool notFound = true;
        PlaneMeetsPolyline(c2, p, n, segment, x, notFound);
        return !notFound;
    };
    first = 0;
    while (first < c1.size() && !meets(c1[first])) ++first;
    if (first == c1.size()) return false;
    last = first;
    while (last + 1 < c1.size() && meets(c1[last + 1])) ++last;
    return last > first;  // a single generator spans no surface
}

// The end of c2 that P coincides with, the preferred one when both do.
Vector3 MatchingEnd(const Vector3& p, const Vector3& preferred, const Vector3& other) {
    return PointsEqual(p, preferred) || !PointsEqual(p, other) ? preferred : other;
}

bool FindGenerators(const DirectorCurves& curves, const GeneratorInput& input, Generators& g) {
    const OwnedList<PointNode> c2 = ChainOfPoints(curves.c2, curves.c2.size());
    const Vector3& n = input.planeNormal;
    size_t first = 0, last = 0;
    if (curves.c2.size() < 2 || !FindRange(curves.c1, c2, n, first, last)) return Fail(NoConoidMessage);
    g.from.assign(curves.c1.begin() + static_cast<long>(first), curves.c1.begin() + static_cast<long>(last) + 1);
    const Vector3 &c2First = curves.c2.front(), &c2Last = curves.c2.back();
    g.startMeets = PointsEqual(g.from.front(), c2First) || PointsEqual(g.from.front(), c2Last);
    g.endMeets = PointsEqual(g.from.back(), c2Last) || PointsEqual(g.from.back(), c2First);
    // A mesh that wraps round needs three generators and cannot pass through a point.
    g.closed = curves.c1Closed && first == 0 && last + 1 == curves.c1.size() && g.from.size() >= 3 &&
               !g.startMeets && !g.endMeets;

    ExactCurve formula;
    const bool exact = curves.c2Formula && formula.Compile(input.defText, curves.c2Field, input.defValues + 9);
    int32_t segment = 0;  // keeps the generators on one branch of c2
    for (const Vector3& p : g.from) {
        Vector3 x, onCurve;
        bool notFound = true;
        PlaneMeetsPolylineNearIndex(c2, p, n, segment, x, notFound);
        if (notFound) return Fail(NoConoidMessage);
        if (exact && MeetingOnFormula(formula, p, n, segment, onCurve)) x = onCurve;
        g.to.push_back(x);
    }
    if (g.startMeets) g.to.front() = MatchingEnd(g.from.front(), c2First, c2Last);
    if (g.endMeets) g.to.back() = MatchingEnd(g.from.back(), c2Last, c2First);
    return true;
}

bool AllParallel(const Generators& g) {
    const OwnedList<PointNode> from = ChainOfPoints(g.from, g.from.size()), to = ChainOfPoints(g.to, g.to.size());
    return AreChainsJoinedByParallelLines(from, to);
}

// ----- the meshes

int32_t Parts(int32_t signedN) { return std::max(1, std::abs(signedN)); }

// A net of triangles over the grid generators; a generator that has shrunk to
// an end point of c2 makes a fan instead.
bool MakeNet(const Generators& g, int32_t signedN, BuiltinShape& shape) {
    const size_t m = g.from.size() - 1;
    const size_t first = g.startMeets ? 1 : 0, last = g.endMeets ? m - 1 : m;
    if (first > last) return Fail(NoConoidMessage);
    RuledNet net;
    net.from.assign(g.from.begin() + static_cast<long>(first), g.from.begin() + static_cast<long>(last) + 1);
    net.to.assign(g.to.begin() + static_cast<long>(first), g.to.begin() + static_cast<long>(last) + 1);
    // A generator of length 0 has no direction to divide along: c1 meets c2 inside.
    if (FirstPointRuling(net.from, net.to) != 0) return Fail(CurvesCrossMessage);
    net.n = Parts(signedN);
    net.closed = g.closed;
    if (g.startMeets) net.startPoint = g.from.front();
    if (g.endMeets) net.endPoint = g.from.back();
    net.faces = signedN >= 0;
    if (!CountsFitOrRefuse(RuledNetCounts(net))) return false;
    AddRuledNet(net, shape);
    return true;
}

// Parallel generators: the c1 chain, the endpoint chain and the generators,
// one four-sided face between neighbours (three-sided next to a meeting end).
bool MakeStrips(const Generators& g, int32_t signedN, BuiltinShape& shape) {
    const int32_t m = static_cast<int32_t>(g.from.size()) - 1;
    const bool s = g.startMeets, e = g.endMeets;
    if (m == 1 && s && e) return Fail(NoConoidMessage);
    const int32_t firstFull = s ? 2 : 1, lastFull = e ? m : m + 1;  // the generators of some length
    for (int32_t j = firstFull; j <= lastFull; ++j)
        if (PointDistance(g.from[j - 1], g.to[j - 1]) < Epsilon) return Fail(CurvesCrossMessage);
    // Each face has the generators of some length among its two.
    const int64_t full = lastFull - firstFull + 1, faces = signedN < 0 ? 0 : m;
    if (!ShapeFits(m + 1 + full, 2 * int64_t{m} + full, faces, faces == 0 ? 0 : 2 * faces + m + full - 1)) return false;

    shape.points = g.from;
    for (int32_t j = firstFull; j <= lastFull; ++j) shape.points.push_back(g.to[j - 1]);
    auto endpoint = [&](int32_t j) {
        if (j == 1 && s) return 1;
        if (j == m + 1 && e) return m + 1;
        return m + 1 + j - (s ? 1 : 0);
    };
    for (int32_t i = 1; i <= m; ++i) shape.edges.push_back({i, i + 1});
    for (int32_t i = 1; i <= m; ++i) shape.edges.push_back({endpoint(i), endpoint(i + 1)});
    for (int32_t j = firstFull; j <= lastFull; ++j) shape.edges.push_back({j, endpoint(j)});
    if (signedN < 0) return true;
    auto generator = [&](int32_t j) { return 2 * m + j - (s ? 1 : 0); };
    for (int32_t i = 1; i <= m; ++i) {
        std::vector<int> edges = {i, m + i};
        if (i >= firstFull) edges.push_back(generator(i));
        if (i + 1 <= lastFull) edges.push_back(generator(i + 1));
        shape.faces.push_back({std::string(), std::move(edges)});
    }
    return true;
}

}  // namespace

ObjectCounts ConoidCountsAtMost(Extended c1Points, CurveClosing closing, Extended signedN) {
    const Extended parts = std::max<Extended>(1, fabsl(signedN));
    return CountsAsItMayClose(c1Points, closing, [&](Extended G, bool closed) {
        return RuledNetCounts(G, parts, closed, 0, signedN >= 0);
    });
}

bool MakeConoid(const GeneratorInput& input, BuiltinShape& shape) {
    shape = BuiltinShape();
    DirectorCurves curves;
    Generators generators;
    const auto counts = [&](Extended c1, CurveClosing closing) {
        return ConoidCountsAtMost(c1, closing, input.signedN);
    };
    if (!RuledNetMayFit(input, FormulaCommas, counts)) return false;
    if (!ReadDirectorCurves(input, FormulaCommas, false, curves) || !FindGenerators(curves, input, generators))
        return false;
    shape.attributeText = AttributeOpen;
    shape.faceColour = DefaultFaceColour();
    if (AllParallel(generators)) return MakeStrips(generators, input.signedN, shape);
    return MakeNet(generators, input.signedN, shape);
}

}  // namespace kiv
