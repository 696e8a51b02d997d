#include "protocol/faces_along_direction.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "core/list.h"

namespace kiv {

namespace {

constexpr Extended Infinite = std::numeric_limits<Extended>::infinity();
constexpr int32_t MaxCellsPerAxis = 2048;
// A shadow over more cells than this is cheaper offered to every ray.
constexpr size_t MaxCellsPerShadow = 64;
// Far beyond the point-in-face tolerances (1e-5 and less), in units of the
// face's size plus one.
constexpr Extended ShadowMargin = 1e-4L;
// Corners this close to the stored plane, against the face's size, leave the
// point-in-face test the same answer from every coordinate pair it solves in.
constexpr Extended FlatTolerance = 1e-12L;
constexpr Extended RoundingSlack = 1e-9L;
// How far a ray's hit may lie off the face's plane: the line-plane
// intersection snaps the ray parameter by up to this much, and the rays'
// directions are up to 3·sqrt(3) long.
constexpr Extended HitOffPlane = 1e-5L * 3 * 1.7320508075688773L * (1 + 1e-6L);

Extended Coordinate(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

bool Counted(const EdgeUseNode* use) {
    return use->orientation == UseBoundary && use->edge && use->edge->startPoint && use->edge->endPoint;
}

// Every corner of the counted boundary ends an even number of its edges, and
// no edge is so short that the point-in-face test passes over it.
bool BoundaryCloses(const FaceNode* face) {
    std::vector<const PointNode*> ends;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        if (!Counted(use)) continue;
        if (PointsEqual(use->edge->startPoint->position, use->edge->endPoint->position)) return false;
        ends.insert(ends.end(), {use->edge->startPoint, use->edge->endPoint});
    }
    if (ends.empty()) return false;
    std::sort(ends.begin(), ends.end());
    for (size_t i = 0; i < ends.size(); i += 2)
        if (i + 1 >= ends.size() || ends[i] != ends[i + 1]) return false;
    return true;
}

struct FaceMeasure {
    Extended low[3], high[3];
    Extended longest = 0, offPlane = 0, size = 0, reach = 0;
};

void Measure(const FaceNode* face, FaceMeasure& m) {
    const Vector3& n = face->plane.normal;
    const Extended length = VecLength(n);
    for (int a = 0; a < 3; ++a) m.low[a] = Infinite, m.high[a] = -Infinite;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        if (!Counted(use)) continue;
        const Vector3& s = use->edge->startPoint->position;
        const Vector3& e = use->edge->endPoint->position;
        m.longest = std::max(m.longest, PointDistance(s, e));
        for (const Vector3* p : {&s, &e}) {
            m.offPlane = std::max(m.offPlane, fabsl(VecDot(n, *p) - face->plane.d) / length);
            for (int a = 0; a < 3; ++a) {
                m.low[a] = std::min(m.low[a], Coordinate(*p, a));
                m.high[a] = std::max(m.high[a], Coordinate(*p, a));
                m.reach = std::max(m.reach, fabsl(Coordinate(*p, a)));
            }
        }
    }
    for (int a = 0; a < 3; ++a) m.size = std::max(m.size, m.high[a] - m.low[a]);
}

// The point-in-face test solves each edge in the coordinate pair of the first
// 2x2 determinant above Epsilon; dropping axis a projects an off-plane point
// onto the plane along a, which moves it only along a, by its distance from
// the plane over |n_a| (n the unit normal), and the corners likewise. The
// determinant that drops a is at most longest·|n_a| plus four times the
// corners' distance from the plane (the edges and the first ray direction
// leave the plane by that much): below half Epsilon, a is never dropped.
Extended DroppedAxisShift(const FaceNode* face, const FaceMeasure& m, int axis) {
    const Extended along = fabsl(Coordinate(face->plane.normal, axis)) / VecLength(face->plane.normal);
    const Extended determinant = m.longest * along + 4 * m.offPlane + RoundingSlack * (1 + m.longest);
    if (determinant < Epsilon / 2) return 0;
    return (HitOffPlane + m.offPlane) / along * (1 + 1e-6L);
}

// False for a face that every ray must be offered.
bool ReachOf(const FaceNode* face, FaceReach& reach) {
    if (VecLength(face->plane.normal) == 0 || !BoundaryCloses(face)) return false;
    FaceMeasure m;
    Measure(face, m);
    const Extended scale = 1 + m.size;
    if (m.longest == 0 || !(m.offPlane * m.longest <= FlatTolerance * scale * scale)) return false;
    const Extended margin = ShadowMargin * scale + RoundingSlack * (1 + m.reach);
    for (int a = 0; a < 3; ++a) {
        const Extended widening = margin + DroppedAxisShift(face, m, a);
        reach.low[a] = m.low[a] - widening;
        reach.high[a] = m.high[a] + widening;
        if (!std::isfinite(reach.low[a]) || !std::isfinite(reach.high[a])) return false;
    }
    return true;
}

}  // namespace

