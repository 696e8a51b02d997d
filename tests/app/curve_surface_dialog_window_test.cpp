// The surface of revolution dialog in the shown main window: opened from its
// menu item, typed into and confirmed; the surface lands in the model.

#include "app/curve_surface_dialog_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/vectors.h"
#include "dialogs/curve_group.h"
#include "dialogs/dialog_frame.h"
#include "display/regenerate.h"
#include "protocol/object_store.h"
#include "protocol/protocol_append.h"
#include "support/protocol_lines.h"
#include "ui/dialogs/form_dialog.h"
#include <vector>

namespace kiv {
namespace {

class CurveSurfaceDialogWindowTest : public test::PickWindowTest {
protected:
    // A moved circle beside the cube: a capture takes it as an object of its own.
    void AddMovedCircle() {
        Texte* first = test::AppendProtocolLines(
            {"KURVE rot,1,Projekt", "  DEF(2+0.5*cos(t),0,0.5*sin(t),0,360,12)", "  T(0,0,1)"});
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
        ASSERT_EQ(model().ObjectCount, 2) << model().ErrorText;
    }
    FormDialog* Open(CommandId item) {
        window->menuItem(item)->trigger();
        test::ProcessEventsFor(20);
        return CurveSurfaceDialogOfItem(*window, item);
    }
    // Clicks the circle while the pick label's pick waits.
    void PickCircle(FormDialog* dialog, const char* pickLabel) {
        WhileWaiting([&] {
            Click(test::PixelOfPoint({2.5, 0, 1}), Qt::LeftButton);
            // The capture says where it stored the moved curve; the note is closed.
            QTimer::singleShot(50, [] {
                if (QWidget* note = QApplication::activeModalWidget()) note->close();
            });
        });
        dialog->findChild<QPushButton*>(QString::fromLatin1(pickLabel))->click();
        test::ProcessEventsFor(60);
    }
};

TEST_F(CurveSurfaceDialogWindowTest, TheRevolutionDialogTurnsTheTypedMeridianIntoASurface) {
    QAction* action = window->menuItem(CommandId::SurfacesOfRevolution);
    ASSERT_TRUE(action && action->isEnabled());
    action->trigger();
    test::ProcessEventsFor(20);
    FormDialog* dialog = CurveSurfaceDialogOfItem(*window, CommandId::SurfacesOfRevolution);
    ASSERT_TRUE(dialog && dialog->isVisible());
    auto* x1 = dialog->findChild<QLineEdit*>(QStringLiteral("x1"));
    EXPECT_EQ(dialog->focusWidget(), x1);
    // The curve label is hidden and the keep box with it while the meridian is typed.
    EXPECT_FALSE(dialog->findChild<QLabel*>(QStringLiteral("LMer"))->isVisible());
    EXPECT_FALSE(dialog->findChild<QCheckBox*>(QStringLiteral("CHbei"))->isVisible());

    const int objects = model().ObjectCount;
    x1->selectAll();
    QTest::keyClicks(x1, QStringLiteral("2+sin(t)"));
    auto* tm = dialog->findChild<QLineEdit*>(QStringLiteral("tm"));
    tm->selectAll();
    QTest::keyClicks(tm, QStringLiteral("12"));
    dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    test::ProcessEventsFor(20);

    EXPECT_FALSE(dialog->isVisible()) << model().ErrorText;
    ASSERT_EQ(model().ObjectCount, objects + 1);
    const Objektdaten* surface = model().ObjectListTail;
    const HeaderStyle s = CurrentHeaderStyle();
    EXPECT_EQ(surface->firstLine->line, "DREHFLAECHE " + s.colour + "," + std::to_string(s.width) + "," + s.group);
    EXPECT_EQ(surface->firstLine->next->line, "  DEF(2+sin(t),2.5*rad(t),5*cos(t),0,180,40,12)");
    EXPECT_GT(surface->faceCount, 0);
}

TEST_F(CurveSurfaceDialogWindowTest, APickedCurveObjectIsTurnedAndLeftOutWhenNotKept) {
    AddMovedCircle();
    FormDialog* dialog = Open(CommandId::SurfacesOfRevolution);
    ASSERT_TRUE(dialog && dialog->isVisible());
    PickCircle(dialog, "LP1");
    auto* label = dialog->findChild<QLabel*>(QStringLiteral("LMer"));
    auto* keep = dialog->findChild<QCheckBox*>(QStringLiteral("CHbei"));
    ASSERT_FALSE(label->text().isEmpty());
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(keep->isVisible() && keep->isChecked());
    EXPECT_FALSE(dialog->findChild<QLineEdit*>(QStringLiteral("x1"))->isVisible());
    const std::string name = label->text().toStdString().substr(0, label->text().indexOf('\n'));

    keep->setChecked(false);
    dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    test::ProcessEventsFor(20);
    EXPECT_FALSE(dialog->isVisible());
    const Objektdaten* surface = model().ObjectListTail;
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->firstLine->next->line, "  DEF(" + name + ",40)");
    EXPECT_GT(surface->faceCount, 0) << model().ErrorText;
    // The circle is gone from the model and the protocol; the cube and the surface stay.
    EXPECT_EQ(model().ObjectCount, 2);
    EXPECT_EQ(model().ObjectListHead->next, surface);
    EXPECT_EQ(model().ProtocolHead->next, surface->firstLine);
}

TEST_F(CurveSurfaceDialogWindowTest, ARefusedTranslationForgetsItsCurvesAndEmptiesTheirLabels) {
    AddMovedCircle();
    FormDialog* dialog = Open(CommandId::TranslationSurfaces);
    ASSERT_TRUE(dialog && dialog->isVisible());
    PickCircle(dialog, "LS1");
    auto* label = dialog->findChild<QLabel*>(QStringLiteral("Lschieb"));
    ASSERT_FALSE(label->text().isEmpty());
    EXPECT_FALSE(dialog->findChild<QLineEdit*>(QStringLiteral("x3"))->isVisible());

    // A closed path is refused: the curve object is forgotten, and so is its label.
    const int lines = static_cast<int>(Length(ListEnds<Texte>(model().ProtocolHead, model().ProtocolTail)));
    dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    test::ProcessEventsFor(20);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(static_cast<int>(Length(ListEnds<Texte>(model().ProtocolHead, model().ProtocolTail))), lines);
    EXPECT_TRUE(label->text().isEmpty());
    EXPECT_FALSE(label->isVisible());
    EXPECT_TRUE(dialog->findChild<QLineEdit*>(QStringLiteral("x3"))->isVisible());
    EXPECT_TRUE(dialog->findChild<QLineEdit*>(QStringLiteral("z4"))->isEnabled());
    EXPECT_FALSE(dialog->findChild<QCheckBox*>(QStringLiteral("CHbeiS"))->isVisible());
}

// A path picked near its end runs from there: a curve object is turned round,
// a formula curve gets its start and end swapped; near its begin it stays.
TEST_F(CurveSurfaceDialogWindowTest, APathPickedNearItsEndRunsFromThatEnd) {
    const Vector3 begin{2.5, 0, 1}, end{1.5, 0, 1};
    struct Case {
        std::vector<std::string> arc;  // a transformed curve is taken as an object
        Vector3 picked;
        bool reversed;
    };
    const std::string def = "  DEF(2+0.5*cos(t),0,0.5*sin(t),0,180,12)";
    const Case cases[] = {
        {{"KURVE rot,1,Projekt", def, "  T(0,0,1)"}, end, true},
        {{"KURVE rot,1,Projekt", def, "  T(0,0,1)"}, begin, false},
        {{"KURVE rot,1,Projekt", "  DEF(2+0.5*cos(t),0,1+0.5*sin(t),0,180,12)"}, end, true},
    };
    for (const Case& c : cases) {
        const bool asObject = c.arc.size() == 3;
        SCOPED_TRACE(std::string(asObject ? "object" : "formulas") + (c.reversed ? " near its end" : ""));
        // Only the cube is left from the case before.
        while (model().ObjectListHead->next) DeleteObject(1, model().ObjectListTail);
        Texte* first = test::AppendProtocolLines(c.arc);
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
        ASSERT_EQ(model().ObjectCount, 2) << model().ErrorText;
        FormDialog* dialog = Open(CommandId::TranslationSurfaces);
        ASSERT_TRUE(dialog && dialog->isVisible());
        WhileWaiting([&] {
            Click(test::PixelOfPoint(c.picked), Qt::LeftButton);
            QTimer::singleShot(50, [] {
                if (QWidget* note = QApplication::activeModalWidget()) note->close();
            });
        });
        dialog->findChild<QPushButton*>(QStringLiteral("LS1"))->click();
        test::ProcessEventsFor(60);
        const QString label = dialog->findChild<QLabel*>(QStringLiteral("Lschieb"))->text();
        auto text = [dialog](const char* name) {
            return dialog->findChild<QLineEdit*>(QLatin1String(name))->text().toStdString();
        };
        if (asObject) {
            ASSERT_FALSE(label.isEmpty());
            // The turned curve replaced the picked one; the label names it.
            EXPECT_EQ(model().ObjectCount, 2);
            const Objektdaten* path = model().ObjectListTail;
            EXPECT_EQ(label.left(label.indexOf('\n')).toStdString(), CurveObjectName(*path));
            EXPECT_LT(VecLength(path->firstPoint->position - (c.reversed ? end : begin)), 1e-6);
        } else {
            EXPECT_TRUE(label.isEmpty());
            EXPECT_EQ(text("x4"), c.reversed ? "180" : "0");
            EXPECT_EQ(text("y4"), c.reversed ? "0" : "180");
        }
        dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
        test::ProcessEventsFor(20);
        EXPECT_FALSE(dialog->isVisible()) << model().ErrorText;
        EXPECT_GT(model().ObjectListTail->faceCount, 0) << model().ErrorText;
    }
}

}  // namespace
}  // namespace kiv
