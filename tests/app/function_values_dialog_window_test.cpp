// The function values dialog in the shown main window: opened from its item,
// "f(t) = 0" pressed for the design function and then for a user variable
// that scales the cube, which the rebuilt model shows at the zero.

#include "app/function_values_dialog_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "core/preferences.h"
#include "protocol/variable_definitions.h"
#include "ui/dialogs/function_values_dialog.h"

namespace kiv {
namespace {

class FunctionValuesWindowTest : public test::PickWindowTest {
protected:
    template <class Widget> static Widget* Child(QWidget* dialog, const char* name) {
        return dialog->findChild<Widget*>(QString::fromLatin1(name));
    }
    static void Type(QLineEdit* edit, const char* text) {
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    static long double CubeWidth() {
        long double low = 1e9, high = -1e9;
        for (PointNode* p : Walk(model().ObjectListTail->firstPoint, model().ObjectListTail->lastPoint)) {
            low = std::min<long double>(low, p->position.x);
            high = std::max<long double>(high, p->position.x);
        }
        return high - low;
    }
};

TEST_F(FunctionValuesWindowTest, TheZerosButtonListsTheZerosAndLeavesAUserVariableAtTheFirst) {
    prefs().CurrentLanguage = 0;
    variableDefinitions().DefinitionLines = {"k = 1"};
    ASSERT_TRUE(ParseVariableDefinitions()) << model().ErrorText;
    test::AppendProtocolLines({"  S(k,1,1)"});  // the cube's width follows k once the protocol runs again

    QAction* item = window->menuItem(CommandId::FunctionValues);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    test::ProcessEventsFor(20);
    FunctionValuesDialog* dialog = FunctionValuesDialogOf(*window);
    ASSERT_TRUE(dialog && dialog->isVisible());
    auto* zerosButton = Child<QPushButton>(dialog, "BOK");
    EXPECT_EQ(zerosButton->text(), QStringLiteral("&f(t) = 0"));

    QTest::mouseClick(zerosButton, Qt::LeftButton);
    test::ProcessEventsFor(20);
    EXPECT_EQ(Child<QPlainTextEdit>(dialog, "PIn")->toPlainText(), QStringLiteral(" -1.0\n 2.0\n 4.0"));
    EXPECT_EQ(Child<QLineEdit>(dialog, "nL")->text(), QStringLiteral("3"));
    EXPECT_EQ(Child<QLabel>(dialog, "Label5")->text(), QStringLiteral("Solutions"));
    EXPECT_NEAR(CubeWidth(), 1, 1e-9L);  // a built-in parameter leaves the model alone

    Type(Child<QLineEdit>(dialog, "vn"), "k");
    Type(Child<QLineEdit>(dialog, "fx"), "k*k - 4");
    EXPECT_EQ(zerosButton->text(), QStringLiteral("&f(k) = 0"));
    EXPECT_EQ(Child<QPlainTextEdit>(dialog, "PIn")->toPlainText(), QString());  // a change empties the results
    QTest::mouseClick(zerosButton, Qt::LeftButton);
    test::ProcessEventsFor(20);
    EXPECT_EQ(Child<QPlainTextEdit>(dialog, "PIn")->toPlainText(), QStringLiteral(" -2.0\n 2.0"));
    EXPECT_EQ(Child<QLabel>(dialog, "Label5")->text(), QStringLiteral("Solutions"));
    EXPECT_EQ(variableDefinitions().DefinitionLines.front(), "k=-2.0");  // the first zero
    EXPECT_EQ(model().ObjectCount, 1);
    EXPECT_NEAR(CubeWidth(), 2, 1e-9L);  // scaled by -2

    QTest::mouseClick(Child<QPushButton>(dialog, "Baus"), Qt::LeftButton);
    test::ProcessEventsFor(20);
    EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
}  // namespace kiv
