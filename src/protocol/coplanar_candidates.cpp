/*
 * Narrows down which pairs of faces need the exact coincidence test by sorting their planes into a
 * grid over unit normal and distance. The constructor normalises each plane, files the usable ones
 * as sorted pairs of cell and place, and sets the others aside. Of looks up the cells around one
 * plane and around its reversed form, then adds the planes set aside. The result holds candidates
 * only, so callers still run PlanesCoincide. Places index the face vector given to the
 * constructor, and a plane changed later is not filed again.
 */
#include "protocol/coplanar_candidates.h"

#include <algorithm>
#include <cmath>

namespace kiv {

namespace {

// Planes that PlanesCoincide finds in one plane have normals apart by less
// than 1e-5 (for normals of length 0.5 to 2) and distances from the origin
// apart by less than 1e-4 and a trace of their size: these reaches are wider.
constexpr Extended NormalReach = 1e-4L;
constexpr Extended DistanceReach = 1e-4L;
constexpr Extended DistanceShare = 1e-9L;
constexpr Extended NormalCell = 0.01L;
constexpr Extended DistanceCell = 0.01L;

}  // namespace

CoplanarCandidates::CoplanarCandidates(const std::vector<FaceNode*>& faces) : planes_(faces.size()) {
    Extended largest = 0;
    for (size_t i = 0; i < faces.size(); ++i) {
        const Plane& plane = faces[i]->plane;
        const Extended length = VecLength(plane.normal);
        Filed& f = planes_[i];
        f.at[0] = plane.normal.x / length;
        f.at[1] = plane.normal.y / length;
        f.at[2] = plane.normal.z / length;
        f.at[3] = plane.d / length;
        // A zero normal makes the divisions above infinite or NaN, but its length fails this test,
        // so the plane goes to everywhere_ and never reaches CellOf.
        f.filed = length >= 0.5L && length <= 2 && std::isfinite(f.at[0]) && std::isfinite(f.at[1]) &&
                  std::isfinite(f.at[2]) && std::isfinite(f.at[3]);
        if (f.filed) largest = std::max(largest, fabsl(f.at[3]));
        else everywhere_.push_back(i);
    }
    cellSize_[0] = cellSize_[1] = cellSize_[2] = NormalCell;
    // The cell grows with the largest distance to stay wider than twice the reach: with largest
    // 1e9 the reach is about 1 and the cell 4.01. Of therefore looks at no more than two cells
    // along an axis.
    cellSize_[3] = DistanceCell + 4 * DistanceShare * largest;
    for (size_t i = 0; i < faces.size(); ++i) {
        if (!planes_[i].filed) continue;
        Key key;
        for (int a = 0; a < 4; ++a) key[size_t(a)] = CellOf(a, planes_[i].at[a]);
        cells_.push_back({key, i});
    }
    std::sort(cells_.begin(), cells_.end());
}

int64_t CoplanarCandidates::CellOf(int axis, Extended value) const {
    return static_cast<int64_t>(std::floor(value / cellSize_[axis]));
}

// The normal turned round and the distance with it: the same plane.
void CoplanarCandidates::Of(size_t place, std::vector<size_t>& out) const {
    out.clear();
    const Filed& f = planes_[place];
    if (!f.filed) {
        for (size_t i = 0; i < planes_.size(); ++i)
            if (i != place) out.push_back(i);
        return;
    }
    for (const Extended sign : {1.0L, -1.0L}) {
        int64_t from[4], to[4];
        for (int a = 0; a < 4; ++a) {
            const Extended v = sign * f.at[a];
            const Extended reach = a < 3 ? NormalReach : DistanceReach + DistanceShare * fabsl(v);
            from[a] = CellOf(a, v - reach);
            to[a] = CellOf(a, v + reach);
        }
        Key key;
        for (key[0] = from[0]; key[0] <= to[0]; ++key[0])
            for (key[1] = from[1]; key[1] <= to[1]; ++key[1])
                for (key[2] = from[2]; key[2] <= to[2]; ++key[2])
                    for (key[3] = from[3]; key[3] <= to[3]; ++key[3]) {
                        auto at = std::lower_bound(cells_.begin(), cells_.end(), key,
                                                   [](const auto& filed, const Key& k) { return filed.first < k; });
                        for (; at != cells_.end() && at->first == key; ++at) out.push_back(at->second);
                    }
    }
    out.insert(out.end(), everywhere_.begin(), everywhere_.end());
    // Cells are visited in grid order, not by place, and the face's own cell yields the face
    // itself, which is taken out last.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    out.erase(std::remove(out.begin(), out.end(), place), out.end());
}

}  // namespace kiv
