// The text object dialog in the shown main window: a new text from its menu
// item lands in the model; the change item picks a text object by its frame in
// the drawing and rewrites it, keeping its formula position and its
// transformation line.

#include "app/text_object_dialog_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "display/highlight_segments.h"
#include "platform/display_services.h"
#include "ui/dialogs/text_object_dialog.h"

namespace kiv {
namespace {

class TextObjectDialogWindowTest : public test::PickWindowTest {
protected:
    // The menu state is refreshed first, since an item's enabled flag may date from before the
    // last model change. The EXPECT checks do not stop the test, so the result can be null and
    // callers assert it before use.
    TextObjectWindow* Open(CommandId item) {
        window->updateMenuState();
        QAction* action = window->menuItem(item);
        EXPECT_TRUE(action->isEnabled()) << item;
        action->trigger();
        test::ProcessEventsFor(20);
        TextObjectWindow* dialog = TextObjectDialogOf(*window);
        EXPECT_TRUE(dialog && dialog->isVisible()) << item;
        return dialog;
    }
    static QLineEdit* Field(QWidget* dialog, const char* name) {
        return dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    static QPushButton* Button(QWidget* dialog, const char* name) {
        return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Selecting everything first makes the typed keys replace the old text. Key events are sent
    // instead of calling setText, so the edit reacts as it does to a user.
    static void Type(QLineEdit* edit, const char* text) {
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    static std::vector<std::string> Protocol() {
        std::vector<std::string> lines;
        for (Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) lines.push_back(line->line);
        return lines;
    }
    // The pointers belong to the model. The test gathers them anew after each step, because
    // regenerating the scene may replace the objects.
    static std::vector<const Objektdaten*> TextObjects() {
        std::vector<const Objektdaten*> texts;
        for (const Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail))
            if (o->textData) texts.push_back(o);
        return texts;
    }
};

TEST_F(TextObjectDialogWindowTest, ANewTextIsWrittenAndAChangeKeepsItsFormulaAndTransformation) {
    TextObjectWindow* dialog = Open(CommandId::NewTextObject);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->changeMode());
    EXPECT_FALSE(Button(dialog, "LTO")->isVisible());
    // A formula is typed instead of a number: the model must hold its value, x = 2, while the
    // protocol line keeps the text 1+1. Both are checked further down.
    Type(Field(dialog, "Tx"), "1+1");
    Type(Field(dialog, "Etext"), "Hallo");
    QTest::keyClick(Field(dialog, "Etext"), Qt::Key_Return);
    test::ProcessEventsFor(20);
    EXPECT_TRUE(dialog->isVisible());  // it stays open for the next adjustment
    ASSERT_EQ(TextObjects().size(), 1u);
    EXPECT_EQ(TextObjects()[0]->textData->text, "Hallo");
    EXPECT_EQ(TextObjects()[0]->textData->fontName, "Arial");
    EXPECT_EQ(TextObjects()[0]->textData->size, 12);
    EXPECT_DOUBLE_EQ(TextObjects()[0]->firstPoint->position.x, 2);
    dialog->reject();
    test::ProcessEventsFor(20);

    // A transformation line after it, as the protocol editor would add it.
    const std::vector<std::string> written = Protocol();
    // The text's header and its DEF line are the last two lines here, which the index size() - 2
    // below relies on.
    ASSERT_GE(written.size(), 3u);
    Texte* moved = test::AppendProtocolLines({"  T(0,0,1)"});
    model().ReinterpretPending = 1;
    RegenerateScene(moved);
    ASSERT_EQ(TextObjects().size(), 1u);
    PixelFrame frame;
    // The frame is computed after the transformation line has taken effect, so its centre is where
    // the text is drawn now. A frame taken earlier could send the click beside it.
    ASSERT_TRUE(TextObjectFrame(TextObjects()[0], displayServices().drawingPixelsPerInch(), frame));

    dialog = Open(CommandId::ChangeTextObject);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->changeMode());
    EXPECT_FALSE(Button(dialog, "BOK")->isVisible());
    const QPoint inside((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
    // The click is queued before the LTO button is pressed, because that press starts the wait for
    // a pick.
    WhileWaiting([&] { Click(inside, Qt::LeftButton); });
    Button(dialog, "LTO")->click();
    test::ProcessEventsFor(50);
    EXPECT_TRUE(Button(dialog, "Baend")->isVisible());
    EXPECT_FALSE(Field(dialog, "Tx")->isEnabled());  // the position follows its formula
    EXPECT_EQ(Field(dialog, "Etext")->text().toStdString(), "Hallo");

    Type(Field(dialog, "Etext"), "Welt");
    Type(Field(dialog, "Egr"), "20");
    Button(dialog, "Baend")->click();
    test::ProcessEventsFor(20);
    ASSERT_EQ(TextObjects().size(), 1u);
    EXPECT_EQ(TextObjects()[0]->textData->text, "Welt");
    EXPECT_EQ(TextObjects()[0]->textData->size, 20);
    const std::vector<std::string> after = Protocol();
    // The change replaces the DEF line in place, so only the T line is extra. If written has 5
    // lines, after has 6: the header is at index 3 in both, DEF at 4 and T at 5.
    ASSERT_EQ(after.size(), written.size() + 1);
    EXPECT_EQ(after[after.size() - 3], written[written.size() - 2]);  // the header
    EXPECT_EQ(after[after.size() - 2].rfind("  DEF(1+1,0,0,", 0), 0u) << after[after.size() - 2];
    EXPECT_NE(after[after.size() - 2].find(",20,Arial,Welt)"), std::string::npos);
    EXPECT_EQ(after.back(), "  T(0,0,1)");
    // The z typed into the DEF line is still 0; the 1 comes from T(0,0,1), which shows that the
    // kept line is applied to the rewritten text.
    EXPECT_DOUBLE_EQ(TextObjects()[0]->firstPoint->position.z, 1);
    dialog->reject();
}

}  // namespace
}  // namespace kiv
