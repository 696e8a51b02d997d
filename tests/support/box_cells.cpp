#include "support/box_cells.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "kernel/boolean_engine.h"

namespace kiv::test {
namespace {

using Axes = std::array<std::vector<Extended>, 3>;
using Inside = std::function<bool(const std::vector<bool>&)>;  // the boxes holding a point

Extended Low(const Box& b, int axis) { return axis == 0 ? b.low.x : axis == 1 ? b.low.y : b.low.z; }
Extended High(const Box& b, int axis) {
    return Low(b, axis) + (axis == 0 ? b.size.x : axis == 1 ? b.size.y : b.size.z);
}

// Planes closer than a rounding are one.
bool SamePlace(Extended a, Extended b) { return std::fabs(b - a) <= 1e-12L * (1 + std::fabs(a) + std::fabs(b)); }

Axes PlanesOf(const std::vector<CellBox>& boxes) {
    Axes planes;
    for (int k = 0; k < 3; ++k) {
        for (const CellBox& c : boxes) planes[k].insert(planes[k].end(), {Low(c.box, k), High(c.box, k)});
        std::sort(planes[k].begin(), planes[k].end());
        // A box's far side, its low side plus its size, may miss by a rounding
        // another box's side at the same place, as at sizes written in decimals.
        planes[k].erase(std::unique(planes[k].begin(), planes[k].end(), SamePlace), planes[k].end());
    }
    return planes;
}

bool Holds(const Box& b, const std::array<Extended, 3>& p) {
    for (int k = 0; k < 3; ++k)
        if (!(Low(b, k) < p[k] && p[k] < High(b, k))) return false;
    return true;
}

// A plane of another box strictly inside a box of a share, across x or y.
bool CutAcross(const Box& b, const Axes& planes) {
    for (int k = 0; k < 2; ++k)
        for (const Extended x : planes[k])
            if (Low(b, k) < x && x < High(b, k) && !SamePlace(Low(b, k), x) && !SamePlace(x, High(b, k)))
                return true;
    return false;
}

// Cells on a grid of twice the planes plus one, so that every corner, edge and
// face of the cells has a place: odd indices are cells, even ones planes.
class CellGrid {
public:
    CellGrid(const std::vector<CellBox>& boxes, const Inside& inside) : planes_(PlanesOf(boxes)) {
        for (int k = 0; k < 3; ++k) n_[k] = planes_[k].size() - 1;
        in_.assign(n_[0] * n_[1] * n_[2], false);
        for (size_t i = 0; i < n_[0]; ++i)
            for (size_t j = 0; j < n_[1]; ++j)
                for (size_t l = 0; l < n_[2]; ++l) Count(boxes, inside, {i, j, l});
    }
    Extended Volume() const { return volume_; }
    // The alternating count of the corners, edges, faces and cells on the
    // surface: some but not all of the cells around them are in.
    int BoundaryEuler() const {
        long sum = 0;
        for (size_t a = 0; a <= 2 * n_[0]; ++a)
            for (size_t b = 0; b <= 2 * n_[1]; ++b)
                for (size_t c = 0; c <= 2 * n_[2]; ++c)
                    if (OnSurface({a, b, c})) sum += (a % 2 + b % 2 + c % 2) % 2 ? -1 : 1;
        return static_cast<int>(sum);
    }

