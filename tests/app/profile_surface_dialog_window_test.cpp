// The profile surface dialog in the shown main window: opened from its menu
// item and confirmed with its defaults; the tube lands in the model.

#include "app/profile_surface_dialog_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <vector>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/model_state.h"
#include "core/vectors.h"
#include "dialogs/dialog_frame.h"
#include "display/regenerate.h"
#include "protocol/curve_objects.h"
#include "protocol/object_store.h"
#include "protocol/protocol_append.h"
#include "ui/dialogs/profile_surface_window.h"

namespace kiv {
namespace {

// Drives the dialog as a user would: one helper opens it from the menu, another picks a centre
// curve in the drawing, and the tests read the fields by their object names. Closing the dialog
// must not destroy it, since one test opens it a second time and goes on reading through the
// pointer from the first opening. The helper that puts a single arc beside the head object runs
// before the dialog opens, because the pick aims at that arc.
class ProfileSurfaceDialogWindowTest : public test::PickWindowTest {
protected:
    // The short event run lets the window appear before its pointer is fetched. The result can be
    // null, so callers that keep it assert it first.
    ProfileSurfaceWindow* Open() {
        window->menuItem(CommandId::ProfileSurfaces)->trigger();
        test::ProcessEventsFor(20);
        return ProfileSurfaceDialogOfItem(*window);
    }
    // The name must belong to an existing line edit, as the lookup is dereferenced unchecked.
    // Hidden and disabled fields can be read too.
    static std::string Text(QWidget* dialog, const char* name) {
        return dialog->findChild<QLineEdit*>(QLatin1String(name))->text().toStdString();
    }
    // Clicks the point of the drawing while the centre pick waits.
    void PickCentre(QWidget* dialog, const Vector3& at) {
        // The drawing click is handed over before LP1 is pressed, because the pick begins with
        // that press and needs the click while it waits.
        WhileWaiting([&] {
            Click(test::PixelOfPoint(at), Qt::LeftButton);
            // A modal note would hold up the test, so the one active after 50 ms is closed; if
            // there is none, nothing happens.
            QTimer::singleShot(50, [] {
                if (QWidget* note = QApplication::activeModalWidget()) note->close();
            });
        });
        dialog->findChild<QPushButton*>(QStringLiteral("LP1"))->click();
        // 60 ms outlasts the 50 ms timer above, so a note is gone before the test reads the
        // dialog.
        test::ProcessEventsFor(60);
    }
    // Deletes from the tail until the head is the one object left, then appends the arc and builds
    // the scene from its first line. The head stays, hence the expected count of 2. A failed
    // assertion here leaves this helper, not the calling test.
    void AddArc(const std::vector<std::string>& lines) {
        while (model().ObjectListHead->next) DeleteObject(1, model().ObjectListTail);
        Texte* first = test::AppendProtocolLines(lines);
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
        ASSERT_EQ(model().ObjectCount, 2) << model().ErrorText;
    }
};

TEST_F(ProfileSurfaceDialogWindowTest, TheItemOpensTheDialogAndOkWritesTheTube) {
    QAction* action = window->menuItem(CommandId::ProfileSurfaces);
    ASSERT_TRUE(action && action->isEnabled());
    action->trigger();
    test::ProcessEventsFor(20);
    ProfileSurfaceWindow* dialog = ProfileSurfaceDialogOfItem(*window);
    ASSERT_TRUE(dialog && dialog->isVisible());
    // A linear radius: the radius function is neither typed nor picked.
    EXPECT_FALSE(dialog->findChild<QLineEdit*>(QStringLiteral("z3"))->isEnabled());
    EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("LP2"))->isVisible());
    dialog->findChild<QRadioButton*>(QStringLiteral("RGr0"))->click();
    EXPECT_FALSE(dialog->findChild<QLineEdit*>(QStringLiteral("Tr2"))->isEnabled());
    // Back to the linear radius, so that OK below writes the defaults and not the kind just tried.
    dialog->findChild<QRadioButton*>(QStringLiteral("RGr1"))->click();

    const int objects = model().ObjectCount;
    dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    test::ProcessEventsFor(20);
    // A refused OK would leave the dialog open, so the model's error text is printed with the
    // failure.
    EXPECT_FALSE(dialog->isVisible()) << model().ErrorText;
    ASSERT_EQ(model().ObjectCount, objects + 1);
    const Objektdaten* tube = model().ObjectListTail;
    // The header is composed from the current style, so the test does not depend on a particular
    // colour, width or group.
    const HeaderStyle s = CurrentHeaderStyle();
    EXPECT_EQ(tube->firstLine->line, "PROFILFLAECHE " + s.colour + "," + std::to_string(s.width) + "," + s.group);
    // After the three centre formulas come the start 0, the end 180 and the 40 segments of the
    // centre; the last three values belong to the linear radius.
    EXPECT_EQ(tube->firstLine->next->line, "  DEF(5*cos(t),5*sin(t),t/90*10,0,180,40,1,5,20)");
    // Faces prove that the surface was built and not merely its two lines written.
    EXPECT_GT(tube->faceCount, 0);
}

