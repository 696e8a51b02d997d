// The segment dialog's point picks: two corners of the cube clicked in the
// drawing fill the start and end edits, and OK builds the segment between them.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "app/point_dialog_commands.h"
#include "core/number_format.h"
#include "dialogs/ui/form_dialog.h"

namespace kiv {
namespace {

class SegmentDialogPickTest : public test::PickWindowTest {};

TEST_F(SegmentDialogPickTest, TwoPickedCornersGiveTheSegmentBetweenThem) {
    const std::vector<Vector3> corners = test::ClearCubeCorners();
    ASSERT_GE(corners.size(), 2u);
    const Vector3 start = corners[0], end = corners[1];
    window->updateMenuState();
    window->menuItem(QStringLiteral("streck"))->trigger();
    test::ProcessEventsFor(20);
    FormDialog* dialog = PointDialogOfItem(*window, "streck");
    ASSERT_TRUE(dialog && dialog->isVisible());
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

}  // namespace
}  // namespace kiv
