// The surface dialogs in the shown main window: opened from their menu items,
// typed into and confirmed; the surface lands in the model as the last
// object, in German and after the switch to English.

#include "app/formula_surface_dialog_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "core/number_format.h"
#include "dialogs/dialog_frame.h"
#include "display/regenerate.h"
#include "protocol/protocol_append.h"
#include "ui/dialogs/form_dialog.h"

namespace kiv {
namespace {

// Drives both surface dialogs through simulated keys and clicks, finds their widgets by object
// name, and compares the protocol lines of the object at the tail of the model's list with the
// expected text. The fixture's model starts with one object, the cube, so a count of 2 means that
// exactly one more is there. Open comes first in each use, since the field helpers need the dialog
// it returns. Events are processed after a trigger or key press, so that the window has reacted
// before the checks run.
class FormulaSurfaceDialogWindowTest : public test::PickWindowTest {
protected:
    // The expectations here only record a failure, so the result can still be null; callers assert
    // on it before they touch a field.
    FormDialog* Open(CommandId item) {
        QAction* action = window->menuItem(item);
        EXPECT_TRUE(action->isEnabled()) << item;
        action->trigger();
        test::ProcessEventsFor(20);
        FormDialog* dialog = FormulaSurfaceDialogOfItem(*window, item);
        EXPECT_TRUE(dialog && dialog->isVisible()) << item;
        return dialog;
    }
    // Gives null when the dialog has no line edit of that object name.
    static QLineEdit* Field(FormDialog* dialog, const char* name) {
        return dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    // Selecting everything first makes the typed keys replace the old entry instead of adding to
    // it.
    static void Type(QLineEdit* edit, const char* text) {
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    static void Press(QWidget* widget, Qt::Key key) {
        QTest::keyClick(widget, key);
        test::ProcessEventsFor(20);
    }
    // Built from the style in force at the time of the call, so the expected header follows the
    // current colour, width and group instead of fixed values.
    static std::string Header(const std::string& keyword) {
        const HeaderStyle s = CurrentHeaderStyle();
        return keyword + " " + s.colour + "," + std::to_string(s.width) + "," + s.group;
    }
    // The last object's lines, from its header on.
    static std::vector<std::string> LastObjectLines() {
        std::vector<std::string> lines;
        const Objektdaten* object = model().ObjectListTail;
        if (!object || !object->firstLine) return lines;
        // Running to the protocol's tail is right only because the last object's lines also end
        // the protocol. With no object the result is empty, and the comparison fails instead of
        // crashing.
        for (Texte* line : Walk(object->firstLine, model().ProtocolTail)) lines.push_back(line->line);
        return lines;
    }
};

TEST_F(FormulaSurfaceDialogWindowTest, TheHyperbolicParaboloidDialogWritesItsConoid) {
    FormDialog* dialog = Open(CommandId::HyperbolicParaboloid);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("HP - Fläche"));
    EXPECT_EQ(dialog->focusWidget(), Field(dialog, "x1"));
    EXPECT_TRUE(dialog->findChild<QPushButton*>(QStringLiteral("LP1"))->isEnabled());  // the cube is there
    EXPECT_FALSE(dialog->findChild<QCheckBox*>(QStringLiteral("CHbei1"))->isVisible());

    // A right click does not confirm here.
    QTest::mouseClick(dialog, Qt::RightButton, {}, QPoint(2, 2));
    test::ProcessEventsFor(20);
    EXPECT_TRUE(dialog->isVisible());

    // A fraction is refused in EDn: Enter leaves the dialog open with the focus in that field, and
    // the model keeps just the cube.
    Type(Field(dialog, "EDn"), "2.5");
    Press(Field(dialog, "EDn"), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->focusWidget(), Field(dialog, "EDn"));
    EXPECT_EQ(model().ObjectCount, 1);

    // The entry may be an expression: 2*2 is evaluated, and the field itself shows 4 afterwards.
    Type(Field(dialog, "EDn"), "2*2");
    Press(Field(dialog, "EDn"), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Field(dialog, "EDn")->text(), QStringLiteral("4"));
    EXPECT_EQ(model().ObjectCount, 2);
    // A control line is written as start plus difference times t. The first one runs from (0,-5,5)
    // at t = 0 to (0,5,0) at t = 1.
    EXPECT_EQ(LastObjectLines(),
              (std::vector<std::string>{Header("KONOID"),
                                        "  DEF(0,-5+ 10.0*t,5 -5.0*t,0,1,4,10,-5+ 10.0*t,0,0,1,4, 0.0, -1.0, 0.0,4)"}));
}

TEST_F(FormulaSurfaceDialogWindowTest, AfterTheSwitchToEnglishTheGraphDialogSpeaksEnglishAndWritesItsSolid) {
    window->menuItem(CommandId::English)->trigger();
    test::ProcessEventsFor(20);
    FormDialog* dialog = Open(CommandId::FunctionSurfaces);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Surface z = f(x,y)"));
    EXPECT_EQ(dialog->focusWidget(), Field(dialog, "xy"));
    Type(Field(dialog, "xy"), "8-x*x/4");
    // A decimal comma is accepted but must reach the protocol as a point, -2.5, because commas
    // separate the values in DEF.
    Type(Field(dialog, "x1"), "-2,5");
    dialog->findChild<QRadioButton*>(QStringLiteral("modell1"))->click();
    test::ProcessEventsFor(20);
    Press(dialog->findChild<QPushButton*>(QStringLiteral("BOK")), Qt::Key_Space);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(model().ObjectCount, 2);
    EXPECT_EQ(LastObjectLines(),
              (std::vector<std::string>{Header("FLAECHE"), "  DEF(8-x*x/4,-2.5,4,8,-5,5,10,1)"}));

    FormDialog* hp = Open(CommandId::HyperbolicParaboloid);
    ASSERT_TRUE(hp);
    EXPECT_EQ(hp->windowTitle(), QStringLiteral("HP - surface"));
    EXPECT_EQ(hp->findChild<QPushButton*>(QStringLiteral("LP2"))->text(), QStringLiteral("select control line2"));
    // Escape closes without writing anything, so the count stays at 2.
    Press(hp, Qt::Key_Escape);
    EXPECT_FALSE(hp->isVisible());
    EXPECT_EQ(model().ObjectCount, 2);
}

TEST_F(FormulaSurfaceDialogWindowTest, APickedSegmentObjectFillsC1AndGoesWhenNotKept) {
    const std::vector<Vector3> corners = test::ClearCubeCorners();
    ASSERT_GE(corners.size(), 2u);
    const Vector3 start = corners[0], end = corners[1];
    auto text = [](Extended v) { return FormatNumber(NumberDecimals, v); };
    // The segment lies between two cube corners, so the picks below have known end points to hit.
    Texte* first = test::AppendProtocolLines({"STRECKE rot,1,Projekt", "  DEF(" + text(start.x) + "," + text(start.y) +
                                              "," + text(start.z) + "," + text(end.x) + "," + text(end.y) + "," +
                                              text(end.z) + ")"});
    protocolComposition().NewObjectFirstLine = first;
    RegenerateScene(first);
    ASSERT_EQ(model().ObjectCount, 2) << model().ErrorText;

    FormDialog* dialog = Open(CommandId::HyperbolicParaboloid);
    ASSERT_TRUE(dialog);
    // The picks are set up before LP1 is clicked, because that click starts the choice that waits
    // for them. The inner one is registered only once the first pick is made, which keeps start
    // before end.
    WhileWaiting([&] {
        Click(test::PixelOfPoint(start), Qt::LeftButton);
        WhileWaiting([&] { Click(test::PixelOfPoint(end), Qt::LeftButton); });
    });
    dialog->findChild<QPushButton*>(QStringLiteral("LP1"))->click();
    test::ProcessEventsFor(60);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(Field(dialog, "x1")->text().toStdString(), FormatNumberDefault(start.x));
    EXPECT_EQ(Field(dialog, "z2")->text().toStdString(), FormatNumberDefault(end.z));
    auto* keep = dialog->findChild<QCheckBox*>(QStringLiteral("CHbei1"));
    ASSERT_TRUE(keep->isVisible());
    EXPECT_TRUE(keep->isChecked());

    // Must be unchecked before Enter, which is when the dialog decides whether the picked segment
    // stays.
    keep->setChecked(false);
    // c2 far off the cube, skew to any of its segments.
    const char* c2[6] = {"5", "7", "11", "13", "2", "-3"};
    // Pairs with c2 by index: x3 gets 5 and z4 gets -3.
    const char* names[6] = {"x3", "y3", "z3", "x4", "y4", "z4"};
    for (int i = 0; i < 6; ++i) Type(Field(dialog, names[i]), c2[i]);
    Press(Field(dialog, "z4"), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(model().ObjectCount, 2);  // the cube and the surface; the segment went
    const std::vector<std::string> lines = LastObjectLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.front(), Header("KONOID"));
    // Checks the text as well as the count: no header of the segment may remain anywhere in the
    // protocol.
    for (Texte* line : Walk(model().ProtocolHead, model().ProtocolTail))
        EXPECT_EQ(line->line.rfind("STRECKE", 0), std::string::npos) << line->line;
}

}  // namespace
}  // namespace kiv
