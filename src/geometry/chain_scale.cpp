/*
 * Measures a chain's box, scales its vertices in place and divides them back. The caller must keep
 * the factor for the way back.
 */
#include "geometry/chain_scale.h"

#include <cmath>

namespace kiv {

namespace {

// Running bounds that forget values too small to matter, so that a chain in
// a coordinate plane measures no extent across it.
struct Bounds {
    // The bounds start inside out, so the first point sets both. With no point, high - low stays
    // negative and extent() gives 0.
    Extended low[3] = {1e30L, 1e30L, 1e30L};
    Extended high[3] = {-1e30L, -1e30L, -1e30L};
    void take(const Vector3& p) {
        const Extended c[3] = {p.x, p.y, p.z};
        for (int i = 0; i < 3; ++i) {
            if (c[i] < low[i]) low[i] = c[i];
            if (c[i] > high[i]) high[i] = c[i];
            if (std::fabs(low[i]) < Epsilon) low[i] = 0;
            if (std::fabs(high[i]) < Epsilon) high[i] = 0;
        }
    }
    Extended extent() const {
        Extended largest = 0;
        for (int i = 0; i < 3; ++i)
            if (high[i] - low[i] > largest) largest = high[i] - low[i];
        return largest;
    }
};

}  // namespace

void NormalizeChainScale(ListEnds<PointNode> chain, Extended& factor) {
    Bounds bounds;
    for (const PointNode* p : chain) bounds.take(p->position);
    const Extended extent = bounds.extent();
    // A chain from 2 to 7 along its longest axis has extent 5 and gets factor 2.
    factor = extent > 0 ? 10 / extent : 1;
    for (PointNode* p : chain) p->position = p->position * factor;
}

void UndoChainScale(ListEnds<PointNode> chain, Extended factor) {
    for (PointNode* p : chain) UnscaleVector(p->position, factor, p->position);
}

void ScaleVector(const Vector3& v, Extended factor, Vector3& out) { out = v * factor; }

void UnscaleVector(const Vector3& v, Extended factor, Vector3& out) {
    // The three quotients are complete before the assignment, so out may be v itself.
    out = {v.x / factor, v.y / factor, v.z / factor};
}

}  // namespace kiv
