#include "export/vrml_bridge_check.h"

#include <algorithm>
#include <cmath>

#include "geometry/point_in_ring.h"

namespace kiv {
namespace {

Extended Turn(const Vector2& a, const Vector2& b, const Vector2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// x's distance along pq from p, and from the line through p and q.
void Along(const Vector2& x, const Vector2& p, const Vector2& q, Extended length, Extended& t, Extended& off) {
    t = ((x.x - p.x) * (q.x - p.x) + (x.y - p.y) * (q.y - p.y)) / length;
    off = Turn(p, q, x) / length;
}

bool OnInterior(const Vector2& x, const Vector2& p, const Vector2& q, Extended length) {
    Extended t = 0, off = 0;
    Along(x, p, q, length, t, off);
    return fabsl(off) < Epsilon && t > Epsilon && t < length - Epsilon;
}

// Segment ab meets pq somewhere other than at p or q.
bool Blocks(const Vector2& p, const Vector2& q, const Vector2& a, const Vector2& b) {
    const Extended length = Point2Distance(p, q);
    if (OnInterior(a, p, q, length) || OnInterior(b, p, q, length)) return true;
    Extended ta = 0, da = 0, tb = 0, db = 0;
    Along(a, p, q, length, ta, da);
    Along(b, p, q, length, tb, db);
    if (fabsl(da) < Epsilon && fabsl(db) < Epsilon)  // on one line: overlapping, or pq inside ab
        return std::min(std::max(ta, tb), length) - std::max(std::min(ta, tb), Extended(0)) > Epsilon;
    const Extended edge = Point2Distance(a, b);
    if (edge < Epsilon) return false;
    const Extended dp = Turn(a, b, p) / edge, dq = Turn(a, b, q) / edge;
    return ((da > Epsilon && db < -Epsilon) || (da < -Epsilon && db > Epsilon)) &&
           ((dp > Epsilon && dq < -Epsilon) || (dp < -Epsilon && dq > Epsilon));
}

constexpr int32_t MaxCellsPerAxis = 1024;
constexpr size_t MaxCellsPerSide = 256;
// Beyond the rounding of the plane coordinates, against their size.
constexpr Extended Slack = 1e-9L;

}  // namespace

BridgeCheck::BridgeCheck(const std::vector<std::vector<const PointNode*>>& rings, size_t outer,
                         const std::vector<size_t>& holes, const Vector3& normal)
    : bounding_(rings.size(), 0), outer_(outer) {
    const Vector3 n = Unit(normal);
    VecPerpendicular(n, u_);
    v_ = Cross(n, u_);
    for (const auto& ring : rings) {
        rings_.emplace_back();
        for (const PointNode* p : ring) rings_.back().push_back(Flat(p->position));
    }
    bounding_[outer] = 1;
    for (const size_t h : holes) bounding_[h] = 1;
    for (size_t r = 0; r < rings_.size(); ++r)
        for (size_t k = 0; k < rings_[r].size(); ++k)
            sides_.push_back({rings_[r][k], rings_[r][(k + 1) % rings_[r].size()], uint32_t(r)});
    ChooseCells(sides_.size());
    for (uint32_t side = 0; side < sides_.size(); ++side) File(side);
}

Vector2 BridgeCheck::Flat(const Vector3& p) const { return {VecDot(p, u_), VecDot(p, v_)}; }

// About one side per cell, over the box of the corners.
void BridgeCheck::ChooseCells(size_t sides) {
    Extended high[2] = {-1, -1};
    low_[0] = low_[1] = 0;
    bool first = true;
    for (const auto& ring : rings_)
        for (const Vector2& p : ring) {
            if (first) low_[0] = high[0] = p.x, low_[1] = high[1] = p.y, first = false;
            low_[0] = std::min(low_[0], p.x), high[0] = std::max(high[0], p.x);
            low_[1] = std::min(low_[1], p.y), high[1] = std::max(high[1], p.y);
        }
    const Extended side = std::ceil(std::sqrt(Extended(std::max<size_t>(sides, 1))));
    for (int a = 0; a < 2; ++a) {
        const Extended extent = high[a] - low_[a];
        const bool split = std::isfinite(extent) && extent > 0;
        cells_[a] = split ? int32_t(std::clamp(side, 1.0L, Extended(MaxCellsPerAxis))) : 1;
        cellSize_[a] = split ? extent / cells_[a] : 1;
    }
    cellSides_.assign(size_t(cells_[0]) * size_t(cells_[1]), {});
}

int32_t BridgeCheck::CellOf(int axis, Extended value) const {
    const Extended at = std::floor((value - low_[axis]) / cellSize_[axis]);
    if (!(at > 0)) return 0;  // also for NaN
    return at >= cells_[axis] ? cells_[axis] - 1 : int32_t(at);
}

// A side with a coordinate that is not a number is held against every bridge.
void BridgeCheck::File(uint32_t side) {
    const Side& s = sides_[side];
    seen_.push_back(0);
    const int32_t fromX = CellOf(0, std::min(s.a.x, s.b.x)), toX = CellOf(0, std::max(s.a.x, s.b.x));
    const int32_t fromY = CellOf(1, std::min(s.a.y, s.b.y)), toY = CellOf(1, std::max(s.a.y, s.b.y));
    const bool numbers = !std::isnan(s.a.x) && !std::isnan(s.a.y) && !std::isnan(s.b.x) && !std::isnan(s.b.y);
    if (!numbers || size_t(toX - fromX + 1) * size_t(toY - fromY + 1) > MaxCellsPerSide) {
        everywhere_.push_back(side);
        return;
    }
    for (int32_t y = fromY; y <= toY; ++y)
        for (int32_t x = fromX; x <= toX; ++x) cellSides_[size_t(y) * size_t(cells_[0]) + size_t(x)].push_back(side);
}

// Each side filed in the cells once, then every side filed nowhere.
template <class F>
void BridgeCheck::ForEachSideIn(int32_t fromX, int32_t toX, int32_t fromY, int32_t toY, F&& f) const {
    if (++visit_ == 0) std::fill(seen_.begin(), seen_.end(), 0), visit_ = 1;
    for (int32_t y = fromY; y <= toY; ++y)
        for (int32_t x = fromX; x <= toX; ++x)
            for (const uint32_t side : cellSides_[size_t(y) * size_t(cells_[0]) + size_t(x)]) {
                if (seen_[side] == visit_) continue;
                seen_[side] = visit_;
                f(sides_[side]);
            }
    for (const uint32_t side : everywhere_) f(sides_[side]);
}

// Even-odd in the outer ring and in none of its holes: only the sides that
// reach the row of the point, from just left of it on, can cross the ray.
bool BridgeCheck::Inside(const Vector2& p) const {
    // The cell of a value is rounded against the grid's place and width too.
    const Extended grid = fabsl(low_[0]) + Extended(cells_[0]) * cellSize_[0];
    const Extended slack = Slack * (1 + fabsl(p.x) + fabsl(p.y) + grid);
    std::vector<uint32_t> crossed;
    const int32_t row = std::isnan(p.y) ? -1 : CellOf(1, p.y);
    const auto count = [&](const Side& s) {
        if (s.ring != NoRing && bounding_[s.ring] && SideCrossesRay(s.b, s.a, p)) crossed.push_back(s.ring);
    };
    if (row < 0) ForEachSideIn(0, cells_[0] - 1, 0, cells_[1] - 1, count);
    else ForEachSideIn(std::isnan(p.x) ? 0 : CellOf(0, p.x - slack), cells_[0] - 1, row, row, count);
    std::sort(crossed.begin(), crossed.end());
    bool insideOuter = false;
    for (size_t i = 0; i < crossed.size();) {
        size_t j = i;
        while (j < crossed.size() && crossed[j] == crossed[i]) ++j;
        if ((j - i) % 2 == 1) {
            if (crossed[i] != outer_) return false;  // inside a hole
            insideOuter = true;
        }
        i = j;
    }
    return insideOuter;
}

bool BridgeCheck::Clear(const Vector3& from, const Vector3& to) const {
    const Vector2 p = Flat(from), q = Flat(to);
    if (Point2Distance(p, q) < Epsilon) return true;  // the rings touch there: nothing to cross
    const Extended reach = 2 * Epsilon + Slack * (1 + std::max({fabsl(p.x), fabsl(p.y), fabsl(q.x), fabsl(q.y)}));
    bool blocked = false;
    const auto block = [&](const Side& s) { blocked = blocked || Blocks(p, q, s.a, s.b); };
    const bool numbers = !std::isnan(p.x) && !std::isnan(p.y) && !std::isnan(q.x) && !std::isnan(q.y);
    if (numbers)
        ForEachSideIn(CellOf(0, std::min(p.x, q.x) - reach), CellOf(0, std::max(p.x, q.x) + reach),
                      CellOf(1, std::min(p.y, q.y) - reach), CellOf(1, std::max(p.y, q.y) + reach), block);
    else
        ForEachSideIn(0, cells_[0] - 1, 0, cells_[1] - 1, block);
    if (blocked) return false;
    return Inside({(p.x + q.x) / 2, (p.y + q.y) / 2});
}

void BridgeCheck::Lay(const Vector3& from, const Vector3& to) {
    sides_.push_back({Flat(from), Flat(to), NoRing});
    File(uint32_t(sides_.size() - 1));
}

}  // namespace kiv
