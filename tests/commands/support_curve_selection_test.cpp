// Choosing the support curves of a free-form surface by scripted picks in the
// front view: the order and common direction of the chosen curves, and what
// is refused.

#include <gtest/gtest.h>

#include "commands/object_selection.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "kernel/polyline_objects.h"
#include "picking/pick_scene_fixture.h"
#include "platform/message_window.h"

namespace kiv {
namespace {

// Input is scripted first and the command runs afterwards: clicks and keys are queued,
// SelectSupportCurves works through them, and the tests then read its two outputs, the model's
// selection list and the status history. BuildCurves supplies the scene, Grid adds an object that
// may only be chosen alone, and Selected turns the resulting list into a vector in list order.
// Clicks are aimed at model points, so the view is set again whenever the scene has grown.
const std::string Prompt = "CHOOSE: all <enter>";
const std::string NotAllowed = "not allowed! : all <enter>";

class SupportCurveSelectionTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
    }
    // A point marker, then curve 1 along +y at z = 0, curve 2 along -y at
    // z = 3, curve 3 of five points along +y at z = 6.
    void BuildCurves() {
        // The marker is object 1, which makes the three curves objects 2 to 4 in the object list.
        Build({"PUNKT rot,1,Projekt", "  S(0.2,0.2,0.2)", "  T(0,10,10)"});
        Curve({{0, 0, 0}, {0, 2, 0}, {0, 4, 0}, {0, 6, 0}});
        Curve({{0, 6, 3}, {0, 4, 3}, {0, 2, 3}, {0, 0, 3}});
        // Five points put a vertex exactly in the middle, at y = 3 with two points on either side;
        // the four-point curves have an edge there, from 2 to 4.
        Curve({{0, 0, 6}, {0, 1.5L, 6}, {0, 3, 6}, {0, 4.5L, 6}, {0, 6, 6}});
        ShowViewAt20PixelsPerUnit();
    }
    static Objektdaten* Curve(const std::vector<Vector3>& points) {
        matrix x, y, z;
        for (const Vector3& p : points) x.push_back(p.x), y.push_back(p.y), z.push_back(p.z);
        return CreateOpenPolylineObject("rot", 1, "", x, y, z, nullptr, nullptr);
    }
    // A grid of two rows of four points at z = 9 and 10.
    static Objektdaten* Grid() {
        ModelState& m = model();
        // CreateGridObject gets no curves as arguments: the two rows are on the selection list
        // when it is called, z = 9 first.
        for (const Extended z : {9.0L, 10.0L})
            AppendSelectionEntry(Curve({{0, 0, z}, {0, 2, z}, {0, 4, z}, {0, 6, z}}), m.SelectionHead,
                                 m.SelectionTail);
        int32_t rows = 0, columns = 0;
        PointNode *head = nullptr, *tail = nullptr;
        return CreateGridObject(1, 1, "", rows, columns, tail, head);
    }
    std::vector<Objektdaten*> Selected() const {
        std::vector<Objektdaten*> objects;
        if (model().SelectionHead)
            for (SelectionEntry* e : Walk(model().SelectionHead, model().SelectionTail)) objects.push_back(e->object);
        return objects;
    }
    // Searches the whole history for an exact match, since a refusal need not be the last status
    // shown.
    bool StatusShown(const std::string& text) const {
        for (const std::string& s : ui.statusHistory())
            if (s == text) return true;
        return false;
    }
    void Choose(uint8_t& ok, uint16_t& key) { SelectSupportCurves(Prompt, ok, key); }
};

