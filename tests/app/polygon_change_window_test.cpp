// "Change polygon" in the polygon and spline dialog: the picked polygon and
// its spline fill the dialog, and Esc at the first vertex pick ends the
// change with nothing asked and nothing moved.

#include "app/polygon_change_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "app/spline_dialog_commands.h"
#include "commands/command_id.h"
#include "commands/spline_dialog_objects.h"
#include "dialogs/point_list_lines.h"
#include "ui/dialogs/spline_dialog.h"

namespace kiv {
namespace {

const std::vector<Vector3> Bent{{0, 0, 0}, {4, 0, 1}, {5, 3, -1}, {1, 5, 2}};

class PolygonChangeWindowTest : public test::PickWindowTest {
protected:
    template <class W> static W* Child(SplineDialog* dialog, const char* name) {
        return dialog->findChild<W*>(QString::fromLatin1(name));
    }
};

TEST_F(PolygonChangeWindowTest, ThePickedPolygonAndItsSplineFillTheDialog) {
    window->menuItem(CommandId::PolygonSpline)->trigger();
    test::ProcessEventsFor(20);
    SplineDialog* dialog = SplineDialogOf(*window);
    ASSERT_TRUE(dialog && dialog->isVisible());
    SplineCurveRequest request;
    request.partsPerEdge = 6;
    ASSERT_TRUE(MakeSplinePolygon(Bent).ok);
    ASSERT_TRUE(MakeSplineCurve(Bent, request).ok);
    FinishSplineObjects();
    RegenerateScene(nullptr);

    // The middle of the polygon's middle edge, off the spline; then Esc.
    const QPoint onEdge = test::PixelOfPoint((Bent[1] + Bent[2]) * 0.5L);
    const std::vector<std::function<void()>> events = {[&] { Click(onEdge, Qt::LeftButton); },
                                                       [this] { KeyUp(Qt::Key_Escape); }};
    size_t next = 0;
    QTimer feed;
    QObject::connect(&feed, &QTimer::timeout, [&] {
        if (next < events.size() && window->pickSessions().waiting()) events[next++]();
    });
    feed.start(5);
    Child<QPushButton>(dialog, "Label15")->click();
    test::ProcessEventsFor(40);
    feed.stop();
    ASSERT_EQ(next, events.size());
    EXPECT_EQ(TrimPointListLines(dialog->pointListLines()).size(), Bent.size());
    EXPECT_TRUE(Child<QCheckBox>(dialog, "CHglaett")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(dialog, "Chgeschl")->isChecked());
    EXPECT_EQ(Child<QLineEdit>(dialog, "z2")->text(), QStringLiteral("6"));
    EXPECT_TRUE(Child<QRadioButton>(dialog, "RGtyp0")->isChecked());
    EXPECT_EQ(splineDialog().polygon, model().ObjectListHead->next);
    EXPECT_TRUE(dialog->isVisible());
}

}  // namespace
}  // namespace kiv
