/*
 * Finds a conic's centre by fitting a scaled copy, solving for the centre in the fit's plane, and
 * taking that point back to space and to the original size.
 */
#include "geometry/conic_centre.h"

#include <cmath>

#include "core/model_state.h"
#include "core/small_geometry.h"
#include "geometry/chain_scale.h"
#include "geometry/curve_recognisers.h"

namespace kiv {

namespace {

// The centre in the frame's coordinates; false for a conic without one.
bool CentreInFrame(const Conic& k, Extended& x, Extended& y) {
    if (std::fabs(k.a11 * k.a22) <= Epsilon * Epsilon) return false;
    if (std::fabs(k.a12) < ZeroEpsilon) {
        // Without a mixed term each axis solves alone: a11 = 1 and a13 = -2 give x = 2.
        x = -k.a13 / k.a11;
        y = -k.a23 / k.a22;
        return true;
    }
    // Otherwise the centre solves a11 x + a12 y = -a13 and a12 x + a22 y = -a23. A determinant
    // near 0 means there is no single centre.
    const Extended e = k.a11 * k.a22 - k.a12 * k.a12;
    if (std::fabs(e) < Epsilon * Epsilon) return false;
    x = (k.a12 * k.a23 - k.a22 * k.a13) / e;
    y = (k.a12 * k.a13 - k.a11 * k.a23) / e;
    return true;
}

// Tiny coordinates become 0 while the curve has extent 10, so the cleaning is
// relative to the curve's size.
void SnapSmallToZero(Vector3& p) {
    for (Extended* c : {&p.x, &p.y, &p.z})
        if (std::fabs(*c) < ZeroEpsilon) *c = 0;
}

}  // namespace

bool ConicCentreOfChain(ListEnds<PointNode> chain, Vector3& centre) {
    if (chain.empty()) return false;
    OwnedList<PointNode> copy = CopyList(chain);
    Extended factor = 1;
    NormalizeChainScale(copy, factor);
    const ConicFit fit = RecognizeCurveAsConic(copy);
    Extended x = 0, y = 0;
    if (!fit.recognised || !CentreInFrame(fit.conic, x, y)) return false;
    Vector3 m;
    PointFromPlaneCoords(fit.origin, fit.axis1, fit.axis2, x, y, m);
    SnapSmallToZero(m);
    // The copy was enlarged by factor, so its centre must be divided by it; the second snapping
    // then works at the curve's real size.
    UnscaleVector(m, factor, m);
    for (Extended* c : {&m.x, &m.y, &m.z}) SnapToZeroOrUnit(*c);
    centre = m;
    return true;
}

bool CurveConicCentre(Vector3& centre) {
    const Objektdaten* last = model().ObjectListTail;
    if (!last) return false;
    return ConicCentreOfChain({last->firstPoint, last->lastPoint}, centre);
}

}  // namespace kiv
