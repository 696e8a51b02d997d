// The conoid dialog's director plane taken from the drawing: offered only for
// any plane, three corners of a square give its plane in the edits, and the
// square goes with OK unless it is kept.

#include "commands/command_id.h"
#include "ui/dialogs/conoid_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <vector>

#include "app/conoid_dialog_commands.h"
#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "protocol/protocol_append.h"

namespace kiv {
namespace {

// Sets a flat square beside the cube and opens the conoid dialog on it, so a test begins with both
// in place. A test chooses the plane item first, since the pick button is hidden for the others,
// then clicks corners in the drawing and reads the plane back from the edits. After OK it looks
// through the model for the square, which is known by the address of its header line.
class ConoidWindowTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        // A unit square in a plane y = 3, beside the cube: an object of one face.
        Texte* first = test::AppendProtocolLines({"QXZ gelb,1,Projekt", "  T(4,3,0)"});
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
        ASSERT_EQ(model().ObjectCount, 2) << model().ErrorText;
        // Kept for comparing addresses and not read through, so it still serves once the square
        // has been dropped.
        square = model().ObjectListTail->firstLine;
        ASSERT_EQ(model().ObjectListTail->faceCount, 1);
        window->menuItem(CommandId::Conoid)->trigger();
        test::ProcessEventsFor(20);
        dialog = dynamic_cast<ConoidWindow*>(ConoidDialogOfItem(*window, CommandId::Conoid));
        ASSERT_TRUE(dialog && dialog->isVisible());
    }
    // The item counts from 0 in the order findChildren gives the group's buttons; 3 is any plane.
    void ChoosePlane(int item) {
        dialog->findChild<QGroupBox*>(QStringLiteral("Keb"))->findChildren<QRadioButton*>().at(item)->click();
    }
    QString Text(const char* name) const { return dialog->findChild<QLineEdit*>(QLatin1String(name))->text(); }
    // An edit that is no number fails the test but does not stop it.
    Extended Value(const char* name) const {
        Extended v = 0;
        EXPECT_TRUE(TryParseNumber(Text(name).toStdString(), v)) << name;
        return v;
    }
    QCheckBox* Keep() const { return dialog->findChild<QCheckBox*>(QStringLiteral("CHbeiR")); }
    bool SquareThere() const {
        for (const Objektdaten* o = model().ObjectListHead; o; o = o->next)
            if (o->firstLine == square) return true;
        return false;
    }
    // Gives copies of the positions, or an empty list when the square is gone. The walk ends at
    // the object's last point even if a next one is linked.
    std::vector<Vector3> SquareCorners() const {
        std::vector<Vector3> corners;
        for (const Objektdaten* o = model().ObjectListHead; o; o = o->next)
            if (o->firstLine == square)
                for (const PointNode* p = o->firstPoint; p; p = p->next) {
                    corners.push_back(p->position);
                    if (p == o->lastPoint) break;
                }
        return corners;
    }
    // Takes the first three corners, so the list needs at least three. Each click is armed inside
    // the one before and thus meets its own wait; the first is armed before the button starts the
    // pick. The corners are captured by reference, so all three clicks must be done before this
    // returns.
    void PickCorners(const std::vector<Vector3>& corners) {
        WhileWaiting([&] {
            Click(test::PixelOfPoint(corners[0]), Qt::LeftButton);
            WhileWaiting([&] {
                Click(test::PixelOfPoint(corners[1]), Qt::LeftButton);
                WhileWaiting([&] { Click(test::PixelOfPoint(corners[2]), Qt::LeftButton); });
            });
        });
        dialog->planePick()->click();
        test::ProcessEventsFor(40);
    }
    const Texte* square = nullptr;
    ConoidWindow* dialog = nullptr;
};

