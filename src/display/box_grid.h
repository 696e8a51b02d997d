#pragma once
// A uniform grid over image boxes that hands out the boxes near a query box or
// point. A query visits every box that overlaps it (bounds touching included),
// and possibly a few more; the caller applies its exact test. Built once per
// pass; queries allocate nothing.

#include <cstdint>
#include <vector>

#include "core/vectors.h"

namespace kiv {

struct ImageBox {
    Extended minX = 0, minY = 0, maxX = 0, maxY = 0;
};

class BoxGrid {
public:
    // Boxes are named by their index. An empty box (min above max) is never
    // handed out; one that is not finite (or not a number) or covers much of
    // the grid is handed out to every query. With coarsen, boxes too many or
    // too large for the cells make the cells larger instead, so that they stay
    // in cells rather than meet every query; the order in which a query meets
    // the boxes then follows the cells.
    void Build(const std::vector<ImageBox>& boxes, bool coarsen = false);

    // Calls visit(index) for the boxes near the query box; a box may come more
    // than once.
    template <class Visit> void VisitBox(const ImageBox& query, Visit&& visit) const {
        for (int32_t index : everywhere_) visit(index);
        if (columns_ == 0) return;
        int x0, x1, y0, y1;
        CellRange(query, x0, x1, y0, y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const int cell = y * columns_ + x;
                for (int32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) visit(items_[k]);
            }
    }

    // Calls visit(index) once for each box near the point.
    template <class Visit> void VisitPoint(Extended x, Extended y, Visit&& visit) const {
        for (int32_t index : everywhere_) visit(index);
        if (columns_ == 0) return;
        const int cell = Row(y) * columns_ + Column(x);
        for (int32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) visit(items_[k]);
    }

private:
    int Column(Extended x) const;
    int Row(Extended y) const;
    void CellRange(const ImageBox& box, int& x0, int& x1, int& y0, int& y1) const;
    void SetCells(int columns, int rows, double minX, double minY, double maxX, double maxY);
    long long NarrowCells(const std::vector<ImageBox>& boxes, long long wide) const;
    long long WideBoxCells(const std::vector<ImageBox>& boxes, long long placed, long long cellCount);

    double originX_ = 0, originY_ = 0, scaleX_ = 0, scaleY_ = 0;
    int columns_ = 0, rows_ = 0;
    std::vector<int32_t> cellStart_;  // items of cell c: items_[cellStart_[c] .. cellStart_[c + 1])
    std::vector<int32_t> items_;
    std::vector<int32_t> everywhere_;
    std::vector<uint8_t> placement_;  // per box while building: 0 none, 1 cells, 2 everywhere
    std::vector<long long> areas_;    // cells per box while building
};

}  // namespace kiv
