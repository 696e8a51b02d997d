/*
 * Keeps the one shared query block, snaps coordinates close to 0, 1 or -1, and places profile
 * points along a helical path.
 */
#include "protocol/catalogue_query.h"

#include <cmath>

namespace kiv {

namespace {

constexpr Extended SnapTolerance = 1e-5L;

}  // namespace

readint& CatalogueQuery() {
    static readint instance;
    return instance;
}

void SnapPointToUnit(Extended& x, Extended& y, Extended& z) {
    for (Extended* v : {&x, &y, &z}) {
        if (std::fabs(*v) < SnapTolerance)
            *v = 0;
        else if (std::fabs(1 - *v) < SnapTolerance)
            *v = 1;
        else if (std::fabs(-1 - *v) < SnapTolerance)
            *v = -1;
    }
}

void HelicalProfilePoint(const HelicalSteps& steps, int32_t k, int32_t N, const Vector3& P, Extended& x,
                         Extended& y, Extended& z) {
    const Extended theta = (k - 1) * steps.angleStep;
    Extended c = std::cos(theta);
    Extended s = std::sin(theta);
    SnapToZeroOrUnit(c);
    SnapToZeroOrUnit(s);
    const Extended h = (k - 1) * steps.parameterStep;
    x = P.x * c - P.y * s;
    y = P.x * s + P.y * c;
    z = P.z + h;
    // The factor runs evenly from 1 at k = 1 to the full percentage at k = N + 1: 50 percent with
    // N 10 gives 0.75 at k 6. The climb h is left out of the scaling, and N must not be 0 here.
    if (steps.scalePercent != 100) {
        const Extended f = (steps.scalePercent * 0.01L - 1) * (k - 1) / N + 1;
        x *= f;
        y *= f;
        z = (z - h) * f + h;
    }
}

}  // namespace kiv