TEST_F(ProfileSurfaceDialogWindowTest, OnlyTheFieldsOfTheChosenRadiusKindAreShown) {
    ProfileSurfaceWindow* dialog = Open();
    ASSERT_TRUE(dialog && dialog->isVisible());
    struct Case {
        const char* kind;
        std::vector<const char*> shown, hidden;
    };
    // The order makes fields change both ways: Tr2 is hidden, shown and hidden again, and z3
    // appears with the last kind after two kinds without it.
    const Case cases[] = {
        {"RGr0", {"Tr1", "Tanz", "x1"}, {"Tr2", "z3", "x4", "y4", "x3", "y3", "z4"}},
        {"RGr1", {"Tr1", "Tr2", "Tanz"}, {"z3", "x4", "y4", "x3", "y3", "z4"}},
        {"RGr2", {"z3", "x4", "y4", "Tanz"}, {"Tr1", "Tr2", "x3", "y3", "z4"}},
    };
    for (const Case& c : cases) {
        dialog->findChild<QRadioButton*>(QLatin1String(c.kind))->click();
        for (const char* name : c.shown)
            EXPECT_TRUE(dialog->findChild<QLineEdit*>(QLatin1String(name))->isVisible()) << c.kind << " " << name;
        for (const char* name : c.hidden)
            EXPECT_FALSE(dialog->findChild<QLineEdit*>(QLatin1String(name))->isVisible()) << c.kind << " " << name;
    }
    dialog->findChild<QRadioButton*>(QStringLiteral("RGr1"))->click();
}

// A centre curve picked near its end runs from there: a curve object is turned
// round, a formula curve gets its start and end swapped; near its begin it stays.
TEST_F(ProfileSurfaceDialogWindowTest, ACentrePickedNearItsEndRunsFromThatEnd) {
    // The arc's ends: t = 0 gives x = 2+0.5 = 2.5 and t = 180 gives x = 2-0.5 = 1.5, both at z =
    // 1. The height comes from T(0,0,1) in one form of the arc and from the formula in the other,
    // so the same two points serve both.
    const Vector3 begin{2.5, 0, 1}, end{1.5, 0, 1};
    const std::string def = "  DEF(2+0.5*cos(t),0,0.5*sin(t),0,180,12)";
    struct Case {
        std::vector<std::string> arc;  // a transformed curve is taken as an object
        Vector3 picked;
        bool reversed;
    };
    const Case cases[] = {
        {{"KURVE rot,1,Projekt", def, "  T(0,0,1)"}, end, true},
        {{"KURVE rot,1,Projekt", def, "  T(0,0,1)"}, begin, false},
        {{"KURVE rot,1,Projekt", "  DEF(2+0.5*cos(t),0,1+0.5*sin(t),0,180,12)"}, end, true},
        {{"KURVE rot,1,Projekt", "  DEF(2+0.5*cos(t),0,1+0.5*sin(t),0,180,12)"}, begin, false},
    };
    for (const Case& c : cases) {
        // The third line is the transformation, so the number of lines tells which way the curve
        // will be taken.
        const bool asObject = c.arc.size() == 3;
        SCOPED_TRACE(std::string(asObject ? "object" : "formulas") + (c.reversed ? " near its end" : ""));
        AddArc(c.arc);
        ProfileSurfaceWindow* dialog = Open();
        ASSERT_TRUE(dialog && dialog->isVisible());
        PickCentre(dialog, c.picked);
        const QString label = dialog->findChild<QLabel*>(QStringLiteral("Lleit"))->text();
        if (asObject) {
            ASSERT_FALSE(label.isEmpty());
            const Objektdaten* centre = model().ObjectListTail;
            // The label's first line is the curve's name. Without a line break indexOf gives -1,
            // and left then returns the whole text.
            EXPECT_EQ(label.left(label.indexOf('\n')).toStdString(), CurveObjectName(*centre));
            // The curve in the model is itself turned: picked near its end, its first point lies
            // at (1.5,0,1) instead of (2.5,0,1).
            EXPECT_LT(VecLength(centre->firstPoint->position - (c.reversed ? end : begin)), 1e-6);
            EXPECT_FALSE(dialog->findChild<QLineEdit*>(QStringLiteral("x1"))->isVisible());
        } else {
            EXPECT_TRUE(label.isEmpty());
            // x2 holds the start and y2 the end of the parameter, so a reversed curve runs from
            // 180 to 0 with its formulas unchanged.
            EXPECT_EQ(Text(dialog, "x2"), c.reversed ? "180" : "0");
            EXPECT_EQ(Text(dialog, "y2"), c.reversed ? "0" : "180");
        }
        // Leaves the dialog without writing a tube, before the next case deletes this arc.
        dialog->findChild<QPushButton*>(QStringLiteral("Babbr"))->click();
        test::ProcessEventsFor(20);
    }
}

