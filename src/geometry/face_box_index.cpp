#include "geometry/face_box_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/list.h"
#include "core/whole_floor.h"

namespace kiv {

namespace {

constexpr int32_t MaxCellsPerAxis = 256;
// Boxes are filed a hair wider than they are, so that a ray passing a cell
// corner within rounding still finds a box that touches that corner.
constexpr Extended FilingSlack = 1e-9L;
constexpr Extended Infinite = std::numeric_limits<Extended>::infinity();

Extended Coordinate(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

void Widen(Extended low[3], Extended high[3], const Vector3& p) {
    for (int a = 0; a < 3; ++a) {
        low[a] = std::min(low[a], Coordinate(p, a));
        high[a] = std::max(high[a], Coordinate(p, a));
    }
}

// The stretch [near, far] of s >= 0 on which origin + s·direction lies in the
// box; false when there is none.
bool RayMeetsBox(const Vector3& origin, const Vector3& direction, const Extended low[3], const Extended high[3],
                 Extended& near, Extended& far) {
    near = 0;
    far = Infinite;
    for (int a = 0; a < 3; ++a) {
        const Extended o = Coordinate(origin, a), d = Coordinate(direction, a);
        if (d == 0) {
            if (o < low[a] || o > high[a]) return false;
            continue;
        }
        Extended t1 = (low[a] - o) / d, t2 = (high[a] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        near = std::max(near, t1);
        far = std::min(far, t2);
        if (near > far) return false;
    }
    return true;
}

// The ordinals a query collects, kept from query to query: a Boolean run asks
// once per face and edge.
std::vector<uint32_t>& Scratch() {
    static thread_local std::vector<uint32_t> ordinals;
    ordinals.clear();
    return ordinals;
}

}  // namespace

bool FaceBoxIndex::Span(const FaceNode* face, Box& box, BoundingBox* snapped) {
    for (int a = 0; a < 3; ++a) box.low[a] = Infinite, box.high[a] = -Infinite;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        if (!use->edge) continue;
        for (const PointNode* end : {use->edge->startPoint, use->edge->endPoint}) {
            if (!end) continue;
            Widen(box.low, box.high, end->position);
            if (snapped) IncludeInBox(*snapped, end->position);
        }
    }
    return box.low[0] <= box.high[0];
}

void FaceBoxIndex::Pad(size_t ordinal, Extended low[3], Extended high[3]) {
    Box& box = boxes_[ordinal];
    for (int a = 0; a < 3; ++a) {
        box.low[a] = spans_[ordinal].low[a] - margin_;
        box.high[a] = spans_[ordinal].high[a] + margin_;
        low[a] = std::min(low[a], box.low[a]);
        high[a] = std::max(high[a], box.high[a]);
    }
}

void FaceBoxIndex::Build(FaceNode* first, FaceNode* last, Extended margin, std::vector<BoundingBox>* bounds) {
    faces_.clear();
    spans_.clear();
    boxes_.clear();
    margin_ = margin;
    cellStart_.clear();
    cellFaces_.clear();
    for (int a = 0; a < 3; ++a) low_[a] = Infinite, high_[a] = -Infinite;
    // Room made once: growing would copy the boxes into fresh memory again and again.
    size_t count = 0;
    for (FaceNode* face : Walk(first, last)) count += face != nullptr;
    faces_.reserve(count);
    spans_.reserve(count);
    boxes_.reserve(count);
    if (bounds) {
        bounds->clear();
        bounds->reserve(count);
    }
    for (FaceNode* face : Walk(first, last)) {
        Box box;
        BoundingBox snapped;
        const bool spans = Span(face, box, bounds ? &snapped : nullptr);
        if (bounds) bounds->push_back(snapped);
        if (!spans) continue;  // no end points: nothing to find it by
        faces_.push_back(face);
        spans_.push_back(box);
        boxes_.emplace_back();
        Pad(boxes_.size() - 1, low_, high_);
    }
    if (faces_.empty()) return;
    ChooseCells(faces_.size());
    FileFaces();
}

// A span shifted is the span of the shifted corners to the last digit: adding
// keeps the order of the coordinates it is added to. The grid shifted with
// the faces files them where it did, to far within its slack; only a face
// refitted out of its cells, or beyond the grid's bounds, files them anew.
void FaceBoxIndex::Follow(const std::vector<Vector3>& shifts, const AddressSet<FaceNode>& refitted) {
    if (faces_.empty()) return;
    Extended shiftedLow[3] = {low_[0], low_[1], low_[2]};
    for (const Vector3& by : shifts)
        for (int a = 0; a < 3; ++a) shiftedLow[a] += Coordinate(by, a);
    struct Refit {
        size_t ordinal;
        int32_t from[3], to[3];  // as filed
    };
    std::vector<Refit> refits;
    Extended low[3] = {Infinite, Infinite, Infinite}, high[3] = {-Infinite, -Infinite, -Infinite};
    for (size_t k = 0; k < faces_.size(); ++k) {
        Box& span = spans_[k];
        for (const Vector3& by : shifts)
            for (int a = 0; a < 3; ++a) {
                span.low[a] += Coordinate(by, a);
                span.high[a] += Coordinate(by, a);
            }
        if (!refitted.empty() && refitted.count(faces_[k])) {
            refits.push_back({k, {}, {}});
            FiledCells(boxes_[k], refits.back().from, refits.back().to);
            Span(faces_[k], span);
        }
        Pad(k, low, high);
    }
    std::copy(low, low + 3, low_);
    std::copy(high, high + 3, high_);
    bool asFiled = true;
    for (int a = 0; a < 3; ++a)
        asFiled = asFiled && std::fabs(low_[a] - shiftedLow[a]) <= FilingSlack / 4 * cellSize_[a];
    for (const Refit& r : refits) {
        int32_t from[3], to[3];
        FiledCells(boxes_[r.ordinal], from, to);
        for (int a = 0; a < 3; ++a) asFiled = asFiled && from[a] >= r.from[a] && to[a] <= r.to[a];
    }
    if (asFiled) return;
    ChooseCells(faces_.size());
    FileFaces();
}

// About one face per cell: the cell edge c solves the product of the extents
// over c^k = faces, for the k axes longer than c; a shorter axis gets one cell.
void FaceBoxIndex::ChooseCells(size_t faceCount) {
    Extended extent[3];
    bool split[3];
    for (int a = 0; a < 3; ++a) {
        extent[a] = high_[a] - low_[a];
        split[a] = extent[a] > 0;
    }
    Extended cell = 0;
    for (bool changed = true; changed;) {
        changed = false;
        Extended volume = 1;
        int axes = 0;
        for (int a = 0; a < 3; ++a)
            if (split[a]) volume *= extent[a], ++axes;
        if (axes == 0) break;
        cell = std::pow(volume / Extended(faceCount), 1.0L / axes);
        for (int a = 0; a < 3; ++a)
            if (split[a] && extent[a] < cell) split[a] = false, changed = true;
    }
    for (int a = 0; a < 3; ++a) {
        cells_[a] = 1;
        if (split[a] && cell > 0)
            cells_[a] = int32_t(std::clamp(std::ceil(extent[a] / cell), 1.0L, Extended(MaxCellsPerAxis)));
        cellSize_[a] = extent[a] > 0 ? extent[a] / cells_[a] : 1;
    }
}

inline int32_t FaceBoxIndex::CellOf(int axis, Extended value) const {
    const Extended at = (value - low_[axis]) / cellSize_[axis];
    if (!(at >= 1)) return 0;  // also for NaN
    if (at >= cells_[axis]) return cells_[axis] - 1;
    return static_cast<int32_t>(FloorToInteger(at));
}

inline void FaceBoxIndex::FiledCells(const Box& box, int32_t from[3], int32_t to[3]) const {
    for (int a = 0; a < 3; ++a) {
        from[a] = CellOf(a, box.low[a] - FilingSlack * cellSize_[a]);
        to[a] = CellOf(a, box.high[a] + FilingSlack * cellSize_[a]);
    }
}

void FaceBoxIndex::FileFaces() {
    const size_t cellCount = size_t(cells_[0]) * cells_[1] * cells_[2];
    cellStart_.assign(cellCount + 1, 0);
    // Two passes over the boxes: count per cell, then place the ordinals.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<uint32_t> fill;
        if (pass == 1) {
            for (size_t c = 0; c < cellCount; ++c) cellStart_[c + 1] += cellStart_[c];
            cellFaces_.resize(cellStart_[cellCount]);
            fill.assign(cellStart_.begin(), cellStart_.end() - 1);
        }
        for (uint32_t ordinal = 0; ordinal < boxes_.size(); ++ordinal) {
            int32_t from[3], to[3], cell[3];
            FiledCells(boxes_[ordinal], from, to);
            for (cell[0] = from[0]; cell[0] <= to[0]; ++cell[0])
                for (cell[1] = from[1]; cell[1] <= to[1]; ++cell[1])
                    for (cell[2] = from[2]; cell[2] <= to[2]; ++cell[2]) {
                        const size_t c = CellIndex(cell);
                        if (pass == 0) ++cellStart_[c + 1];
                        else cellFaces_[fill[c]++] = ordinal;
                    }
        }
    }
}

size_t FaceBoxIndex::CellIndex(const int32_t cell[3]) const {
    return (size_t(cell[2]) * cells_[1] + cell[1]) * cells_[0] + cell[0];
}

template <class Test>
void FaceBoxIndex::CollectFromCell(const int32_t cell[3], Test meets, std::vector<uint32_t>& ordinals) const {
    const size_t c = CellIndex(cell);
    for (uint32_t k = cellStart_[c]; k < cellStart_[c + 1]; ++k)
        if (meets(boxes_[cellFaces_[k]])) ordinals.push_back(cellFaces_[k]);
}

void FaceBoxIndex::Answer(std::vector<uint32_t>& ordinals, std::vector<FaceNode*>& out) const {
    std::sort(ordinals.begin(), ordinals.end());
    ordinals.erase(std::unique(ordinals.begin(), ordinals.end()), ordinals.end());
    out.clear();
    out.reserve(ordinals.size());
    for (uint32_t ordinal : ordinals) out.push_back(faces_[ordinal]);
}

void FaceBoxIndex::FacesNear(const Vector3& low, const Vector3& high, std::vector<FaceNode*>& out) const {
    out.clear();
    if (faces_.empty()) return;
    Extended qLow[3], qHigh[3];
    int32_t from[3], to[3], cell[3];
    for (int a = 0; a < 3; ++a) {
        qLow[a] = Coordinate(low, a);
        qHigh[a] = Coordinate(high, a);
        if (qLow[a] > high_[a] || qHigh[a] < low_[a] || qLow[a] > qHigh[a]) return;
        from[a] = CellOf(a, qLow[a]);
        to[a] = CellOf(a, qHigh[a]);
    }
    const auto meets = [&](const Box& box) {
        for (int a = 0; a < 3; ++a)
            if (box.low[a] > qHigh[a] || box.high[a] < qLow[a]) return false;
        return true;
    };
    std::vector<uint32_t>& ordinals = Scratch();
    for (cell[0] = from[0]; cell[0] <= to[0]; ++cell[0])
        for (cell[1] = from[1]; cell[1] <= to[1]; ++cell[1])
            for (cell[2] = from[2]; cell[2] <= to[2]; ++cell[2]) CollectFromCell(cell, meets, ordinals);
    Answer(ordinals, out);
}

// The cells are walked in the order the ray meets them, from where it enters
// the grid (or its origin) until it leaves.
void FaceBoxIndex::FacesAlongRay(const Vector3& origin, const Vector3& direction,
                                 std::vector<FaceNode*>& out) const {
    out.clear();
    Extended enter, leave;
    if (faces_.empty() || !RayMeetsBox(origin, direction, low_, high_, enter, leave)) return;
    int32_t cell[3], step[3];
    Extended next[3], delta[3];
    for (int a = 0; a < 3; ++a) {
        const Extended o = Coordinate(origin, a), d = Coordinate(direction, a);
        cell[a] = CellOf(a, o + enter * d);
        step[a] = d > 0 ? 1 : d < 0 ? -1 : 0;
        if (step[a] == 0) {
            next[a] = delta[a] = Infinite;
            continue;
        }
        const Extended boundary = low_[a] + (cell[a] + (step[a] > 0 ? 1 : 0)) * cellSize_[a];
        next[a] = (boundary - o) / d;
        delta[a] = cellSize_[a] / std::fabs(d);
    }
    const auto meets = [&](const Box& box) {
        Extended near, far;
        return RayMeetsBox(origin, direction, box.low, box.high, near, far);
    };
    std::vector<uint32_t>& ordinals = Scratch();
    for (;;) {
        CollectFromCell(cell, meets, ordinals);
        int a = next[0] <= next[1] ? 0 : 1;
        if (next[2] < next[a]) a = 2;
        if (next[a] == Infinite) break;
        cell[a] += step[a];
        if (cell[a] < 0 || cell[a] >= cells_[a]) break;
        next[a] += delta[a];
    }
    Answer(ordinals, out);
}

}  // namespace kiv
