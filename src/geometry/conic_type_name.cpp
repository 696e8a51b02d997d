#include "geometry/conic_type_name.h"

#include <algorithm>
#include <cmath>

#include "core/preferences.h"
#include "geometry/curve_recognisers.h"

namespace kiv {

namespace {

// Ratio of the smaller to the larger principal coefficient below which the
// conic counts as a parabola, and the relative difference below which the two
// count as equal (a circle).
constexpr Extended FlatRatio = 1e-4L;

// The chain copied and scaled about its first point to extent 10, where the
// recogniser's absolute tolerances were made for.
OwnedList<PointNode> ChainOfSizeTen(ListEnds<PointNode> chain) {
    OwnedList<PointNode> copy = CopyList(chain);
    if (copy.empty()) return copy;
    Vector3 lo = copy.head()->position, hi = lo;
    for (const PointNode* p : copy) {
        lo = {std::min(lo.x, p->position.x), std::min(lo.y, p->position.y), std::min(lo.z, p->position.z)};
        hi = {std::max(hi.x, p->position.x), std::max(hi.y, p->position.y), std::max(hi.z, p->position.z)};
    }
    const Extended extent = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
    if (!(extent > 0)) return copy;
    const Extended factor = 10 / extent;
    for (PointNode* p : copy)
        p->position = {(p->position.x - lo.x) * factor, (p->position.y - lo.y) * factor,
                       (p->position.z - lo.z) * factor};
    return copy;
}

const char* Word(int kind) {
    static const char* const english[] = {"circle", "parabola", "ellipse", "hyperbola"};
    static const char* const german[] = {"Kreis", "Parabel", "Ellipse", "Hyperbel"};
    return prefs().CurrentLanguage == 1 ? german[kind] : english[kind];
}

}  // namespace

std::string ConicTypeName(ListEnds<PointNode> chain) {
    const OwnedList<PointNode> scaled = ChainOfSizeTen(chain);
    const ConicFit fit = RecognizeCurveAsConic(scaled);
    if (!fit.recognised) return {};
    const Conic& k = fit.conic;
    // Principal coefficients from trace and determinant: both scale alike, so
    // their ratios describe the shape alone.
    const Extended trace = k.a11 + k.a22;
    const Extended det = k.a11 * k.a22 - k.a12 * k.a12;
    const Extended spread = std::sqrt((k.a11 - k.a22) * (k.a11 - k.a22) + 4 * k.a12 * k.a12);
    const Extended largest = (std::fabs(trace) + spread) / 2;
    if (!(largest > 0)) return {};
    if (std::fabs(det) < FlatRatio * largest * largest) return Word(1);
    if (det < 0) return Word(3);
    return Word(spread < FlatRatio * largest ? 0 : 2);
}

}  // namespace kiv
