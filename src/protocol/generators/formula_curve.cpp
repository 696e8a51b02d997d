/*
 * Turns the three formulas of a DEF line into a chain of points and edges without faces. Sample
 * collects the samples, then MakeFormulaCurve checks their number against the rounded step count,
 * decides whether the ends meet and numbers the edges to match. Refusals go through Refuse, which
 * empties the shape and leaves the text in the model's ErrorText.
 */
#include "protocol/generators/formula_curve.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/text_utils.h"
#include "protocol/catalogue_query.h"
#include "protocol/formula_curves.h"

namespace kiv {

namespace {

// The samples of the curve, in order; false with ErrorText when one fails.
bool Sample(const GeneratorInput& input, std::vector<Vector3>& points) {
    int position = 0;
    const std::string fx = ExtractListField(',', input.defText, 1, position);
    const std::string fy = ExtractListField(',', input.defText, 2, position);
    const std::string fz = ExtractListField(',', input.defText, 3, position);
    OwnedList<PointNode> chain;
    const bool sampled = SampleFormulaCurve(fx, fy, fz, input.defValues[3], input.defValues[4],
                                            input.defValues[5], chain.ends());
    for (const PointNode* p : chain) points.push_back(p->position);
    return sampled;
}

// Compared coordinate by coordinate, so the tolerance is a box, not a distance. A coordinate that
// is not a number compares false and leaves the curve open.
bool SameWithinEpsilon(const Vector3& p, const Vector3& q) {
    return fabsl(p.x - q.x) < Epsilon && fabsl(p.y - q.y) < Epsilon && fabsl(p.z - q.z) < Epsilon;
}

bool Refuse(BuiltinShape& shape, const std::string& text) {
    shape = BuiltinShape();
    model().ErrorText = text;
    return false;
}

}  // namespace

bool MakeFormulaCurve(const GeneratorInput& input, BuiltinShape& shape) {
    const int64_t steps = RoundHalfEven(input.defValues[5]);
    // Written so that a count that is not a number is refused too.
    if (!(input.defValues[5] >= 1) || steps < 1) return Refuse(shape, MessageText(141));
    std::vector<Vector3> points;
    if (!Sample(input, points)) return Refuse(shape, model().ErrorText);
    // The edge loop below counts on exactly steps + 1 samples; fewer would give edges to points
    // that do not exist.
    if (points.size() != static_cast<size_t>(steps) + 1) return Refuse(shape, MessageText(188));
    const bool closed = SameWithinEpsilon(points.front(), points.back());
    CatalogueQuery().curveClosed = closed ? 1 : 0;
    if (closed) points.pop_back();

    shape = BuiltinShape();
    shape.attributeText = AttributeOpen;
    shape.referencePoint = {0.5L, 0.5L, 0.5L};
    shape.faceColour = DefaultFaceColour();
    shape.points = std::move(points);
    const int count = static_cast<int>(shape.points.size());
    // The wrap to 1 happens only in a closed curve: 4 steps give 5 samples, the last is dropped,
    // and the edges are 1-2, 2-3, 3-4 and 4-1.
    for (int i = 1; i <= static_cast<int>(steps); ++i) shape.edges.push_back({i, i < count ? i + 1 : 1});
    // A closed curve of one step would be an edge from its only point to itself.
    for (const BuiltinEdge& e : shape.edges)
        if (e.start == e.end) return Refuse(shape, MessageText(199));
    return true;
}

}  // namespace kiv
