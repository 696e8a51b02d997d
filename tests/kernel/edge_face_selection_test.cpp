// Which single segments a drawn window or line selects, in the front view
// (x' = y, y' = z): the window is the square from (0,0) to (4,4) of the image,
// the line runs along y' = 2.

#include "kernel/edge_face_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/list.h"
#include "display/projection.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

using EdgeFaceSelectionTest = test::PickSceneTest;

// Windows and lines go through the view's own projection, so they share image coordinates with the
// drawn segments; in the front view {0, 4, 2} lands at (4, 2).
std::vector<Vector2> Image(const std::vector<Vector3>& points) {
    std::vector<Vector2> image;
    for (const Vector3& p : points) {
        Vector2 q;
        ProjectPoint(p, q);
        image.push_back(q);
    }
    return image;
}

// The cast to int drops any fraction, so end points must be whole numbers: {0, 1, 1} and {0, 3, 3}
// give "  DEF(0,1,1,0,3,3)".
std::string Segment(const Vector3& a, const Vector3& b) {
    auto n = [](Extended v) { return std::to_string(static_cast<int>(v)); };
    return "  DEF(" + n(a.x) + "," + n(a.y) + "," + n(a.z) + "," + n(b.x) + "," + n(b.y) + "," + n(b.z) + ")";
}

struct SegmentCase {
    const char* name;
    Vector3 a, b;
    // Both fields are return values as well as flags: the object has a single edge, so a call
    // yields 0 or 1.
    int inWindow;  // selected by the window
    int crossed;   // selected by the line
};

TEST_F(EdgeFaceSelectionTest, WindowAndLineSelectBySidesAndEnds) {
    // Touching the window's boundary is not enough: the diagonal between corners counts because it
    // runs through the interior, a segment along a side does not. For the line, z from 2 to 3
    // merely touches y' = 2 and gives 0.
    const std::vector<SegmentCase> cases = {
        {"a diagonal between two corners", {0, 0, 0}, {0, 4, 4}, 1, 1},
        {"along a side, ends at the corners", {0, 0, 0}, {0, 4, 0}, 0, 0},
        {"along a side, ends inside it", {0, 4, 0}, {0, 4, 2}, 0, 0},
        {"wholly inside", {0, 1, 1}, {0, 3, 3}, 1, 1},
        {"from side to side", {0, 2, 0}, {0, 2, 4}, 1, 1},
        {"from the boundary inwards", {0, 0, 1}, {0, 1, 1}, 1, 0},
        {"through a side", {0, 3, 1}, {0, 5, 1}, 0, 0},
        {"outside", {0, 5, 0}, {0, 5, 4}, 0, 1},
        {"from outside to a corner", {0, -1, -1}, {0, 0, 0}, 0, 0},
        {"ending on the line", {0, 1, 2}, {0, 1, 3}, 1, 0},
    };
    const std::vector<Vector2> window = Image({{0, 0, 0}, {0, 4, 0}, {0, 4, 4}, {0, 0, 4}});
    // Running from y' = 2 at x' = -1 to x' = 6, the line also reaches the segment at x' = 5, which
    // the window leaves out.
    const std::vector<Vector2> line = Image({{0, -1, 2}, {0, 6, 2}});
    bool first = true;
    for (const SegmentCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(first);
        first = false;
        Build({"STRECKE rot,1,Projekt", Segment(c.a, c.b)});
        const Objektdaten* segment = model().ObjectListHead;
        ListEnds<EdgeRefEntry> set;
        EXPECT_EQ(SelectEdgesInWindow(segment, window, set), c.inWindow);
        EXPECT_EQ(Length(set), c.inWindow);
        // The set is reused, so the window's entry must go before the line collects into it.
        FreeList(set);
        EXPECT_EQ(SelectEdgesCrossedByLine(segment, line, set), c.crossed);
        FreeList(set);
    }
}

TEST_F(EdgeFaceSelectionTest, AWindowOfTwoPointsSelectsNothing) {
    Build({"STRECKE rot,1,Projekt", Segment({0, 1, 1}, {0, 1, 2})});
    ListEnds<EdgeRefEntry> set;
    // The segment from (1,1) to (1,2) would lie inside the square spanned by these two corners, so
    // the 0 comes from the missing outline.
    EXPECT_EQ(SelectEdgesInWindow(model().ObjectListHead, Image({{0, 0, 0}, {0, 4, 4}}), set), 0);
    EXPECT_EQ(set.head, nullptr);
}

}  // namespace
}  // namespace kiv
