// "Change polygon" in the polygon and spline dialog: the picked polygon and
// its spline fill the dialog, and Esc at the first vertex pick ends the
// change with nothing asked and nothing moved; a moved point is drawn where
// it went.

#include "app/polygon_change_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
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
#include "app/yes_no_dialog.h"
#include "commands/command_id.h"
#include "commands/spline_dialog_objects.h"
#include "core/list.h"
#include "dialogs/move_point_dialog.h"
#include "dialogs/point_list_lines.h"
#include "display/projection.h"
#include "display/view_state.h"
#include "protocol/project_file_writer.h"
#include "protocol/project_files.h"
#include "protocol/project_management.h"
#include "ui/dialogs/spline_dialog.h"

namespace kiv {
namespace {

const std::vector<Vector3> Bent{{0, 0, 0}, {4, 0, 1}, {5, 3, -1}, {1, 5, 2}};

class PolygonChangeWindowTest : public test::PickWindowTest {
protected:
    template <class W> static W* Child(QWidget* dialog, const char* name) {
        return dialog->findChild<W*>(QString::fromLatin1(name));
    }
    SplineDialog* OpenDialogWithPolygon() {
        window->menuItem(CommandId::PolygonSpline)->trigger();
        test::ProcessEventsFor(20);
        SplineDialog* dialog = SplineDialogOf(*window);
        EXPECT_TRUE(dialog && dialog->isVisible());
        EXPECT_TRUE(MakeSplinePolygon(Bent).ok);
        return dialog;
    }
    // Runs the change, each event once the drawing waits for a pick; the
    // move-point window and the save question get their answers as they show.
    void Change(SplineDialog* dialog, const std::vector<std::function<void()>>& events, int moveMode = -1) {
        size_t next = 0;
        QTimer feed;
        QObject::connect(&feed, &QTimer::timeout, [&] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (modal && modal->objectName() == QLatin1String("TFpkt")) {
                Child<QRadioButton>(modal, ("KEb" + std::to_string(moveMode)).c_str())->click();
                Child<QAbstractButton>(modal, "BOK")->click();
            } else if (modal == qtUi->yesNoDialog()) {
                qtUi->yesNoDialog()->yesButton->click();
            } else if (next < events.size() && window->pickSessions().waiting()) {
                events[next++]();
            }
        });
        feed.start(5);
        Child<QPushButton>(dialog, "Label15")->click();
        test::ProcessEventsFor(40);
        feed.stop();
        EXPECT_EQ(next, events.size());
    }
    // A line of the drawing ends at the point's image.
    static bool Drawn(const Vector3& p) {
        Vector2 image;
        if (!PointImage(p, image)) return false;
        const Extended near = 1e-4L * view().ImageWidth;
        for (const DisplayListEntry* e = model().DisplayListHead; e; e = e->next)
            if (std::abs(e->x - image.x) < near && std::abs(e->y - image.y) < near) return true;
        return false;
    }
};

TEST_F(PolygonChangeWindowTest, ThePickedPolygonAndItsSplineFillTheDialog) {
    SplineDialog* dialog = OpenDialogWithPolygon();
    ASSERT_TRUE(dialog);
    SplineCurveRequest request;
    request.partsPerEdge = 6;
    ASSERT_TRUE(MakeSplineCurve(Bent, request).ok);
    FinishSplineObjects();
    RegenerateScene(nullptr);

    // The middle of the polygon's middle edge, off the spline; then Esc.
    const QPoint onEdge = test::PixelOfPoint((Bent[1] + Bent[2]) * 0.5L);
    Change(dialog, {[&] { Click(onEdge, Qt::LeftButton); }, [this] { KeyUp(Qt::Key_Escape); }});
    EXPECT_EQ(TrimPointListLines(dialog->pointListLines()).size(), Bent.size());
    EXPECT_TRUE(Child<QCheckBox>(dialog, "CHglaett")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(dialog, "Chgeschl")->isChecked());
    EXPECT_EQ(Child<QLineEdit>(dialog, "z2")->text(), QStringLiteral("6"));
    EXPECT_TRUE(Child<QRadioButton>(dialog, "RGtyp0")->isChecked());
    EXPECT_EQ(splineDialog().polygon, model().ObjectListHead->next);
    EXPECT_TRUE(dialog->isVisible());
}

// The corner moved along x is drawn where it went, not where it was: at once,
// after "Ja", after "Neu zeichnen" and in the project saved and opened again.
TEST_F(PolygonChangeWindowTest, AMovedPolygonPointIsDrawnAtOnce) {
    SplineDialog* dialog = OpenDialogWithPolygon();
    ASSERT_TRUE(dialog);
    FinishSplineObjects();
    RegenerateScene(nullptr);
    const Vector3 old = Bent[2], target = old - Vector3{2, 0, 0};
    ASSERT_TRUE(Drawn(old));
    ASSERT_FALSE(Drawn(target));
    Objektdaten* polygon = model().ObjectListTail;
    Vector3 moved;
    bool drawnAtOnce = false, oldGoneAtOnce = false;
    const std::vector<std::function<void()>> events = {
        [&] { Click(test::PixelOfPoint((Bent[0] + Bent[1]) * 0.5L), Qt::LeftButton); },
        [&] { Click(test::PixelOfPoint(old), Qt::LeftButton); },
        [&] { MoveTo(test::PixelOfPoint(target)); },
        [&] { Click(test::PixelOfPoint(target), Qt::LeftButton); },
        [&] {
            moved = At(3, polygon->firstPoint, polygon->lastPoint)->position;
            drawnAtOnce = Drawn(moved);
            oldGoneAtOnce = !Drawn(old);
            KeyUp(Qt::Key_Escape);
        },
    };
    Change(dialog, events, MoveAlongX);
    EXPECT_NEAR(static_cast<double>(moved.x), 3, 0.1);
    EXPECT_TRUE(PointsEqual({moved.x, old.y, old.z}, moved));
    EXPECT_TRUE(drawnAtOnce);
    EXPECT_TRUE(oldGoneAtOnce);
    EXPECT_TRUE(Drawn(moved) && !Drawn(old)) << "after Ja";
    window->menuItem(CommandId::Redraw)->trigger();
    EXPECT_TRUE(Drawn(moved) && !Drawn(old)) << "after a redraw";

    const std::string file = config.filePath("polygon.kvp").toStdString();
    ASSERT_TRUE(SaveProject(file));
    StartNewProject();
    std::string caption;
    ASSERT_TRUE(OpenProjectFile(file, caption));
    RegenerateScene(protocolComposition().NewObjectFirstLine);
    EXPECT_EQ(model().ObjectCount, 2);
    EXPECT_TRUE(Drawn(moved) && !Drawn(old)) << "opened again";
}

}  // namespace
}  // namespace kiv
