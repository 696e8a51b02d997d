/*
 * Checks how the plan and side views are set beside the front view and joined with it into one
 * display list. The layout calls a list builder once for each view, front first, then plan, then
 * side, and shifts each further view by an offset that leaves one spacing free. The fixture
 * supplies a unit cube and a builder with predictable extents, which can also report an error or
 * an Esc key at a chosen call. Cube, lists, offsets and flags live in the shared model and view
 * state, so a test sets the arrangement flags before it builds and reads the results from there
 * afterwards.
 */
#include "display/view_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "display/face_test_objects.h"
#include "display/view_state.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

using Extents = ViewState::ViewExtents;

// The unit cube at the origin, and a stand-in for the hidden-line removal that
// draws every edge: the layout only places what the removal gives it.
class ViewLayoutTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        Objektdaten* cube = test::NewTestObject();
        const Vector3 c[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
        // Each ring runs counterclockwise seen from outside the cube. The bottom, for example,
        // goes 0, 3, 2, 1, which gives it a normal along -z. Keep this direction when changing
        // corners, or the face is turned inside out.
        test::AddRingFace(cube, {c[0], c[3], c[2], c[1]});
        test::AddRingFace(cube, {c[4], c[5], c[6], c[7]});
        test::AddRingFace(cube, {c[0], c[1], c[5], c[4]});
        test::AddRingFace(cube, {c[1], c[2], c[6], c[5]});
        test::AddRingFace(cube, {c[2], c[3], c[7], c[6]});
        test::AddRingFace(cube, {c[3], c[0], c[4], c[7]});
        view().ViewAxonometric = 0;
    }

    // The returned function captures the fixture, so it must not be used after the test. It counts
    // its calls from 1, which is what failAt_ and escapeAt_ refer to.
    ViewListBuilder Wireframe() {
        return [this] {
            ++builds_;
            ModelState& m = model();
            // The builder starts by freeing whatever the model's display list holds. The layout
            // therefore has to take a finished view out of these list ends before it asks for the
            // next one, or that view would be lost.
            FreeList(m.DisplayListHead, m.DisplayListTail);
            m.DisplayListCount = 0;
            for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
                for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
                    // An edge becomes two entries: a move to its start with the pen up, then a
                    // line to its end with the pen down. The projected coordinates are only read
                    // here, so the points must have been projected for the current view before the
                    // call.
                    Add(edge->startPoint->projected, 0);
                    Add(edge->endPoint->projected, 1);
                }
            // The error comes after the list has been filled, so the layout has to throw away
            // entries that already exist, not merely skip an empty view.
            if (builds_ == failAt_) m.ErrorCode = 41;
            if (builds_ == escapeAt_) m.LastKey = 27;
        };
    }

    static void Add(const Vector2& p, uint8_t pen) {
        DisplayListEntry* e = NewNode<DisplayListEntry>();
        e->x = p.x;
        e->y = p.y;
        e->penDown = pen;
        e->colour = 1;
        Append(e, model().DisplayListHead, model().DisplayListTail);
        // Appending links the entry but does not count it; the count is kept by hand and has to
        // match the length of the list.
        ++model().DisplayListCount;
    }

    static Extents ExtentsOf(ListEnds<DisplayListEntry> entries) {
        // The limits start reversed, so that the first entry replaces all four. An empty list
        // returns them unchanged, and the tests use that as the sign of a view that was not drawn.
        Extents e{1e30L, -1e30L, 1e30L, -1e30L};
        for (DisplayListEntry* d : entries) {
            e.minX = Smaller(e.minX, d->x);
            e.maxX = Larger(e.maxX, d->x);
            e.minY = Smaller(e.minY, d->y);
            e.maxY = Larger(e.maxY, d->y);
        }
        return e;
    }

    static Extents ImageExtents() {
        const ViewState& v = view();
        // Extents are listed as least x, greatest x, least y, greatest y, and the tables below
        // follow this order.
        return {v.ImageMinX, v.ImageMaxX, v.ImageMinY, v.ImageMaxY};
    }

    int builds_ = 0;
    // A value of 0 means at no call, because the counter is already at least 1 when it is
    // compared. A test that builds again with a new value has to set builds_ back to 0 first.
    int failAt_ = 0;
    int escapeAt_ = 0;
};

