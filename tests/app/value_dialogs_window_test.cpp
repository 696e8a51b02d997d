// The modal value dialogs: the grid and the axes opened from their menu items
// write their objects after OK; the move-point window leaves the chosen mode
// and length for its callers.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <string>
#include <vector>

#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/number_format.h"
#include "dialogs/move_point_dialog.h"
#include "ui/dialogs/move_point_window.h"

namespace kiv {
namespace {

class ValueDialogsWindowTest : public test::PickWindowTest {
protected:
    // Null when no modal widget is open, and also when the open one is not a QDialog.
    static QDialog* Modal() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }
    // The type may be a base class: asking for QAbstractButton finds a push button as well as a
    // radio button of that name.
    template <class Widget> static Widget* Child(QDialog* dialog, const char* name) {
        return dialog->findChild<Widget*>(QLatin1String(name));
    }
    static void Type(QDialog* dialog, const std::vector<std::pair<const char*, const char*>>& texts) {
        for (const auto& [name, text] : texts) Child<QLineEdit>(dialog, name)->setText(QString::fromLatin1(text));
    }
    // The lines of the object written last, header first.
    static std::vector<std::string> LastObjectLines() {
        // Runs from the header of the last object to the end of the protocol, so it yields that
        // object alone only while its lines are also the last ones written.
        std::vector<std::string> lines;
        for (Texte* line = model().ObjectListTail->firstLine; line; line = line->next) lines.push_back(line->line);
        return lines;
    }
    // Opens the item's modal dialog and answers it; the dialog's name as it was found.
    QString Answer(CommandId item, const std::function<void(QDialog*)>& answer) {
        // Stays empty if no dialog was met, so the caller's comparison of the name fails instead
        // of passing unnoticed.
        QString found;
        // A modal dialog keeps its caller waiting, so the answer must be registered before the
        // menu item is triggered. It fills the fields first and clicks BOK last; the references it
        // captures stay valid because the events are processed before this method returns.
        WhileWaiting([&] {
            QDialog* dialog = Modal();
            if (!dialog) return;
            found = dialog->objectName();
            answer(dialog);
            Child<QAbstractButton>(dialog, "BOK")->click();
        });
        window->updateMenuState();
        window->menuItem(item)->trigger();
        test::ProcessEventsFor(40);
        return found;
    }
};

TEST_F(ValueDialogsWindowTest, TheGridInTheZxPlaneIsWrittenAfterOk) {
    const QString name = Answer(CommandId::Grid, [](QDialog* dialog) {
        // The ranges 0 to 4 and 0 to 3 come out as the sizes 4 and 3, followed by the steps 1 and
        // 0.5, in the DEF line. The plane chosen by KEb2 shows only in the added line D(90,0,0).
        Type(dialog, {{"Tmi1", "0"}, {"Tma1", "4"}, {"Te1", "1"}, {"Tmi2", "0"}, {"Tma2", "3"}, {"Te2", "0.5"}});
        Child<QRadioButton>(dialog, "KEb2")->click();
    });
    EXPECT_EQ(name, QStringLiteral("TFraster"));
    ASSERT_EQ(model().ObjectCount, 2);
    const std::vector<std::string> lines = LastObjectLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("RASTER ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "  DEF(" + FormatNumber(NumberDecimals, 4) + "," + FormatNumber(NumberDecimals, 3) + ",1,0.5)");
    EXPECT_EQ(lines[2], "  D(90,0,0)");
}

TEST_F(ValueDialogsWindowTest, TheAxesTakeTheTypedLengthsWithoutTheOptimalSize) {
    const QString name = Answer(CommandId::CoordinateAxes, [](QDialog* dialog) {
        // The box is toggled before the lengths are typed, so whatever the toggle does to the
        // fields, the typed 2, 3 and 4 are what OK finds.
        Child<QCheckBox>(dialog, "CHOPT")->click();
        Type(dialog, {{"tx", "2"}, {"ty", "3"}, {"tz", "4"}});
    });
    EXPECT_EQ(name, QStringLiteral("TFkoord"));
    ASSERT_EQ(model().ObjectCount, 2);
    const std::vector<std::string> lines = LastObjectLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("KA ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "  S(2,3,4)");
}

TEST_F(ValueDialogsWindowTest, TheMovePointWindowLeavesTheChosenModeAndLength) {
    struct Case {
        int mode;  // -1: none chosen
        const char* length;
        bool accepted;  // else the window stays open and is closed by its close box
        int32_t modeAfter;
        Extended lengthAfter;
    };
    // Without a chosen button the mode stays at the reset value MoveInOwnPlane, and an empty
    // length counts as 0. A negative length and a text that is no number are refused: the length
    // keeps the 0 set beforehand, while a mode already clicked stays chosen.
    const Case cases[] = {
        {MoveAlongY, "2.5", true, MoveAlongY, 2.5L},
        {-1, "", true, MoveInOwnPlane, 0},
        {MoveParallelZX, "-1", false, MoveParallelZX, 0},
        {-1, "x", false, MoveInOwnPlane, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        // The choice is shared state that outlives the window, so each case starts by clearing
        // what the previous one left.
        ResetMovePointChoice();
        movePoint().lengthText.clear();
        movePoint().PointMoveLength = 0;
        bool openAfterOk = false;
        WhileWaiting([&] {
            QDialog* dialog = Modal();
            if (!dialog) return;
            // The number in the button's name is the value of the mode. The temporary string lives
            // until the end of the whole expression, so the pointer stays valid during the search.
            if (c.mode >= 0) Child<QRadioButton>(dialog, ("KEb" + std::to_string(c.mode)).c_str())->click();
            Type(dialog, {{"Elen", c.length}});
            Child<QAbstractButton>(dialog, "BOK")->click();
            openAfterOk = dialog->isVisible();
            // A refused OK leaves the window open, and the call that shows it would not return
            // without this.
            if (openAfterOk) dialog->reject();
        });
        EXPECT_EQ(ShowMovePointWindow(window.get()), c.accepted);
        EXPECT_EQ(openAfterOk, !c.accepted);
        EXPECT_EQ(movePoint().mode, c.modeAfter);
        // An exact comparison is possible because 2.5 and 0 have exact binary values.
        EXPECT_EQ(movePoint().PointMoveLength, c.lengthAfter);
        EXPECT_EQ(movePoint().PointDialogConfirmed, c.accepted ? 1 : 0);
    }
}

}  // namespace
}  // namespace kiv
