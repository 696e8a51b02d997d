// Copies in place: as many new objects as chosen, on the same points, in the
// group the answer gives; with one group nothing is asked.

#include "commands/object_copies.h"

#include <gtest/gtest.h>

#include "core/groups.h"
#include "core/preferences.h"
#include "display/undo_history.h"
#include "picking/pick_scene_fixture.h"
#include "protocol/definition_lines.h"

namespace kiv {
namespace {

const std::vector<std::string> Scene = {"W blau,2,Projekt", "  S(2,2,2)", "  T(0,5,0)", "STRECKE rot,1,Projekt",
                                        "  DEF(0,1,1,0,5,1)"};

class CopyTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
    }
    static std::vector<Objektdaten*> AllObjects() {
        std::vector<Objektdaten*> all;
        for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) all.push_back(o);
        return all;
    }
    static std::vector<Vector3> PointsOf(const Objektdaten& o) {
        std::vector<Vector3> p;
        for (const PointNode* q : Walk(o.firstPoint, o.lastPoint)) p.push_back(q->position);
        return p;
    }
};

TEST_F(CopyTest, EveryObjectGetsOneCopyOnItsOwnPoints) {
    struct Case {
        const char* name;
        bool secondGroup;
        Answer answer;
        int copyGroup;  // 0: the source's own
        size_t questions;
    };
    const std::vector<Case> cases = {
        {"one group: nothing asked", false, Answer::Yes, 0, 0},
        {"groups kept", true, Answer::Yes, 0, 1},
        {"copies in the active group", true, Answer::No, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Build(Scene);
        if (c.secondGroup) {
            AddGroup("Zweite");
            prefs().ActiveGroup = 2;
            prefs().ActiveGroupName = "Zweite";
            ui.queueAnswer(c.answer);
        }
        const size_t questionsBefore = ui.questions().size();
        ui.queueKey(PickEnterKey);  // all
        CmdCopyObjects();
        const std::vector<Objektdaten*> all = AllObjects();
        ASSERT_EQ(all.size(), 4u);
        ASSERT_EQ(ui.questions().size() - questionsBefore, c.questions);
        if (c.questions) {
            EXPECT_EQ(ui.questions().back(), "keep layer?");
        }
        for (size_t i = 0; i < 2; ++i) {
            const Objektdaten& source = *all[i];
            const Objektdaten& copy = *all[i + 2];
            EXPECT_EQ(copy.pointCount, source.pointCount);
            EXPECT_EQ(copy.edgeCount, source.edgeCount);
            EXPECT_EQ(copy.faceCount, source.faceCount);
            const std::vector<Vector3> a = PointsOf(source), b = PointsOf(copy);
            for (size_t k = 0; k < a.size(); ++k) EXPECT_TRUE(test::Near(a[k], b[k]));
            EXPECT_EQ(copy.group, c.copyGroup ? c.copyGroup : source.group);
            EXPECT_EQ(copy.colourName, source.colourName);
            EXPECT_EQ(copy.lineWidth, source.lineWidth);
        }
        EXPECT_EQ(model().SelectionHead, nullptr);
        // The copies' lines are the sources' own; only the group of a moved copy's header differs.
        std::vector<std::string> expected = Scene;
        for (std::string line : Scene) {
            if (c.copyGroup && line[0] != ' ') line.replace(line.rfind(',') + 1, std::string::npos, "Zweite");
            expected.push_back(line);
        }
        EXPECT_EQ(ProtocolTexts(), expected);
        Undo();
        EXPECT_EQ(ProtocolTexts(), Scene);
    }
}

TEST_F(CopyTest, EscCopiesNothing) {
    Build(Scene);
    ui.queueKey(PickEscKey);
    CmdCopyObjects();
    EXPECT_EQ(AllObjects().size(), 2u);
}

}  // namespace
}  // namespace kiv
