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

#include "app/pick_window_fixture.h"
#include "core/list.h"
#include "dialogs/dialog_frame.h"
#include "dialogs/ui/form_dialog.h"

namespace kiv {
namespace {

class FormulaSurfaceDialogWindowTest : public test::PickWindowTest {
protected:
    FormDialog* Open(const char* item) {
        QAction* action = window->menuItem(QString::fromLatin1(item));
        EXPECT_TRUE(action->isEnabled()) << item;
        action->trigger();
        test::ProcessEventsFor(20);
        FormDialog* dialog = FormulaSurfaceDialogOfItem(*window, item);
        EXPECT_TRUE(dialog && dialog->isVisible()) << item;
        return dialog;
    }
    static QLineEdit* Field(FormDialog* dialog, const char* name) {
        return dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    static void Type(QLineEdit* edit, const char* text) {
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    static void Press(QWidget* widget, Qt::Key key) {
        QTest::keyClick(widget, key);
        test::ProcessEventsFor(20);
    }
    static std::string Header(const std::string& keyword) {
        const HeaderStyle s = CurrentHeaderStyle();
        return keyword + " " + s.colour + "," + std::to_string(s.width) + "," + s.group;
    }
    // The last object's lines, from its header on.
    static std::vector<std::string> LastObjectLines() {
        std::vector<std::string> lines;
        const Objektdaten* object = model().ObjectListTail;
        if (!object || !object->firstLine) return lines;
        for (Texte* line : Walk(object->firstLine, model().ProtocolTail)) lines.push_back(line->line);
        return lines;
    }
};

TEST_F(FormulaSurfaceDialogWindowTest, TheHyperbolicParaboloidDialogWritesItsConoid) {
    FormDialog* dialog = Open("HPFlche1");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("HP - Fläche"));
    EXPECT_EQ(dialog->focusWidget(), Field(dialog, "x1"));
    EXPECT_TRUE(dialog->findChild<QPushButton*>(QStringLiteral("LP1"))->isEnabled());  // the cube is there
    EXPECT_FALSE(dialog->findChild<QCheckBox*>(QStringLiteral("CHbei1"))->isVisible());

    // A right click does not confirm here.
    QTest::mouseClick(dialog, Qt::RightButton, {}, QPoint(2, 2));
    test::ProcessEventsFor(20);
    EXPECT_TRUE(dialog->isVisible());

    Type(Field(dialog, "EDn"), "2.5");
    Press(Field(dialog, "EDn"), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->focusWidget(), Field(dialog, "EDn"));
    EXPECT_EQ(model().ObjectCount, 1);

    Type(Field(dialog, "EDn"), "2*2");
    Press(Field(dialog, "EDn"), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Field(dialog, "EDn")->text(), QStringLiteral("4"));
    EXPECT_EQ(model().ObjectCount, 2);
    EXPECT_EQ(LastObjectLines(),
              (std::vector<std::string>{Header("KONOID"),
                                        "  DEF(0,-5+ 10.0*t,5 -5.0*t,0,1,4,10,-5+ 10.0*t,0,0,1,4, 0.0, -1.0, 0.0,4)"}));
}

TEST_F(FormulaSurfaceDialogWindowTest, AfterTheSwitchToEnglishTheGraphDialogSpeaksEnglishAndWritesItsSolid) {
    window->menuItem(QStringLiteral("Englisch1"))->trigger();
    test::ProcessEventsFor(20);
    FormDialog* dialog = Open("Flchenzfxy1");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Surface z = f(x,y)"));
    EXPECT_EQ(dialog->focusWidget(), Field(dialog, "xy"));
    Type(Field(dialog, "xy"), "8-x*x/4");
    Type(Field(dialog, "x1"), "-2,5");
    dialog->findChild<QRadioButton*>(QStringLiteral("modell1"))->click();
    test::ProcessEventsFor(20);
    Press(dialog->findChild<QPushButton*>(QStringLiteral("BOK")), Qt::Key_Space);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(model().ObjectCount, 2);
    EXPECT_EQ(LastObjectLines(),
              (std::vector<std::string>{Header("FLAECHE"), "  DEF(8-x*x/4,-2.5,4,8,-5,5,10,1)"}));

    FormDialog* hp = Open("HPFlche1");
    ASSERT_TRUE(hp);
    EXPECT_EQ(hp->windowTitle(), QStringLiteral("HP - surface"));
    EXPECT_EQ(hp->findChild<QPushButton*>(QStringLiteral("LP2"))->text(), QStringLiteral("select control line2"));
    Press(hp, Qt::Key_Escape);
    EXPECT_FALSE(hp->isVisible());
    EXPECT_EQ(model().ObjectCount, 2);
}

}  // namespace
}  // namespace kiv