std::vector<FaceReach> FaceReaches(const std::vector<FaceNode*>& faces) {
    std::vector<FaceReach> reaches(faces.size());
    for (size_t i = 0; i < faces.size(); ++i) reaches[i].filed = ReachOf(faces[i], reaches[i]);
    return reaches;
}

FacesAlongDirection::FacesAlongDirection(const std::vector<FaceReach>& reaches, const std::vector<FaceNode*>& faces,
                                         const Vector3& direction)
    : direction_(direction), faceCount_(faces.size()), firstParallel_(faces.size()) {
    const Vector3 unit = Unit(direction);
    VecPerpendicular(unit, across_[0]);
    across_[0] = Unit(across_[0]);
    across_[1] = Unit(Cross(unit, across_[0]));
    for (size_t i = 0; i < faces.size(); ++i)
        if (fabsl(VecDot(direction, faces[i]->plane.normal)) < ZeroEpsilon) {
            firstParallel_ = i;
            break;
        }
    for (size_t i = 0; i < firstParallel_; ++i) {
        if (reaches[i].filed) {
            filed_.push_back(i);
            shadows_.push_back(ShadowOf(reaches[i]));
        } else {
            always_.push_back(i);
        }
    }
    ChooseCells();
    FileShadows();
}

void FacesAlongDirection::Project(const Vector3& p, Extended out[2]) const {
    out[0] = VecDot(p, across_[0]);
    out[1] = VecDot(p, across_[1]);
}

// The box's corners seen along the direction, widened by the rounding of
// the projection.
FacesAlongDirection::Shadow FacesAlongDirection::ShadowOf(const FaceReach& reach) const {
    Shadow shadow;
    Extended largest = 0;
    for (int a = 0; a < 3; ++a) largest = std::max({largest, fabsl(reach.low[a]), fabsl(reach.high[a])});
    const Extended slack = RoundingSlack * (1 + largest);
    for (int a = 0; a < 2; ++a) shadow.low[a] = Infinite, shadow.high[a] = -Infinite;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 p{corner & 1 ? reach.high[0] : reach.low[0], corner & 2 ? reach.high[1] : reach.low[1],
                        corner & 4 ? reach.high[2] : reach.low[2]};
        Extended q[2];
        Project(p, q);
        for (int a = 0; a < 2; ++a) {
            shadow.low[a] = std::min(shadow.low[a], q[a] - slack);
            shadow.high[a] = std::max(shadow.high[a], q[a] + slack);
        }
    }
    return shadow;
}

// About one shadow per cell, square cells over the shadows' extent.
void FacesAlongDirection::ChooseCells() {
    if (shadows_.empty()) return;
    Extended high[2];
    for (int a = 0; a < 2; ++a) low_[a] = Infinite, high[a] = -Infinite;
    for (const Shadow& s : shadows_)
        for (int a = 0; a < 2; ++a) low_[a] = std::min(low_[a], s.low[a]), high[a] = std::max(high[a], s.high[a]);
    const Extended side = std::sqrt(Extended(shadows_.size()));
    for (int a = 0; a < 2; ++a) {
        cells_[a] = int32_t(std::clamp(std::ceil(side), 1.0L, Extended(MaxCellsPerAxis)));
        const Extended extent = high[a] - low_[a];
        cellSize_[a] = extent > 0 ? extent / cells_[a] : 1;
    }
}

