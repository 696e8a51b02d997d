// The grid over image boxes hands out every box that a query box or point meets.

#include "display/box_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <vector>

namespace kiv {
namespace {

bool Overlap(const ImageBox& a, const ImageBox& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

std::set<int32_t> VisitedByBox(const BoxGrid& grid, const ImageBox& query) {
    std::set<int32_t> seen;
    grid.VisitBox(query, [&](int32_t i) { seen.insert(i); });
    return seen;
}

TEST(BoxGridTest, EveryBoxThatMeetsTheQueryIsHandedOut) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> place(-100, 100), small(0, 3), unit(0, 1);
    for (int round = 0; round < 20; ++round) {
        std::vector<ImageBox> boxes;
        for (int i = 0; i < 400; ++i) {
            const Extended x = place(random), y = place(random);
            // Mostly small boxes, some long and thin, a few over everything.
            const double shape = unit(random);
            const Extended w = shape < 0.1 ? 150 : small(random), h = shape > 0.95 ? 180 : small(random);
            boxes.push_back({x, y, x + w, y + h});
        }
        boxes.push_back({5, 5, 4, 6});                   // empty: never handed out
        boxes.push_back({NAN, 0, 1, 1});                 // not a number: handed out everywhere
        boxes.push_back({-INFINITY, -1, INFINITY, 1});   // endless: handed out everywhere
        boxes.push_back({place(random), 7, place(random) + 200, 7});  // a flat box
        BoxGrid grid;
        grid.Build(boxes);
        for (int q = 0; q < 300; ++q) {
            const Extended x = place(random), y = place(random);
            const ImageBox query =
                q % 3 == 0 ? ImageBox{x, y, x, y} : ImageBox{x, y, x + small(random), y + 8 * small(random)};
            const std::set<int32_t> seen = VisitedByBox(grid, query);
            for (size_t i = 0; i < boxes.size(); ++i)
                if (Overlap(boxes[i], query)) {
                    EXPECT_TRUE(seen.count(static_cast<int32_t>(i))) << i;
                }
            EXPECT_FALSE(seen.count(400));
            EXPECT_TRUE(seen.count(401));
            EXPECT_TRUE(seen.count(402));
            // A point query hands each box out once.
            std::vector<int32_t> atPoint;
            grid.VisitPoint(x, y, [&](int32_t i) { atPoint.push_back(i); });
            const std::set<int32_t> distinct(atPoint.begin(), atPoint.end());
            EXPECT_EQ(distinct.size(), atPoint.size());
            for (size_t i = 0; i < boxes.size(); ++i)
                if (Overlap(boxes[i], {x, y, x, y})) {
                    EXPECT_TRUE(distinct.count(static_cast<int32_t>(i))) << i;
                }
        }
        // Touching bounds count as meeting.
        const ImageBox& b = boxes[0];
        EXPECT_TRUE(VisitedByBox(grid, {b.maxX, b.maxY, b.maxX + 1, b.maxY + 1}).count(0));
    }
}

TEST(BoxGridTest, EmptyAndDegenerateGridsStillAnswer) {
    BoxGrid grid;
    grid.Build({});
    EXPECT_TRUE(VisitedByBox(grid, {0, 0, 1, 1}).empty());
    grid.Build({{2, 2, 2, 2}, {2, 2, 2, 2}});  // extents without width or height
    EXPECT_EQ(VisitedByBox(grid, {2, 2, 2, 2}).size(), 2u);
    EXPECT_EQ(VisitedByBox(grid, {-5, -5, -4, -4}).size(), 2u);  // more than needed is allowed
}

}  // namespace
}  // namespace kiv