void ExpectExtents(const Extents& actual, const Extents& expected, const char* what) {
    EXPECT_NEAR(static_cast<double>(actual.minX), static_cast<double>(expected.minX), 1e-12) << what;
    EXPECT_NEAR(static_cast<double>(actual.maxX), static_cast<double>(expected.maxX), 1e-12) << what;
    EXPECT_NEAR(static_cast<double>(actual.minY), static_cast<double>(expected.minY), 1e-12) << what;
    EXPECT_NEAR(static_cast<double>(actual.maxY), static_cast<double>(expected.maxY), 1e-12) << what;
}

// The cube's views before shifting: front x' = y, y' = z; plan x' = y, y' = -x;
// side x' = -x (x with DIN 6), y' = z.
TEST_F(ViewLayoutTest, OffsetsPutOneSpacingBetweenTheViews) {
    const Extents front{0, 1, 0, 1}, plan{0, 1, -1, 0}, side{-1, 0, 0, 1}, dinSide{0, 1, 0, 1};
    struct Case {
        const char* name;
        uint8_t european, din;
        Extended plan, side;
    };
    // The spacing here is 0.1. European: the plan's top at 0 goes to -0.1, and so does the side
    // view's right edge. American: the plan's lower edge at -1 goes to 1 + 0.1, an offset of 2.1.
    // The DIN 6 side view starts at 0 and needs only 1.1 to stand right of the front view.
    const Case cases[] = {
        {"European", 1, 0, -0.1L, -0.1L}, {"DIN 6", 1, 1, -0.1L, 1.1L}, {"American", 0, 0, 2.1L, 2.1L}};
    for (const Case& c : cases) {
        view().EuropeanArrangement = c.european;
        view().DinArrangement = c.din;
        EXPECT_NEAR(static_cast<double>(PlanViewOffset(front, plan)), static_cast<double>(c.plan), 1e-15) << c.name;
        // Mind the order of the arguments: the side view comes before the front view here, while
        // PlanViewOffset takes the front view first. Both have the same type, so the compiler does
        // not notice a swap.
        EXPECT_NEAR(static_cast<double>(SideViewOffset(c.din ? dinSide : side, front)), static_cast<double>(c.side),
                    1e-15)
            << c.name;
    }
    // Views far apart are brought to one spacing too, also an American side view
    // that lies right of the front view already.
    view().EuropeanArrangement = 1;
    view().DinArrangement = 0;
    // The plan's top at -8 has to rise to -0.1, which is 7.9. Below, the American side view starts
    // at 4 and has to go back to 1.1, which is -2.9.
    EXPECT_NEAR(static_cast<double>(PlanViewOffset(front, {0, 1, -9, -8})), 7.9, 1e-15);
    EXPECT_NEAR(static_cast<double>(SideViewOffset({-9, -8, 0, 1}, front)), 7.9, 1e-15);
    view().EuropeanArrangement = 0;
    EXPECT_NEAR(static_cast<double>(SideViewOffset({4, 5, 0, 1}, front)), -2.9, 1e-15);
}