// The clicked end decides the direction. Clicks at y = 0 hit the first point of curve 1 but the
// last point of curve 2, so curve 2 has to be reversed; clicks at y = 6 turn curve 1 instead. A
// click on an end edge, such as y = 1 between 0 and 2, counts for the nearer end.
TEST_F(SupportCurveSelectionTest, CurvesPickedAtOppositeEndsComeBackRunningTheSameWay) {
    struct Case {
        const char* name;
        Vector3 first, second;  // where curves 1 and 2 are clicked
        Extended start;         // y of the end both curves then start at
    };
    for (const Case& c : std::vector<Case>{{"at their vertices", {0, 0, 0}, {0, 0, 3}, 0},
                                           {"on their end edges", {0, 1, 0}, {0, 1, 3}, 0},
                                           {"curve 1 from its far end", {0, 6, 0}, {0, 6, 3}, 6},
                                           {"curve 1 on its far edge", {0, 5, 0}, {0, 6, 3}, 6}}) {
        SCOPED_TRACE(c.name);
        // The fixture is already set up when the body starts, so tearing down first keeps the
        // calls paired and gives each case a new scene.
        TearDown();
        SetUp();
        BuildCurves();
        ClickAt(c.first);
        ClickAt(c.second);
        ui.queueKey(13);
        uint8_t ok = 0;
        uint16_t key = 0;
        Choose(ok, key);
        EXPECT_EQ(ok, 1);
        EXPECT_EQ(key, 13);
        const std::vector<Objektdaten*> chosen = Selected();
        ASSERT_EQ(chosen.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            const Objektdaten* curve = chosen[static_cast<size_t>(i)];
            ASSERT_EQ(curve->pointCount, 4);
            // Curve 1 lies at z = 0 and curve 2 at z = 3, so this also checks that the list keeps
            // the order of the picks.
            const Extended z = 3.0L * i;
            EXPECT_TRUE(test::Near(curve->firstPoint->position, {0, c.start, z})) << "curve " << i + 1;
            EXPECT_TRUE(test::Near(curve->lastPoint->position, {0, 6 - c.start, z})) << "curve " << i + 1;
        }
        EXPECT_EQ(model().ObjectCount, 4);  // a reversed curve replaces the old one
        // The command has to leave this preference at 0 and use up the queued input.
        EXPECT_EQ(prefs().Pick2DOnly, 0);
        EXPECT_FALSE(ui.picksLeft());
    }
}

// A refusal does not end the choice: the command goes on to the queued Enter and returns ok with
// curve 1 alone.
TEST_F(SupportCurveSelectionTest, RefusedPicksLeaveTheChoiceAsItWas) {
    struct Case {
        const char* name;
        bool grid;
        Vector3 refused;
        std::string status;
    };
    const std::vector<Case> cases = {
        {"a grid after a curve", true, {0, 0, 9}, NotAllowed},
        {"the middle point of an odd polyline", false, {0, 3, 6}, "Orientation not possible! " + NotAllowed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        BuildCurves();
        if (c.grid) Grid(), ShowViewAt20PixelsPerUnit();
        // Object 2 is curve 1. Comparing pointers shows that the curve clicked at its own start is
        // kept as the same object.
        Objektdaten* first = At(2, model().ObjectListHead, model().ObjectListTail);
        ClickAt({0, 0, 0});
        // The point (0, 3, 6) is 3 away from both ends of curve 3, so no end is nearer and no
        // direction follows.
        ClickAt(c.refused);
        ui.queueKey(13);
        uint8_t ok = 0;
        uint16_t key = 0;
        Choose(ok, key);
        EXPECT_EQ(ok, 1);
        EXPECT_EQ(Selected(), std::vector<Objektdaten*>{first});
        EXPECT_TRUE(StatusShown(c.status));
    }
}

TEST_F(SupportCurveSelectionTest, AGridIsTakenAloneAndEndsTheChoice) {
    BuildCurves();
    Objektdaten* grid = Grid();
    ShowViewAt20PixelsPerUnit();
    // No Enter is queued: this one click must end the choice, and the command itself reports key
    // 13.
    ClickAt({0, 2, 10});
    uint8_t ok = 0;
    uint16_t key = 0;
    Choose(ok, key);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(key, 13);
    EXPECT_EQ(Selected(), std::vector<Objektdaten*>{grid});
    EXPECT_EQ(ui.picksWaited(), 1);
}

TEST_F(SupportCurveSelectionTest, EnterAloneTakesEveryVisibleCurveAndEscTakesNothing) {
    BuildCurves();
    ui.queueKey(13);
    uint8_t ok = 0;
    uint16_t key = 0;
    Choose(ok, key);
    EXPECT_EQ(ok, 1);
    std::vector<Objektdaten*> curves;
    for (int n = 2; n <= 4; ++n) curves.push_back(At(n, model().ObjectListHead, model().ObjectListTail));
    EXPECT_EQ(Selected(), curves);  // not the point marker

    // The second run starts with the three curves still selected and ok and key at 1 and 13. Esc
    // must drop the old choice as well as the new pick.
    ClickAt({0, 0, 0});
    ui.queueKey(27);
    Choose(ok, key);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(key, 27);
    EXPECT_TRUE(Selected().empty());
}

}  // namespace
}  // namespace kiv
