#include "display/face_use_grid.h"

#include <algorithm>
#include <cmath>

#include "core/list.h"

namespace kiv {

namespace {

// A use's image box, widened by what the solvers' snapping of an edge
// parameter to its ends may add, so that every meeting they report lies inside.
ImageBox UseBox(const EdgeUseNode* use) {
    const Vector2& a = use->edge->startPoint->projected;
    const Vector2& b = use->edge->endPoint->projected;
    const Extended pad = 2 * Epsilon * (fabsl(b.x - a.x) + fabsl(b.y - a.y)) +
                         1e-9L * (1 + fmaxl(fmaxl(fabsl(a.x), fabsl(a.y)), fmaxl(fabsl(b.x), fabsl(b.y))));
    return {fminl(a.x, b.x) - pad, fminl(a.y, b.y) - pad, fmaxl(a.x, b.x) + pad, fmaxl(a.y, b.y) + pad};
}

// The parameters of the line p + s·r within the box; false when it misses.
bool ClipToBox(const Vector2& p, const Vector2& r, const ImageBox& box, Extended& from, Extended& to) {
    from = -INFINITY;
    to = INFINITY;
    const Extended starts[2] = {p.x, p.y}, steps[2] = {r.x, r.y};
    const Extended lows[2] = {box.minX, box.minY}, highs[2] = {box.maxX, box.maxY};
    for (int axis = 0; axis < 2; ++axis) {
        if (steps[axis] == 0) {
            if (starts[axis] < lows[axis] || starts[axis] > highs[axis]) return false;
            continue;
        }
        Extended a = (lows[axis] - starts[axis]) / steps[axis], b = (highs[axis] - starts[axis]) / steps[axis];
        if (a > b) std::swap(a, b);
        from = fmaxl(from, a);
        to = fminl(to, b);
    }
    return from <= to && std::isfinite(from) && std::isfinite(to);
}

}  // namespace

FaceUseGrid::FaceUseGrid(FaceNode* face) : face_(face), bridges_(FindFaceBridges(face)) {
    std::vector<ImageBox> boxes;
    uint32_t place = 0;
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        ++place;
        edges_.push_back(use->edge);
        if (!use->edge || !use->edge->startPoint || !use->edge->endPoint) continue;
        uses_.push_back(use);
        places_.push_back(place);
        boxes.push_back(UseBox(use));
        const ImageBox& b = boxes.back();
        extent_ = boxes.size() == 1 ? b
                                    : ImageBox{fminl(extent_.minX, b.minX), fminl(extent_.minY, b.minY),
                                               fmaxl(extent_.maxX, b.maxX), fmaxl(extent_.maxY, b.maxY)};
    }
    std::sort(edges_.begin(), edges_.end());
    grid_.Build(boxes);
    // About one grid cell.
    const Extended side = fmaxl(extent_.maxX - extent_.minX, extent_.maxY - extent_.minY);
    step_ = boxes.empty() ? 0 : side / sqrtl(static_cast<Extended>(boxes.size()));
}

bool FaceUseGrid::HasEdge(const EdgeNode* edge) const {
    return std::binary_search(edges_.begin(), edges_.end(), edge);
}

// The line's stretch within the uses' extent, asked of the grid piece by piece;
// the uses found are handed out in list order, so that the first use that ends
// a ray is the one the walk over the boundary would meet first.
void FaceUseGrid::VisitNearLine(const Vector2& point, const Vector2& direction,
                                const std::function<bool(const EdgeUseNode*)>& visit) const {
    Extended from = 0, to = 0;
    if (uses_.empty() || !ClipToBox(point, direction, extent_, from, to)) return;
    thread_local std::vector<int32_t> found;
    found.clear();
    const Extended length = to - from;
    const long pieces = step_ > 0 ? std::max(1L, static_cast<long>(ceill(length / step_))) : 1;
    const Extended pad = 1e-9L * (1 + fmaxl(fabsl(extent_.maxX - extent_.minX), fabsl(extent_.maxY - extent_.minY)));
    for (long i = 0; i < pieces; ++i) {
        const Extended s0 = from + length * i / pieces, s1 = i + 1 == pieces ? to : from + length * (i + 1) / pieces;
        const Vector2 a{point.x + s0 * direction.x, point.y + s0 * direction.y};
        const Vector2 b{point.x + s1 * direction.x, point.y + s1 * direction.y};
        const ImageBox box{fminl(a.x, b.x) - pad, fminl(a.y, b.y) - pad, fmaxl(a.x, b.x) + pad, fmaxl(a.y, b.y) + pad};
        grid_.VisitBox(box, [&](int32_t k) { found.push_back(k); });
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (int32_t k : found)
        if (!visit(uses_[size_t(k)])) return;
}

int FaceUseGrid::PointInImage(const Vector2& point) const {
    if (bridges_.count > 2) return PointInFaceImageBridged(face_, point);
    return PointInFaceImageBridged(bridges_, point,
                                   [this](const Vector2& p, const Vector2& r,
                                          const std::function<bool(const EdgeUseNode*)>& visit) {
                                       VisitNearLine(p, r, visit);
                                   });
}

}  // namespace kiv