TEST_F(ViewLayoutTest, ThreeArrangementsPlacePlanAndSideView) {
    struct Case {
        const char* name;
        uint8_t european, din, planFront, frontSide, planFrontSide;
        Extents plan, side, layout;
    };
    const Extents none{1e30L, -1e30L, 1e30L, -1e30L};
    // European three views, traced: the plan's y range of -1 to 0 and the side view's x range of
    // -1 to 0 both move by -0.1 to -1.1 to -0.1. The layout is the union with the front square,
    // -1.1 to 1 on both axes.
    const Case cases[] = {
        {"European plan and front", 1, 0, 1, 0, 0, {0, 1, -1.1L, -0.1L}, none, {0, 1, -1.1L, 1}},
        {"American plan and front", 0, 0, 1, 0, 0, {0, 1, 1.1L, 2.1L}, none, {0, 1, 0, 2.1L}},
        {"European front and side", 1, 0, 0, 1, 0, none, {-1.1L, -0.1L, 0, 1}, {-1.1L, 1, 0, 1}},
        {"DIN 6 front and side", 1, 1, 0, 1, 0, none, {1.1L, 2.1L, 0, 1}, {0, 2.1L, 0, 1}},
        {"American front and side", 0, 0, 0, 1, 0, none, {1.1L, 2.1L, 0, 1}, {0, 2.1L, 0, 1}},
        {"European three views", 1, 0, 0, 0, 1, {0, 1, -1.1L, -0.1L}, {-1.1L, -0.1L, 0, 1}, {-1.1L, 1, -1.1L, 1}},
        {"DIN 6 three views", 1, 1, 0, 0, 1, {0, 1, -1.1L, -0.1L}, {1.1L, 2.1L, 0, 1}, {0, 2.1L, -1.1L, 1}},
        {"American three views", 0, 0, 0, 0, 1, {0, 1, 1.1L, 2.1L}, {1.1L, 2.1L, 0, 1}, {0, 2.1L, 0, 2.1L}},
    };
    for (const Case& c : cases) {
        ViewState& v = view();
        v.EuropeanArrangement = c.european;
        v.DinArrangement = c.din;
        BuildMultiViewDrawing(c.planFront, c.frontSide, c.planFrontSide, Wireframe());
        const ModelState& m = model();
        ASSERT_EQ(m.ErrorCode, 0) << c.name;
        EXPECT_EQ(v.ProjectionType, ProjectionAxonometric);
        ExpectExtents(ExtentsOf({v.FrontListHead, v.FrontListTail}), {0, 1, 0, 1}, c.name);
        ExpectExtents(ExtentsOf({v.PlanListHead, v.PlanListTail}), c.plan, c.name);
        ExpectExtents(ExtentsOf({v.SideListHead, v.SideListTail}), c.side, c.name);
        ExpectExtents(ImageExtents(), c.layout, c.name);
        // One list: front, then plan, then side.
        EXPECT_EQ(m.DisplayListHead, v.FrontListHead) << c.name;
        // The rows run one after the other on the same state, so a view that a row does not show
        // must have its list and count cleared from the row before.
        EXPECT_EQ(m.DisplayListCount, v.FrontListCount + v.PlanListCount + v.SideListCount) << c.name;
        EXPECT_EQ(Length(m.DisplayListHead, m.DisplayListTail), m.DisplayListCount) << c.name;
        if (v.PlanListHead) {
            EXPECT_EQ(v.FrontListTail->next, v.PlanListHead) << c.name;
        }
        if (v.SideListHead) {
            // Without a plan the side view follows the front view directly.
            EXPECT_EQ((v.PlanListTail ? v.PlanListTail : v.FrontListTail)->next, v.SideListHead) << c.name;
        }
        EXPECT_EQ(m.DisplayListTail, v.SideListHead ? v.SideListTail : v.PlanListTail) << c.name;
    }
}

// With the hidden-line removal itself: each view of the cube is a unit square.
TEST_F(ViewLayoutTest, HiddenLineRemovalBuildsEachView) {
    // Both modes must give the same extents, since the hidden edges of the cube fall inside or on
    // the outline of each square.
    for (const int32_t mode : {-1, 3}) {
        view().HiddenLineMode = mode;
        BuildMultiViewDrawing(0, 0, 1);
        const ViewState& v = view();
        ASSERT_EQ(model().ErrorCode, 0);
        ASSERT_NE(v.SideListHead, nullptr);
        ExpectExtents(ExtentsOf({v.FrontListHead, v.FrontListTail}), {0, 1, 0, 1}, "front");
        ExpectExtents(ExtentsOf({v.PlanListHead, v.PlanListTail}), {0, 1, -1.1L, -0.1L}, "plan");
        ExpectExtents(ExtentsOf({v.SideListHead, v.SideListTail}), {-1.1L, -0.1L, 0, 1}, "side");
        ExpectExtents(ImageExtents(), {-1.1L, 1, -1.1L, 1}, "layout");
        EXPECT_EQ(Length(model().DisplayListHead, model().DisplayListTail), model().DisplayListCount);
    }
}

// Memory short in a further view drops that view; the views before stay placed.
TEST_F(ViewLayoutTest, FailingViewIsDroppedAndTheOthersStay) {
    // The builder's third call is the side view. Its entries are dropped and the error stays set
    // for the caller, while the extents cover only front and plan: x begins at 0 instead of -1.1.
    failAt_ = 3;  // the side view
    BuildMultiViewDrawing(0, 0, 1, Wireframe());
    const ViewState& v = view();
    EXPECT_EQ(model().ErrorCode, 41);
    EXPECT_EQ(v.SideListHead, nullptr);
    ExpectExtents(ExtentsOf({v.PlanListHead, v.PlanListTail}), {0, 1, -1.1L, -0.1L}, "plan placed");
    ExpectExtents(ImageExtents(), {0, 1, -1.1L, 1}, "layout");
    EXPECT_EQ(Length(model().DisplayListHead, model().DisplayListTail), model().DisplayListCount);

    builds_ = 0;
    failAt_ = 2;  // the plan
    BuildMultiViewDrawing(1, 0, 0, Wireframe());
    EXPECT_EQ(v.PlanListHead, nullptr);
    EXPECT_EQ(model().DisplayListHead, v.FrontListHead);
    EXPECT_EQ(model().DisplayListTail, v.FrontListTail);
    ExpectExtents(ImageExtents(), {0, 1, 0, 1}, "front alone");
}