    // The faces between a cell in and one out, the grid's rim among them.
    Extended Area() const {
        Extended sum = 0;
        for (int k = 0; k < 3; ++k) {
            const int a = (k + 1) % 3, b = (k + 2) % 3;
            for (size_t p = 0; p <= n_[k]; ++p)
                for (size_t i = 0; i < n_[a]; ++i)
                    for (size_t j = 0; j < n_[b]; ++j) {
                        std::array<size_t, 3> before{}, after{};
                        before[a] = after[a] = i;
                        before[b] = after[b] = j;
                        before[k] = p - 1;  // wraps below 0: outside the grid
                        after[k] = p;
                        if (In(before[0], before[1], before[2]) == In(after[0], after[1], after[2])) continue;
                        sum += (planes_[a][i + 1] - planes_[a][i]) * (planes_[b][j + 1] - planes_[b][j]);
                    }
        }
        return shares_ ? NAN : sum;
    }

private:
    void Count(const std::vector<CellBox>& boxes, const Inside& inside, const std::array<size_t, 3>& at) {
        std::array<Extended, 3> centre;
        Extended size = 1;
        for (int k = 0; k < 3; ++k) {
            centre[k] = (planes_[k][at[k]] + planes_[k][at[k] + 1]) / 2;
            size *= planes_[k][at[k] + 1] - planes_[k][at[k]];
        }
        std::vector<bool> held(boxes.size());
        int shared = -1;
        for (size_t i = 0; i < boxes.size(); ++i) {
            held[i] = Holds(boxes[i].box, centre);
            if (!held[i] || boxes[i].fill == 1) continue;
            if (shared >= 0 || CutAcross(boxes[i].box, planes_)) volume_ = NAN;
            shared = static_cast<int>(i);
        }
        shares_ = shares_ || shared >= 0;
        const bool whole = inside(held);
        in_[(at[0] * n_[1] + at[1]) * n_[2] + at[2]] = whole;
        if (shared < 0) {
            volume_ += whole ? size : 0;
            return;
        }
        held[shared] = false;
        const Extended fill = boxes[shared].fill;
        volume_ += size * (fill * whole + (1 - fill) * inside(held));
    }
    bool In(size_t i, size_t j, size_t l) const {
        return i < n_[0] && j < n_[1] && l < n_[2] && in_[(i * n_[1] + j) * n_[2] + l];
    }
    bool OnSurface(const std::array<size_t, 3>& p) const {
        std::array<std::vector<size_t>, 3> cells;
        for (int k = 0; k < 3; ++k) {
            if (p[k] % 2) cells[k] = {p[k] / 2};
            else if (p[k] == 0) cells[k] = {0};
            else if (p[k] == 2 * n_[k]) cells[k] = {n_[k] - 1};
            else cells[k] = {p[k] / 2 - 1, p[k] / 2};
        }
        // A place on the grid's rim has cells outside it too.
        bool in = false, out = false;
        for (int k = 0; k < 3; ++k) out = out || (p[k] % 2 == 0 && (p[k] == 0 || p[k] == 2 * n_[k]));
        for (const size_t i : cells[0])
            for (const size_t j : cells[1])
                for (const size_t l : cells[2]) (In(i, j, l) ? in : out) = true;
        return in && out;
    }

    Axes planes_;
    std::array<size_t, 3> n_{};
    std::vector<bool> in_;
    Extended volume_ = 0;
    bool shares_ = false;  // a box of a share holds a cell
};

// In the first box of the stretch and in none of the others.
bool InSolid(const std::vector<bool>& held, size_t from, size_t to) {
    if (!held[from]) return false;
    for (size_t i = from + 1; i < to; ++i)
        if (held[i]) return false;
    return true;
}

CellAnswer Answer(const std::vector<CellBox>& boxes, const Inside& inside) {
    const CellGrid grid(boxes, inside);
    return {grid.Volume(), grid.BoundaryEuler(), grid.Area()};
}

}  // namespace

CellAnswer CellsOf(const BoxSolid& solid) {
    return Answer(solid, [&](const std::vector<bool>& held) { return InSolid(held, 0, held.size()); });
}

CellAnswer CellsOf(const BoxSolid& first, const BoxSolid& second, int mode) {
    std::vector<CellBox> boxes = first;
    boxes.insert(boxes.end(), second.begin(), second.end());
    const size_t split = first.size();
    return Answer(boxes, [&](const std::vector<bool>& held) {
        const bool a = InSolid(held, 0, split), b = InSolid(held, split, held.size());
        return mode == BooleanUnion ? a || b : mode == BooleanIntersection ? a && b : a && !b;
    });
}

}  // namespace kiv::test