// The centre formulas start from those of the last typed centre written, not
// from a curve taken and then left.
TEST_F(ProfileSurfaceDialogWindowTest, TheCentreFormulasOfTheLastTubeWrittenComeBack) {
    AddArc({"KURVE rot,1,Projekt", "  DEF(2+0.5*cos(t),0,1+0.5*sin(t),0,180,12)"});
    ProfileSurfaceWindow* dialog = Open();
    ASSERT_TRUE(dialog);
    PickCentre(dialog, {2.5, 0, 1});
    // Shows that the pick really replaced the formulas; otherwise the check after reopening would
    // prove nothing.
    ASSERT_EQ(Text(dialog, "x1"), "2+0.5*cos(t)");
    dialog->findChild<QPushButton*>(QStringLiteral("Babbr"))->click();
    test::ProcessEventsFor(20);
    Open();
    // Read through the pointer from the first opening: the reopened window is the same object with
    // its fields filled afresh.
    EXPECT_EQ(Text(dialog, "x1"), "5*cos(t)");
    EXPECT_EQ(Text(dialog, "z1"), "t/90*10");

    dialog->findChild<QLineEdit*>(QStringLiteral("x1"))->setText(QStringLiteral("4*cos(t)"));
    dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    test::ProcessEventsFor(20);
    ASSERT_FALSE(dialog->isVisible()) << model().ErrorText;
    // Typed into the closed dialog, so that the next opening must overwrite it with the written
    // 4*cos(t) instead of showing what the field last held.
    dialog->findChild<QLineEdit*>(QStringLiteral("x1"))->setText(QStringLiteral("3*cos(t)"));  // not written
    Open();
    EXPECT_EQ(Text(dialog, "x1"), "4*cos(t)");
    EXPECT_EQ(Text(dialog, "y1"), "5*sin(t)");
    dialog->findChild<QPushButton*>(QStringLiteral("Babbr"))->click();
    test::ProcessEventsFor(20);
}

// With a typed radius function the radius is sampled as finely as the centre:
// a centre object (12 segments) sets the radius segments; a centre formula
// curve (12) and the radius (40) both take the larger. Other kinds leave them.
TEST_F(ProfileSurfaceDialogWindowTest, ATakenCentreSetsTheSegmentsOfATypedRadiusFunction) {
    struct Case {
        const char* kind;
        std::vector<std::string> arc;  // a transformed curve is taken as an object
        const char *centreSegments, *radiusSegments;
    };
    const std::string def = "  DEF(2+0.5*cos(t),0,1+0.5*sin(t),0,180,12)";
    const Case cases[] = {
        {"RGr2", {"KURVE rot,1,Projekt", "  DEF(2+0.5*cos(t),0,0.5*sin(t),0,180,12)", "  T(0,0,1)"}, "12", "12"},
        {"RGr2", {"KURVE rot,1,Projekt", def}, "40", "40"},
        {"RGr1", {"KURVE rot,1,Projekt", def}, "12", "40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.arc.size() == 3 ? " object" : " formulas"));
        AddArc(c.arc);
        ProfileSurfaceWindow* dialog = Open();
        ASSERT_TRUE(dialog && dialog->isVisible());
        // Typed before the pick, so that 40 competes with the curve's 12. The field takes the text
        // even while it is hidden.
        dialog->findChild<QLineEdit*>(QStringLiteral("z4"))->setText(QStringLiteral("40"));
        dialog->findChild<QRadioButton*>(QLatin1String(c.kind))->click();
        // This is the arc's begin, so no reversal mixes into the check. The kind is chosen before
        // the pick because the segments depend on it.
        PickCentre(dialog, {2.5, 0, 1});
        EXPECT_EQ(Text(dialog, "z2"), c.centreSegments);
        EXPECT_EQ(Text(dialog, "z4"), c.radiusSegments);
        dialog->findChild<QRadioButton*>(QStringLiteral("RGr1"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("Babbr"))->click();
        test::ProcessEventsFor(20);
    }
}

}  // namespace
}  // namespace kiv
