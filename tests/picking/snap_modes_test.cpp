// The points the snap dialog constructs on a segment, and the checks of its
// ratio and distance entries.

#include "picking/snap_modes.h"

#include <gtest/gtest.h>

#include "platform/headless_ui.h"
#include "support/headless_fixture.h"

namespace kiv {
namespace {

class SnapModesTest : public test::HeadlessModelTest {};

TEST_F(SnapModesTest, EachModeConstructsItsPointOnTheSegment) {
    struct Case {
        int32_t mode;
        Extended ratio1, ratio2, distance;
        Vector3 expected;
    };
    const Vector3 p1{0, 0, 0}, p2{3, 0, 0};
    // On a segment of length 3, inner 1:2 gives 3 * 1/(1+2) = 1. Outer 1:2 gives 3 * 1/(1-2) = -3,
    // which is 3 from p1 and 6 from p2. A distance may pass p2, and a negative one lies on the far
    // side of p1.
    for (const Case& c : {Case{SnapMidpoint, 0, 0, 0, {1.5L, 0, 0}}, Case{SnapInnerDivision, 1, 2, 0, {1, 0, 0}},
                          Case{SnapOuterDivision, 1, 2, 0, {-3, 0, 0}}, Case{SnapAtDistance, 0, 0, 5, {5, 0, 0}},
                          Case{SnapAtDistance, 0, 0, -1, {-1, 0, 0}}}) {
        const std::optional<Vector3> point = SnapPointOnSegment(c.mode, p1, p2, c.ratio1, c.ratio2, c.distance);
        ASSERT_TRUE(point) << c.mode;
        EXPECT_LT(PointDistance(*point, c.expected), 1e-15L) << c.mode;
    }
    // Along a skew segment the distance is measured in space: 5 along (2, 3, 6) / 7.
    const std::optional<Vector3> skew = SnapPointOnSegment(SnapAtDistance, {1, 1, 1}, {3, 4, 7}, 0, 0, 7);
    // The segment is sqrt(4 + 9 + 36) = 7 long, so a distance of 7 ends exactly at its second
    // point.
    ASSERT_TRUE(skew);
    EXPECT_LT(PointDistance(*skew, {3, 4, 7}), 1e-15L);
}

TEST_F(SnapModesTest, ASegmentWithoutLengthOrARatioWithoutMeaningGivesNoPoint) {
    // Both ends in one point leave no direction to construct along, so even the midpoint is
    // refused.
    const Vector3 p{2, 2, 2};
    for (int32_t mode : {SnapMidpoint, SnapInnerDivision, SnapOuterDivision, SnapAtDistance})
        EXPECT_FALSE(SnapPointOnSegment(mode, p, p, 1, 2, 5)) << mode;
    // The outer division divides by 2 - 2 = 0, the inner one below by 1 + (-1) = 0. A vertex is
    // picked, not constructed, so that mode gives no point either.
    EXPECT_FALSE(SnapPointOnSegment(SnapOuterDivision, {0, 0, 0}, {3, 0, 0}, 2, 2, 0));
    EXPECT_FALSE(SnapPointOnSegment(SnapInnerDivision, {0, 0, 0}, {3, 0, 0}, 1, -1, 0));
    EXPECT_FALSE(SnapPointOnSegment(SnapVertex, {0, 0, 0}, {3, 0, 0}, 1, 2, 5));
}

TEST_F(SnapModesTest, OkIsRefusedWithTheFocusOnTheEditAtFault) {
    struct Case {
        int32_t mode;
        const char *ratio1, *ratio2, *distance;
        // 0 accepts the entries; 1 and 2 name the ratio edits and 3 the distance edit.
        int32_t refused;
    };
    // Only the entries that the mode uses are judged, and by their value: 3/3 : 1 is refused like
    // 1 : 1, at the second edit. Ratios must be positive, while a distance may be negative but not
    // zero.
    const Case cases[] = {
        {SnapInnerDivision, "1", "2", "0", 0},       // the distance is not read here
        {SnapInnerDivision, "0", "2", "5", 1},
        {SnapInnerDivision, "1", "0", "5", 2},
        {SnapInnerDivision, "-1", "2", "5", 1},
        {SnapInnerDivision, "1+", "2", "5", 1},      // a formula that fails
        {SnapInnerDivision, "1", "2*", "5", 2},
        {SnapInnerDivision, "sqrt(4)", "2*(1+1)", "5", 0},
        {SnapOuterDivision, "1", "1", "5", 2},
        {SnapOuterDivision, "3/3", "1", "5", 2},
        {SnapOuterDivision, "1", "2", "5", 0},
        {SnapAtDistance, "0", "0", "0", 3},
        {SnapAtDistance, "0", "0", "-2", 0},
        {SnapAtDistance, "0", "0", "x+", 3},
        {SnapMidpoint, "0", "0", "0", 0},
        {SnapObjectCentre, "0", "0", "0", 0},
    };
    for (const Case& c : cases) {
        // The check takes the texts by reference and may rewrite them, so each case works on its
        // own copies.
        std::string ratio1 = c.ratio1, ratio2 = c.ratio2, distance = c.distance;
        EXPECT_EQ(RefusedSnapEdit(c.mode, ratio1, ratio2, distance), c.refused)
            << c.mode << " " << c.ratio1 << " : " << c.ratio2 << " / " << c.distance;
    }
}

TEST_F(SnapModesTest, TheCheckedTextsAreReadAgainAsTheyWereChecked) {
    std::string ratio1 = "1,5", ratio2 = "3", distance = "5";
    EXPECT_EQ(RefusedSnapEdit(SnapInnerDivision, ratio1, ratio2, distance), 0);
    // The decimal comma is replaced in the caller's text, so the later reading sees the form that
    // was checked.
    EXPECT_EQ(ratio1, "1.5");
    const SnapValues values = ReadSnapValues(ratio1, ratio2, "2*a+");
    EXPECT_EQ(values.ratio1, 1.5L);
    EXPECT_EQ(values.ratio2, 3);
    EXPECT_EQ(values.distance, 0);  // unreadable, unchecked
    // Neither the check nor the reading reports a bad entry with a message of its own.
    EXPECT_TRUE(headless.messages().empty());
}

}  // namespace
}  // namespace kiv
