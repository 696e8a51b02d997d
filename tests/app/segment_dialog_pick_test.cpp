// The segment dialog's point picks: two corners of the cube clicked in the
// drawing fill the start and end edits, and OK builds the segment between them.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "app/point_dialog_commands.h"
#include "commands/command_id.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "platform/message_window.h"
#include "ui/dialogs/form_dialog.h"
#include "ui/picking/snap_dialog.h"

namespace kiv {
namespace {

class SegmentDialogPickTest : public test::PickWindowTest {
protected:
    FormDialog* Open() {
        window->updateMenuState();
        window->menuItem(CommandId::Segment)->trigger();
        test::ProcessEventsFor(20);
        FormDialog* dialog = PointDialogOfItem(*window, CommandId::Segment);
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }
    template <class Widget> static Widget* Child(FormDialog* dialog, const char* name) {
        return dialog->findChild<Widget*>(QLatin1String(name));
    }
    // The label of the end point's x field: "x2:" or, relative, "x2-x1:".
    static QString EndLabel(FormDialog* dialog) {
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (label->buddy() == Child<QLineEdit>(dialog, "x2")) return label->text();
        return {};
    }
};

TEST_F(SegmentDialogPickTest, TwoPickedCornersGiveTheSegmentBetweenThem) {
    const std::vector<Vector3> corners = test::ClearCubeCorners();
    ASSERT_GE(corners.size(), 2u);
    const Vector3 start = corners[0], end = corners[1];
    FormDialog* dialog = Open();
    ASSERT_TRUE(dialog);
    const auto edit = [dialog](const char* name) { return dialog->findChild<QLineEdit*>(QLatin1String(name)); };

    bool hiddenWhilePicking = false;
    WhileWaiting([&] {
        hiddenWhilePicking = !dialog->isVisible();
        Click(test::PixelOfPoint(start), Qt::LeftButton);
    });
    dialog->findChild<QPushButton*>(QStringLiteral("LP1"))->click();
    test::ProcessEventsFor(40);
    EXPECT_TRUE(hiddenWhilePicking);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(edit("x1")->text().toStdString(), FormatNumber(NumberDecimals, start.x));
    EXPECT_TRUE(edit("x2")->hasFocus());

    // The second by a double click on an end-point edit.
    WhileWaiting([&] { Click(test::PixelOfPoint(end), Qt::LeftButton); });
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit("y2"), &doubleClick);
    test::ProcessEventsFor(40);
    EXPECT_EQ(edit("z2")->text().toStdString(), FormatNumber(NumberDecimals, end.z));

    dialog->confirm();
    test::ProcessEventsFor(20);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(model().ObjectCount, 2);
    const Objektdaten* segment = model().ObjectListTail;
    const Vector3 built[2] = {segment->firstPoint->position, segment->lastPoint->position};
    const Vector3 picked[2] = {start, end};
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(built[i].x, picked[i].x, 1e-9);
        EXPECT_NEAR(built[i].y, picked[i].y, 1e-9);
        EXPECT_NEAR(built[i].z, picked[i].z, 1e-9);
    }
}

// "relativ P1" and the extended snap untick each other, and picking the start
// point leaves the end point absolute.
TEST_F(SegmentDialogPickTest, RelativeEndAndExtendedSnapUntickEachOther) {
    FormDialog* dialog = Open();
    ASSERT_TRUE(dialog);
    auto* relative = Child<QCheckBox>(dialog, "CHrel");
    auto* snap = Child<QCheckBox>(dialog, "CHpf");
    snap->setChecked(true);
    relative->click();
    EXPECT_TRUE(relative->isChecked());
    EXPECT_FALSE(snap->isChecked());
    EXPECT_EQ(EndLabel(dialog), QStringLiteral("x2-x1:"));
    EXPECT_TRUE(Child<QLineEdit>(dialog, "x2")->hasFocus());
    relative->click();  // any click on it unticks the snap box
    snap->setChecked(true);
    relative->click();
    EXPECT_FALSE(snap->isChecked());
    snap->click();
    EXPECT_TRUE(snap->isChecked());
    EXPECT_FALSE(relative->isChecked());
    EXPECT_EQ(EndLabel(dialog), QStringLiteral("x2:"));
    snap->click();  // unticking it leaves the relative box alone
    relative->click();
    snap->click();
    snap->click();
    EXPECT_FALSE(relative->isChecked());

    const Vector3 start = test::ClearCubeCorners().at(0);
    relative->click();
    ASSERT_TRUE(relative->isChecked());
    WhileWaiting([&] { Click(test::PixelOfPoint(start), Qt::LeftButton); });
    Child<QPushButton>(dialog, "LP1")->click();
    test::ProcessEventsFor(40);
    EXPECT_FALSE(relative->isChecked());
    EXPECT_EQ(EndLabel(dialog), QStringLiteral("x2:"));
    EXPECT_EQ(Child<QLineEdit>(dialog, "x1")->text().toStdString(), FormatNumber(NumberDecimals, start.x));
}

// With extended snapping a cancelled snap dialog leaves the start pick its
// prompt; the end pick goes on without one.
TEST_F(SegmentDialogPickTest, ACancelledSnapDialogEmptiesOnlyTheEndPointsPrompt) {
    FormDialog* dialog = Open();
    ASSERT_TRUE(dialog);
    const std::pair<const char*, bool> picks[] = {{"LP1", true}, {"LP2", false}};
    for (const auto& [label, prompted] : picks) {
        SCOPED_TRACE(label);
        Child<QCheckBox>(dialog, "CHpf")->setChecked(true);
        bool snapAsked = false;
        std::string statusWhileWaiting;
        WhileWaiting([&] {
            auto* snap = qobject_cast<SnapDialog*>(QApplication::activeModalWidget());
            snapAsked = snap != nullptr;
            if (!snap) return KeyUp(Qt::Key_Escape);
            SetStatusText("-");  // what the pick shows of its own shows over this
            snap->reject();
            WhileWaiting([&] {
                statusWhileWaiting = GetStatusText();
                KeyUp(Qt::Key_Escape);
            });
        });
        Child<QPushButton>(dialog, label)->click();
        test::ProcessEventsFor(40);
        EXPECT_TRUE(snapAsked);
        EXPECT_EQ(statusWhileWaiting != "-", prompted) << statusWhileWaiting;
    }
}

}  // namespace
}  // namespace kiv
