// The editor's text checked and made the protocol: a failed check changes
// nothing and names the line, a run is one undo step, a failed run leaves the
// project as it was.

#include "dialogs/protocol_text_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "display/regenerate_fixture.h"
#include "display/undo_history.h"
#include "protocol/protocol_text_check.h"

namespace kiv {
namespace {

using test::RegenerateTest;

// Two objects in five lines, with a comment line between them: indexes 0 and 1 belong to the red
// segment, 2 to none, 3 and 4 to the blue one.
const StringList TwoSegments = {"STRECKE rot,1,Projekt", "  DEF(0,0,0,1,0,0)",
                                "' a comment",           "STRECKE blau,1,Projekt",
                                "  DEF(0,0,0,0,2,0)"};

class ProtocolTextRunTest : public RegenerateTest {
protected:
    // The first step of the history: one segment from the origin to (0,0,3).
    void StartProject() {
        AppendAndRegenerate({"STRECKE schwarz,1,Projekt", "  DEF(0,0,0,0,0,3)"});
        ASSERT_EQ(model().ObjectCount, 1) << model().ErrorText;
        before = ProtocolTexts();
    }
    // Filled by StartProject; a test that does not call it finds the list empty.
    StringList before;
};

struct FailingText {
    StringList lines;
    // Counts from 1 and includes comment lines: in the second case the bad zz stands in the fifth
    // line, after a leading comment, and gives 5.
    int32_t failedLine;
};

TEST_F(ProtocolTextRunTest, AFailedCheckNamesItsLineAndChangesNothing) {
    StartProject();
    // Taken after StartProject, so that the comparison below shows a refused text adds no snapshot
    // to the history.
    const int32_t snapshots = model().SnapshotCount;
    const std::vector<FailingText> cases = {
        {{"STRECKE rot,1,Projekt", "  DEF(0,0,0,1,0,0)", "UNBEKANNT7 rot,1,Projekt"}, 3},
        {{"' first", "STRECKE rot,1,Projekt", "  DEF(0,0,0,1,0,0)", "STRECKE rot,1,Projekt", "  DEF(0,0,zz,1,0,0)"}, 5},
        {{"STRECKE rot,1,Projekt", "  DEF(0,0,0,1,0"}, 2},
    };
    for (const FailingText& text : cases) {
        const ProtocolTextCheck check = CheckProtocolText(text.lines);
        EXPECT_FALSE(check.ok);
        EXPECT_FALSE(check.message.empty());
        EXPECT_EQ(check.failedLine, text.failedLine) << text.lines.back() << ": " << check.message;
        ProtocolTextCheck runCheck;
        EXPECT_FALSE(CheckAndRunProtocolText(text.lines, runCheck));
        EXPECT_EQ(ProtocolTexts(), before);
        EXPECT_EQ(model().ObjectCount, 1);
        EXPECT_EQ(model().SnapshotCount, snapshots);
    }
}

TEST_F(ProtocolTextRunTest, ARunIsOneUndoStep) {
    StartProject();
    ProtocolTextCheck check;
    ASSERT_TRUE(CheckAndRunProtocolText(TwoSegments, check)) << check.message;
    // The text replaces the protocol and is not appended to it: the black segment is gone, so the
    // count is 2 and not 3.
    EXPECT_EQ(ProtocolTexts(), TwoSegments);
    EXPECT_EQ(model().ObjectCount, 2);
    // One Undo takes away both segments and brings the black one back, which a step for each
    // object would not do.
    Undo();
    EXPECT_EQ(ProtocolTexts(), before);
    EXPECT_EQ(model().ObjectCount, 1);
    Redo();
    EXPECT_EQ(ProtocolTexts(), TwoSegments);
}

TEST_F(ProtocolTextRunTest, TheLineOfAnObjectFindsItsObject) {
    ProtocolTextCheck check;
    ASSERT_TRUE(CheckAndRunProtocolText(TwoSegments, check)) << check.message;
    Objektdaten* first = model().ObjectListHead;
    Objektdaten* second = first->next;
    const std::vector<Objektdaten*> expected = {first, first, nullptr, second, second};
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(ObjectOfEditorLine(TwoSegments, i), expected[static_cast<size_t>(i)]) << i;
}

}  // namespace
}  // namespace kiv
