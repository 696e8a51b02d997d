// The plane figure dialogs in the shown main window: opened from the 2D
// objects menu, typed into and confirmed; the figure lands in the model, in
// German and after the switch to English.

#include "app/plane_figure_dialog_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "dialogs/dialog_frame.h"
#include "platform/ui.h"
#include "ui/dialogs/form_dialog.h"

namespace kiv {
namespace {

// Each test opens a dialog through its menu item, fills it with synthetic keys and clicks, and
// confirms with Return. Success is judged by the protocol: a copy taken beforehand plus the
// expected new lines must equal the whole protocol afterwards, so a stray or missing line fails
// too. Widgets are found by object name, which works in both languages. Open and Press let events
// run for a moment before anything is checked.
class PlaneFigureDialogWindowTest : public test::PickWindowTest {
protected:
    // The checks here do not stop the test, because gtest's ASSERT macros need a function
    // returning void. The result may therefore be null, and callers assert it before use.
    FormDialog* Open(CommandId item) {
        QAction* action = window->menuItem(item);
        EXPECT_TRUE(action->isEnabled()) << item;
        action->trigger();
        test::ProcessEventsFor(20);
        FormDialog* dialog = PlaneFigureDialogOfItem(*window, item);
        EXPECT_TRUE(dialog && dialog->isVisible()) << item;
        return dialog;
    }
    static QLineEdit* Field(FormDialog* dialog, const char* name) {
        return dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    // Searches backwards from the field to the label that has it as buddy, since the label's text
    // is what changes with plane and language. Without such a label the result is empty.
    static QString LabelOf(FormDialog* dialog, const char* field) {
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->buddy() == Field(dialog, field)) return label->text();
        return {};
    }
    static void Type(QLineEdit* edit, const char* text) {
        // Selecting everything first makes the typed text replace the old. Real key events also
        // raise textEdited, which setText would not.
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    static void Press(QWidget* widget, Qt::Key key) {
        QTest::keyClick(widget, key);
        test::ProcessEventsFor(20);
    }
    static std::vector<std::string> Protocol() {
        std::vector<std::string> lines;
        for (Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) lines.push_back(line->line);
        return lines;
    }
    // A width of 0 means the current style's width. Colour and group always come from the current
    // style, so the expected lines follow whatever is in force.
    static std::string Header(const std::string& keyword, int width = 0) {
        const HeaderStyle s = CurrentHeaderStyle();
        return keyword + " " + s.colour + "," + std::to_string(width ? width : s.width) + "," + s.group;
    }
};

TEST_F(PlaneFigureDialogWindowTest, TheRegularPolygonFillsInItsRadiusAndLandsInTheChosenPlane) {
    const std::vector<std::string> before = Protocol();
    const int32_t objects = model().ObjectCount;
    FormDialog* dialog = Open(CommandId::RegularPolygon);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("regelm. Vieleck"));
    EXPECT_FALSE(dialog->isModal());

    // Two corners make no polygon: Return must show a message, keep the dialog open with the focus
    // in the faulty field, and leave the protocol as it was.
    Type(Field(dialog, "tn"), "2");
    Press(Field(dialog, "tn"), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(ui().messageVisible());
    EXPECT_EQ(dialog->focusWidget(), Field(dialog, "tn"));
    EXPECT_EQ(Protocol(), before);

    Type(Field(dialog, "tn"), "6");
    // The radius is left empty to be worked out. In a regular hexagon it equals the side, so 2 in
    // ts gives "2.0" in tr and the factors in S(2.0,2.0,1).
    Field(dialog, "tr")->clear();
    Type(Field(dialog, "ts"), "2");
    dialog->findChild<QRadioButton*>(QStringLiteral("KEb2"))->click();
    Press(Field(dialog, "ts"), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Field(dialog, "tr")->text(), QStringLiteral("2.0"));
    std::vector<std::string> expected = before;
    // The plane chosen with KEb2 appears as the rotation D(90,0,0) after the scaling.
    expected.insert(expected.end(), {Header("POLY6"), "  S(2.0,2.0,1)", "  D(90,0,0)"});
    EXPECT_EQ(Protocol(), expected);
    EXPECT_EQ(model().ObjectCount, objects + 1);
}

TEST_F(PlaneFigureDialogWindowTest, InEnglishTheRectangleRelabelsByPlaneAndTheHyperbolaBringsItsAsymptotes) {
    // The language is switched before any dialog opens, so titles and labels are expected in
    // English from the start.
    window->menuItem(CommandId::English)->trigger();
    test::ProcessEventsFor(20);
    FormDialog* rectangle = Open(CommandId::Rectangle);
    ASSERT_TRUE(rectangle);
    EXPECT_EQ(rectangle->windowTitle(), QStringLiteral("Rectangle"));
    rectangle->findChild<QRadioButton*>(QStringLiteral("KEb1"))->click();
    test::ProcessEventsFor(20);
    EXPECT_EQ(LabelOf(rectangle, "Tl"), QStringLiteral("&Length(y):"));
    EXPECT_EQ(LabelOf(rectangle, "Tb"), QStringLiteral("&Width (z):"));
    Press(rectangle, Qt::Key_Escape);

    // Taken only after Esc has dismissed the rectangle, so the comparison covers the hyperbola's
    // lines alone.
    const std::vector<std::string> before = Protocol();
    const int32_t objects = model().ObjectCount;
    FormDialog* dialog = Open(CommandId::Hyperbola);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Hyperbola"));
    auto* asymptotes = dialog->findChild<QCheckBox*>(QStringLiteral("Casym"));
    ASSERT_TRUE(asymptotes);
    EXPECT_EQ(asymptotes->text(), QStringLiteral("as&ymptotes"));
    asymptotes->click();
    dialog->findChild<QRadioButton*>(QStringLiteral("KEb1"))->click();
    Type(Field(dialog, "Ta"), "3");
    Type(Field(dialog, "Tb"), "3");
    Press(Field(dialog, "Tb"), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    std::vector<std::string> expected = before;
    // With 3 in both Ta and Tb the asymptotes have slopes 1 and -1, hence ends at (-4, -4), (4, 4)
    // and (-4, 4), (4, -4). Both are lines of width 1, each turned into the chosen plane by its
    // own D(90,0,90). The keywords stay German, as the language switch does not reach the
    // protocol.
    expected.insert(expected.end(), {Header("HYPERBEL"), "  DEF(3,3,8,1,1)", Header("STRECKE", 1),
                                     "  DEF( -4.0, -4.0,0, 4.0, 4.0,0)", "  D(90,0,90)", Header("STRECKE", 1),
                                     "  DEF( -4.0, 4.0,0, 4.0, -4.0,0)", "  D(90,0,90)"});
    EXPECT_EQ(Protocol(), expected);
    // The hyperbola and its two asymptotes count as three separate objects.
    EXPECT_EQ(model().ObjectCount, objects + 3);
}

}  // namespace
}  // namespace kiv