// The views' entries are built while the views before are kept aside: built
// again and again, with a dropped view between, the list stays the same.
TEST_F(ViewLayoutTest, LayoutBuiltAgainAndAgainGivesTheSameList) {
    struct Values {
        Extended x, y;
        int32_t pen, colour;
        bool operator==(const Values&) const = default;
    };
    // The entries are copied by value, because each build makes new nodes and their addresses say
    // nothing about equal content.
    const auto values = [] {
        std::vector<Values> list;
        for (const DisplayListEntry* e : Walk(model().DisplayListHead, model().DisplayListTail))
            list.push_back({e->x, e->y, e->penDown, e->colour});
        return list;
    };
    view().HiddenLineMode = -1;
    BuildMultiViewDrawing(0, 0, 1);
    const std::vector<Values> first = values();
    ASSERT_FALSE(first.empty());
    for (int round = 0; round < 40; ++round) {
        if (round == 20) {
            builds_ = 0;
            failAt_ = 2;  // the plan goes while the front is kept
            BuildMultiViewDrawing(0, 0, 1, Wireframe());
            ASSERT_EQ(view().PlanListHead, nullptr);
            // Cleared by hand, so that the check after the next build sees only an error of that
            // build.
            model().ErrorCode = 0;
        }
        BuildMultiViewDrawing(0, 0, 1);
        ASSERT_EQ(model().ErrorCode, 0);
        // The comparison is exact: an offset applied twice, or one that builds on the shifted
        // values of the round before, would show at once.
        ASSERT_EQ(values(), first) << "round " << round;
        const ViewState& v = view();
        EXPECT_EQ(v.FrontListTail->next, v.PlanListHead);
        EXPECT_EQ(v.PlanListTail->next, v.SideListHead);
    }
}

// Esc ends the build; what was built stays in the one display list.
TEST_F(ViewLayoutTest, EscapeEndsTheBuild) {
    escapeAt_ = 2;
    BuildMultiViewDrawing(0, 0, 1, Wireframe());
    // The key is seen after the second view, so the builder is not called for the side view.
    // Unlike a view that ends with an error, the plan built during that call is kept.
    EXPECT_EQ(builds_, 2);
    const ViewState& v = view();
    EXPECT_NE(v.PlanListHead, nullptr);
    EXPECT_EQ(v.SideListHead, nullptr);
    EXPECT_EQ(model().DisplayListCount, v.FrontListCount + v.PlanListCount);
}

// An animation frame keeps the offsets and extents of the frame before.
TEST_F(ViewLayoutTest, AnimationFrameKeepsTheLayout) {
    BuildMultiViewDrawingKeepScale(1, 0, 0, Wireframe());
    ViewState& v = view();
    const Extents layout = ImageExtents();
    EXPECT_NEAR(static_cast<double>(v.PlanViewOffsetY), -0.1, 1e-15);

    // The cube grows to twice its size; the frame keeps the offset and extents.
    for (PointNode* p : Walk(model().PointListHead, model().PointListTail)) {
        p->position.x *= 2;
        p->position.y *= 2;
        p->position.z *= 2;
    }
    v.KeepAnimationScale = 1;
    BuildMultiViewDrawingKeepScale(1, 0, 0, Wireframe());
    EXPECT_NEAR(static_cast<double>(v.PlanViewOffsetY), -0.1, 1e-15);
    ExpectExtents(ImageExtents(), layout, "kept");
    // The plan of the doubled cube reaches from -2 to 0 in y and moves by the kept offset of -0.1.
    // It now goes beyond the kept image extents, which is the price of a steady scale.
    ExpectExtents(ExtentsOf({v.PlanListHead, v.PlanListTail}), {0, 2, -2.1L, -0.1L}, "plan of the grown cube");

    v.KeepAnimationScale = 0;
    BuildMultiViewDrawingKeepScale(1, 0, 0, Wireframe());
    // With the scale released, the offset is computed anew. The spacing grows with the drawing:
    // 0.1 for a size of 1, 0.2 for a size of 2.
    EXPECT_NEAR(static_cast<double>(v.PlanViewOffsetY), -0.2, 1e-15);
}

}  // namespace
}  // namespace kiv