TEST_F(ConoidWindowTest, ThePlanePickIsOfferedForAnyPlaneOnly) {
    EXPECT_FALSE(dialog->planePick()->isVisible());
    ChoosePlane(3);
    EXPECT_TRUE(dialog->planePick()->isVisible());
    EXPECT_TRUE(dialog->findChild<QCheckBox*>(QStringLiteral("CHpf"))->isVisible());
    // The keep box stays hidden until an object has been picked.
    EXPECT_FALSE(Keep()->isVisible());
    ChoosePlane(0);
    EXPECT_FALSE(dialog->planePick()->isVisible());
    // Going back to a fixed plane writes its normal into the edits again.
    EXPECT_EQ(Text("EDc"), QStringLiteral("1"));
}

TEST_F(ConoidWindowTest, ThreeCornersOfTheSquareGiveItsPlaneAndOkDropsTheSquareUnlessKept) {
    ChoosePlane(3);
    const std::vector<Vector3> corners = SquareCorners();
    ASSERT_EQ(corners.size(), 4u);
    PickCorners(corners);
    const Vector3 normal{Value("EDa"), Value("EDb"), Value("EDc")};
    // A zero normal with d = 0 would pass the loop below for any corners.
    ASSERT_GT(VecLength(normal), 0.5);
    // The fourth corner, which was not clicked, must lie in the plane too. With the normal (0, 1,
    // 0) and d = 3, a corner at y = 3 gives 3. The normal's sign is left open, as (0, -1, 0) with
    // -3 is the same plane.
    for (const Vector3& p : corners)
        EXPECT_NEAR(normal.x * p.x + normal.y * p.y + normal.z * p.z, Value("EDd"), 1e-9);
    EXPECT_NEAR(normal.x, 0, 1e-9);
    EXPECT_NEAR(normal.z, 0, 1e-9);
    ASSERT_TRUE(Keep()->isVisible());
    EXPECT_TRUE(Keep()->isChecked());

    Keep()->setChecked(false);
    dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    test::ProcessEventsFor(20);
    ASSERT_FALSE(dialog->isVisible()) << model().ErrorText;
    EXPECT_FALSE(SquareThere());
    const Objektdaten* conoid = model().ObjectListTail;
    ASSERT_TRUE(conoid && conoid->firstLine->next);
    // Searching backwards from position 0 can match just at the start, so this tests the prefix.
    EXPECT_EQ(conoid->firstLine->line.rfind("KONOID ", 0), 0u);
    // Joined from the edits' own texts, so no rounding comes between them and the DEF. The last
    // comma makes the third value match to its end: 1 is not found in 10.
    const std::string plane = Text("EDa").toStdString() + "," + Text("EDb").toStdString() + "," +
                              Text("EDc").toStdString() + ",";
    EXPECT_NE(conoid->firstLine->next->line.find(plane), std::string::npos) << conoid->firstLine->next->line;
    EXPECT_GT(conoid->faceCount, 0);
}

TEST_F(ConoidWindowTest, AKeptOrForgottenSquareStays) {
    // The second round needs the square that the first has left in the model.
    for (const bool switchedAway : {false, true}) {
        SCOPED_TRACE(switchedAway ? "plane item changed after the pick" : "kept");
        ChoosePlane(3);
        PickCorners(SquareCorners());
        ASSERT_TRUE(Keep()->isVisible());
        if (switchedAway) {
            // Unticked while the box still shows. Changing the plane item then forgets the pick,
            // so the missing tick must not remove the square.
            Keep()->setChecked(false);
            ChoosePlane(2);
            EXPECT_FALSE(Keep()->isVisible());
        }
        dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
        test::ProcessEventsFor(20);
        ASSERT_FALSE(dialog->isVisible()) << model().ErrorText;
        EXPECT_TRUE(SquareThere());
        // Opens the dialog for the next round. The pointer is not fetched again, so the item has
        // to show the same window as before.
        window->menuItem(CommandId::Conoid)->trigger();
        test::ProcessEventsFor(20);
    }
}

}  // namespace
}  // namespace kiv
