// The scaling dialog in the shown main window: opened from its item with one
// cube, the cube chosen as the last object, factors typed and confirmed; the
// cube's extents change, and undo takes the line back. The value fields of the
// scalings and the shear take a length picked in the drawing, and their height
// pick leaves Esc and Enter to the drawing.

#include "app/scaling_dialog_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "core/number_format.h"
#include "display/undo_history.h"
#include "picking/pick_steps.h"
#include "platform/message_window.h"
#include "platform/ui.h"
#include "ui/dialogs/object_change_dialog.h"

namespace kiv {
namespace {

class ScalingDialogWindowTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        SaveUndoSnapshot();  // the protocol before the dialog, for undo to return to
        window->updateMenuState();  // the transformation items open once there is an object
    }
    ObjectChangeDialog* Open(CommandId item) {
        window->menuItem(item)->trigger();
        test::ProcessEventsFor(20);
        ObjectChangeDialog* dialog = ScalingDialogOfItem(*window, item);
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }
    static QLineEdit* Field(QWidget* dialog, const char* name) {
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
    static std::vector<std::string> Protocol() {
        std::vector<std::string> lines;
        for (Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) lines.push_back(line->line);
        return lines;
    }
    static Extended Extent(int axis) {
        const Objektdaten* cube = model().ObjectListTail;
        Extended low = 1e9, high = -1e9;
        for (PointNode* p : Walk(cube->firstPoint, cube->lastPoint)) {
            const Extended v = axis == 0 ? p->position.x : axis == 1 ? p->position.y : p->position.z;
            low = std::min(low, v);
            high = std::max(high, v);
        }
        return high - low;
    }
};

TEST_F(ScalingDialogWindowTest, TheScalingDialogScalesTheChosenCubeAndUndoTakesItBack) {
    const std::vector<std::string> before = Protocol();
    QAction* item = window->menuItem(CommandId::ScaleXYZ);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    test::ProcessEventsFor(20);
    ObjectChangeDialog* dialog = ScalingDialogOfItem(*window, CommandId::ScaleXYZ);
    ASSERT_TRUE(dialog && dialog->isVisible());
    auto* count = dialog->findChild<QLabel*>(QStringLiteral("Ln"));
    EXPECT_EQ(count->text(), QStringLiteral("0 !"));  // nothing preselected

    // OK with nothing chosen keeps the window open and writes nothing.
    Press(Field(dialog, "sx"), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Protocol(), before);

    dialog->findChild<QRadioButton*>(QStringLiteral("RGOBJ0"))->click();
    test::ProcessEventsFor(20);
    EXPECT_EQ(count->text(), QStringLiteral("1"));

    Type(Field(dialog, "sx"), "0");
    Press(Field(dialog, "sx"), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(ui().messageVisible());
    EXPECT_EQ(Protocol(), before);

    Type(Field(dialog, "sx"), "2");
    Type(Field(dialog, "sy"), "1,5");
    Type(Field(dialog, "sz"), "3");
    Press(Field(dialog, "sz"), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    std::vector<std::string> expected = before;
    expected.push_back("  S(2,1.5,3)");
    EXPECT_EQ(Protocol(), expected);
    EXPECT_NEAR(Extent(0), 2, 1e-9);
    EXPECT_NEAR(Extent(1), 1.5, 1e-9);
    EXPECT_NEAR(Extent(2), 3, 1e-9);

    window->menuItem(CommandId::Undo)->trigger();
    test::ProcessEventsFor(20);
    EXPECT_EQ(Protocol(), before);
    EXPECT_NEAR(Extent(0), 1, 1e-9);
}

// A double click on a factor or a translation asks for a segment; its length
// is appended to the field, and Esc leaves the field as it was.
TEST_F(ScalingDialogWindowTest, ScalingFieldsTakeAPickedLength) {
    const std::vector<Vector3> corners = test::ClearCubeCorners();
    ASSERT_GE(corners.size(), 2u);
    const Vector3 a = corners[0], b = corners[1];
    const std::string length = FormatNumber(NumberDecimals, PointDistance(a, b));
    const std::string prompt = PromptText(SegmentPrompt) + PromptText(CancelPrompt);
    struct Case {
        CommandId item;
        const char* field;
    };
    const Case cases[] = {{CommandId::ScaleXYZ, "sx"}, {CommandId::ScaleXYZ, "sy"}, {CommandId::ScaleXYZ, "sz"},
                          {CommandId::ScaleXY, "sx"},  {CommandId::ScaleXY, "sy"},  {CommandId::Shear, "tx"},
                          {CommandId::Shear, "ty"}};
    for (const Case& c : cases) {
        ObjectChangeDialog* dialog = Open(c.item);
        ASSERT_TRUE(dialog) << c.item << c.field;
        QLineEdit* edit = Field(dialog, c.field);
        Type(edit, "2*");

        std::string shown;
        WhileWaiting([&] {
            shown = GetStatusText();
            Click(test::PixelOfPoint(a), Qt::LeftButton);
            WhileWaiting([&] { Click(test::PixelOfPoint(b), Qt::LeftButton); });
        });
        QTest::mouseDClick(edit, Qt::LeftButton);
        test::ProcessEventsFor(40);
        EXPECT_EQ(shown, prompt) << c.item << c.field;
        EXPECT_EQ(edit->text().toStdString(), "2* " + length) << c.item << c.field;
        EXPECT_TRUE(dialog->isVisible()) << c.item << c.field;

        WhileWaiting([&] { KeyUp(Qt::Key_Escape); });
        QTest::mouseDClick(edit, Qt::LeftButton);
        test::ProcessEventsFor(40);
        EXPECT_EQ(edit->text().toStdString(), "2* " + length) << c.item << c.field;
        EXPECT_TRUE(dialog->isVisible()) << c.item << c.field;
        dialog->reject();
        test::ProcessEventsFor(20);
    }

    // The height of the xy scaling and of the shear still takes a picked point's coordinate.
    for (CommandId item : {CommandId::ScaleXY, CommandId::Shear}) {
        ObjectChangeDialog* dialog = Open(item);
        ASSERT_TRUE(dialog) << item;
        QLineEdit* z = Field(dialog, "z");
        std::string shown;
        WhileWaiting([&] {
            shown = GetStatusText();
            Click(test::PixelOfPoint(a), Qt::LeftButton);
        });
        QTest::mouseDClick(z, Qt::LeftButton);
        test::ProcessEventsFor(40);
        EXPECT_NE(shown, prompt) << item;
        EXPECT_EQ(z->text().toStdString(), FormatNumber(NumberDecimals, a.z)) << item;
        dialog->reject();
        test::ProcessEventsFor(20);
    }
}

// While the height pick waits, the drawing has the keys: Esc and Enter end the
// pick, not the dialog, which stays open with its height; a picked corner gives
// its coordinate, and OK then has the focus.
TEST_F(ScalingDialogWindowTest, HeightPicksTakeTheirKeys) {
    const std::vector<Vector3> corners = test::ClearCubeCorners();
    const auto low = std::find_if(corners.begin(), corners.end(), [](const Vector3& c) { return c.z < 0.5; });
    ASSERT_NE(low, corners.end());
    const Vector3 corner = *low;
    enum class Start { DoubleClick, Button };
    enum class End { Esc, Enter, Corner };
    const char* const endNames[] = {"Esc", "Enter", "a corner"};
    struct Case {
        CommandId item;
        const char* value;  // a field typed first, so that OK would change the object
        Start start;
        End end;
    };
    const Case cases[] = {
        {CommandId::ScaleXY, "sx", Start::DoubleClick, End::Esc},
        {CommandId::ScaleXY, "sx", Start::DoubleClick, End::Enter},
        {CommandId::ScaleXY, "sx", Start::Button, End::Esc},
        {CommandId::ScaleXY, "sx", Start::Button, End::Enter},
        {CommandId::Shear, "tx", Start::DoubleClick, End::Esc},
        {CommandId::Shear, "tx", Start::DoubleClick, End::Enter},
        {CommandId::Shear, "tx", Start::Button, End::Esc},
        {CommandId::Shear, "tx", Start::Button, End::Enter},
        {CommandId::ScaleXY, "sx", Start::DoubleClick, End::Corner},
        {CommandId::Shear, "tx", Start::Button, End::Corner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.item << (c.start == Start::Button ? " button" : " double click")
                                          << " ended by " << endNames[static_cast<int>(c.end)]);
        ObjectChangeDialog* dialog = Open(c.item);
        ASSERT_TRUE(dialog);
        dialog->findChild<QRadioButton*>(QStringLiteral("RGOBJ0"))->click();
        test::ProcessEventsFor(20);
        Type(Field(dialog, c.value), "2");
        QLineEdit* z = Field(dialog, "z");
        const QString height = z->text();
        const std::vector<std::string> before = Protocol();

        QWidget* keysTo = nullptr;
        bool answered = false;
        WhenPickWaits([&] {
            QCoreApplication::processEvents();  // the focus the pick asked for comes before any key a user types
            keysTo = QApplication::focusWidget();
            if (c.end == End::Corner) Click(test::PixelOfPoint(corner), Qt::LeftButton);
            else if (keysTo) QTest::keyClick(keysTo, c.end == End::Esc ? Qt::Key_Escape : Qt::Key_Return);
            answered = true;
        });
        if (c.start == Start::Button) dialog->findChild<QPushButton*>(QStringLiteral("TLz"))->click();
        else QTest::mouseDClick(z, Qt::LeftButton);
        ASSERT_TRUE(test::ProcessEventsUntil([&] { return answered && CommandsIdle(); }));
        test::ProcessEventsFor(40);

        ASSERT_NE(keysTo, nullptr);
        EXPECT_EQ(keysTo->window(), window.get());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(Protocol(), before);
        if (c.end == End::Corner) {
            EXPECT_EQ(z->text().toStdString(), FormatNumber(NumberDecimals, corner.z));
            EXPECT_EQ(QApplication::focusWidget(), dialog->findChild<QPushButton*>(QStringLiteral("BOK")));
        } else {
            EXPECT_EQ(z->text(), height);
            EXPECT_EQ(QApplication::focusWidget(), z);
        }
        dialog->reject();
        test::ProcessEventsFor(20);
    }
}

}  // namespace
}  // namespace kiv