int32_t FacesAlongDirection::CellOf(int axis, Extended value) const {
    const Extended at = std::floor((value - low_[axis]) / cellSize_[axis]);
    if (!(at > 0)) return 0;
    return at >= cells_[axis] ? cells_[axis] - 1 : int32_t(at);
}

// A shadow too wide for the cells joins the faces offered to every ray.
void FacesAlongDirection::SetAsideWideShadows() {
    std::vector<size_t> wide, keptPlaces;
    std::vector<Shadow> kept;
    for (size_t k = 0; k < shadows_.size(); ++k) {
        const Shadow& s = shadows_[k];
        const size_t across = size_t(CellOf(0, s.high[0]) - CellOf(0, s.low[0]) + 1);
        const size_t along = size_t(CellOf(1, s.high[1]) - CellOf(1, s.low[1]) + 1);
        if (across * along > MaxCellsPerShadow) {
            wide.push_back(filed_[k]);
        } else {
            keptPlaces.push_back(filed_[k]);
            kept.push_back(s);
        }
    }
    std::vector<size_t> merged;
    std::merge(always_.begin(), always_.end(), wide.begin(), wide.end(), std::back_inserter(merged));
    always_ = std::move(merged);
    filed_ = std::move(keptPlaces);
    shadows_ = std::move(kept);
}

// Two passes over the shadows: count per cell, then place the ordinals.
void FacesAlongDirection::FileShadows() {
    if (shadows_.empty()) return;
    SetAsideWideShadows();
    const size_t cellCount = size_t(cells_[0]) * size_t(cells_[1]);
    cellStart_.assign(cellCount + 1, 0);
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<uint32_t> fill;
        if (pass == 1) {
            for (size_t c = 0; c < cellCount; ++c) cellStart_[c + 1] += cellStart_[c];
            cellShadows_.resize(cellStart_[cellCount]);
            fill.assign(cellStart_.begin(), cellStart_.end() - 1);
        }
        for (uint32_t k = 0; k < shadows_.size(); ++k) {
            const Shadow& s = shadows_[k];
            for (int32_t x = CellOf(0, s.low[0]); x <= CellOf(0, s.high[0]); ++x)
                for (int32_t y = CellOf(1, s.low[1]); y <= CellOf(1, s.high[1]); ++y) {
                    const size_t c = size_t(y) * size_t(cells_[0]) + size_t(x);
                    if (pass == 0) ++cellStart_[c + 1];
                    else cellShadows_[fill[c]++] = k;
                }
        }
    }
}

void FacesAlongDirection::Candidates(const Vector3& x, std::vector<size_t>& out) const {
    out = always_;
    if (shadows_.empty()) return;
    Extended p[2];
    Project(x, p);
    const Extended slack = RoundingSlack * (1 + std::max({fabsl(x.x), fabsl(x.y), fabsl(x.z)}));
    const size_t always = out.size();
    for (int32_t cx = CellOf(0, p[0] - slack); cx <= CellOf(0, p[0] + slack); ++cx)
        for (int32_t cy = CellOf(1, p[1] - slack); cy <= CellOf(1, p[1] + slack); ++cy) {
            const size_t c = size_t(cy) * size_t(cells_[0]) + size_t(cx);
            for (uint32_t k = cellStart_[c]; k < cellStart_[c + 1]; ++k) {
                const Shadow& s = shadows_[cellShadows_[k]];
                if (p[0] >= s.low[0] - slack && p[0] <= s.high[0] + slack && p[1] >= s.low[1] - slack &&
                    p[1] <= s.high[1] + slack)
                    out.push_back(filed_[cellShadows_[k]]);
            }
        }
    if (out.size() == always) return;
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace kiv
