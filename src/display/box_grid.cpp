#include "display/box_grid.h"

#include <algorithm>
#include <cmath>

namespace kiv {

namespace {

constexpr int MaxCellsPerSide = 2048;

bool IsEmpty(const ImageBox& b) { return b.minX > b.maxX || b.minY > b.maxY; }

bool IsFinite(const ImageBox& b) {
    return std::isfinite(b.minX) && std::isfinite(b.maxX) && std::isfinite(b.minY) && std::isfinite(b.maxY);
}

// The cell index of a coordinate: monotone in the coordinate and clamped into
// the grid, so a box and a query that overlap always share a cell.
int CellIndex(Extended value, double origin, double scale, int count) {
    const double position = (static_cast<double>(value) - origin) * scale;
    if (!(position >= 0)) return 0;  // below the grid, or not a number
    if (position >= count - 1) return count - 1;
    return static_cast<int>(position);
}

}  // namespace

int BoxGrid::Column(Extended x) const { return CellIndex(x, originX_, scaleX_, columns_); }
int BoxGrid::Row(Extended y) const { return CellIndex(y, originY_, scaleY_, rows_); }

void BoxGrid::CellRange(const ImageBox& box, int& x0, int& x1, int& y0, int& y1) const {
    x0 = Column(box.minX);
    x1 = Column(box.maxX);
    y0 = Row(box.minY);
    y1 = Row(box.maxY);
}

// The number of cells above which a box is handed out everywhere: a box over a
// large share of the grid is cheaper so, and the cells together hold at most a
// few entries per box, however many boxes overlap.
long long BoxGrid::WideBoxCells(const std::vector<ImageBox>& boxes, long long placed, long long cellCount) {
    long long wide = std::max<long long>(64, cellCount / 8);
    const long long budget = 32 * placed + 65536;
    areas_.clear();
    long long narrowCells = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (placement_[i] != 1) continue;
        int x0, x1, y0, y1;
        CellRange(boxes[i], x0, x1, y0, y1);
        areas_.push_back(static_cast<long long>(x1 - x0 + 1) * (y1 - y0 + 1));
        if (areas_.back() <= wide) narrowCells += areas_.back();
    }
    // Within the budget no box is too wide, whatever the order.
    if (narrowCells <= budget) return wide;
    std::sort(areas_.begin(), areas_.end());
    long long total = 0;
    for (long long area : areas_) {
        if (area > wide) break;
        if (total + area > budget) return std::max<long long>(area - 1, 1);
        total += area;
    }
    return wide;
}

void BoxGrid::SetCells(int columns, int rows, double minX, double minY, double maxX, double maxY) {
    columns_ = columns;
    rows_ = rows;
    originX_ = minX;
    originY_ = minY;
    scaleX_ = maxX > minX ? columns_ / (maxX - minX) : 0;
    scaleY_ = maxY > minY ? rows_ / (maxY - minY) : 0;
}

// The cells the boxes placed in cells would take, those wider than `wide` left out.
long long BoxGrid::NarrowCells(const std::vector<ImageBox>& boxes, long long wide) const {
    long long cells = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (placement_[i] != 1) continue;
        int x0, x1, y0, y1;
        CellRange(boxes[i], x0, x1, y0, y1);
        const long long area = static_cast<long long>(x1 - x0 + 1) * (y1 - y0 + 1);
        if (area <= wide) cells += area;
    }
    return cells;
}

void BoxGrid::Build(const std::vector<ImageBox>& boxes, bool coarsen) {
    cellStart_.clear();
    items_.clear();
    everywhere_.clear();
    placement_.assign(boxes.size(), 0);
    columns_ = rows_ = 0;

    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    size_t placed = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const ImageBox& b = boxes[i];
        if (!IsFinite(b)) {
            placement_[i] = 2;
            continue;
        }
        if (IsEmpty(b)) continue;
        placement_[i] = 1;
        ++placed;
        minX = std::min(minX, static_cast<double>(b.minX));
        minY = std::min(minY, static_cast<double>(b.minY));
        maxX = std::max(maxX, static_cast<double>(b.maxX));
        maxY = std::max(maxY, static_cast<double>(b.maxY));
    }
    if (placed > 0) {
        // About one cell per box, shaped like the extents.
        const double width = std::max(maxX - minX, 1e-300), height = std::max(maxY - minY, 1e-300);
        const double cells = static_cast<double>(placed);
        double columns = std::sqrt(cells * width / height), rows = std::sqrt(cells * height / width);
        SetCells(static_cast<int>(std::clamp(columns, 1.0, static_cast<double>(MaxCellsPerSide))),
                 static_cast<int>(std::clamp(rows, 1.0, static_cast<double>(MaxCellsPerSide))), minX, minY, maxX,
                 maxY);
        // Halving the cells' count per side quarters the cells of a large box.
        const long long budget = 32 * static_cast<long long>(placed) + 65536;
        while (coarsen && (columns_ > 1 || rows_ > 1) &&
               NarrowCells(boxes, std::max<long long>(64, static_cast<long long>(columns_) * rows_ / 8)) > budget)
            SetCells(std::max(1, columns_ / 2), std::max(1, rows_ / 2), minX, minY, maxX, maxY);
    }
    const long long cellCount = static_cast<long long>(columns_) * rows_;
    const long long wideBox = WideBoxCells(boxes, static_cast<long long>(placed), cellCount);
    cellStart_.assign(static_cast<size_t>(cellCount) + 1, 0);
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (placement_[i] != 1) continue;
        int x0, x1, y0, y1;
        CellRange(boxes[i], x0, x1, y0, y1);
        if (static_cast<long long>(x1 - x0 + 1) * (y1 - y0 + 1) > wideBox) {
            placement_[i] = 2;
            continue;
        }
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) ++cellStart_[y * columns_ + x + 1];
    }
    for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    items_.resize(static_cast<size_t>(cellStart_.back()));
    std::vector<int32_t>& fill = everywhere_;  // reused below as the write positions
    fill.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (placement_[i] != 1) continue;
        int x0, x1, y0, y1;
        CellRange(boxes[i], x0, x1, y0, y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                items_[static_cast<size_t>(fill[y * columns_ + x]++)] = static_cast<int32_t>(i);
    }
    everywhere_.clear();
    for (size_t i = 0; i < boxes.size(); ++i)
        if (placement_[i] == 2) everywhere_.push_back(static_cast<int32_t>(i));
}

}  // namespace kiv
