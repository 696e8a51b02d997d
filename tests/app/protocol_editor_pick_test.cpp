// A click in the drawing while the protocol editor is open and no command
// waits puts the editor's caret one character into the clicked object's first
// definition line.

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextBlock>

#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "app/protocol_window_commands.h"
#include "commands/command_id.h"
#include "ui/dialogs/protocol_editor_window.h"

namespace kiv {
namespace {

class ProtocolEditorPickTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        setUi(&headless);  // a message must not wait for an answer
    }
    ProtocolEditorWindow* OpenEditor() {
        window->menuItem(CommandId::EditProtocol)->trigger();
        test::ProcessEventsFor(20);
        return ProtocolEditorOf(*window);
    }
};

TEST_F(ProtocolEditorPickTest, ClickedObjectsLineTakesTheCaret) {
    Texte* first = test::AppendProtocolLines({"STRECKE rot,1,Projekt", "  DEF(3,3,3,4,4,4)", "STRECKE blau,1,Projekt",
                                              "  DEF(-3,-3,-3,-4,-4,-3)"});
    model().ReinterpretPending = 1;
    protocolComposition().NewObjectFirstLine = first;
    RegenerateScene(first);
    ASSERT_EQ(model().ObjectCount, 3) << model().ErrorText;
    ProtocolEditorWindow* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());

    struct Case {
        Vector3 at;
        int line;  // from 1
    };
    for (const Case& c : {Case{{3.5L, 3.5L, 3.5L}, 2}, Case{{-3.5L, -3.5L, -3}, 4}}) {
        SCOPED_TRACE(c.line);
        editor->memo()->moveCursor(QTextCursor::End);
        Click(test::PixelOfPoint(c.at), Qt::LeftButton);
        test::ProcessEventsFor(20);
        const QTextCursor cursor = editor->memo()->textCursor();
        EXPECT_EQ(cursor.blockNumber(), c.line - 1);
        EXPECT_EQ(cursor.positionInBlock(), 1);
        EXPECT_FALSE(cursor.hasSelection());
    }
}

}  // namespace
}  // namespace kiv
