// The translation dialog in the shown main window: a typed vector moves the
// last object, copies add objects, undo gives back the protocol exactly, and
// a segment picked in the drawing gives the vector or a length.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "app/transform_dialog_commands.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "core/number_format.h"
#include "display/undo_history.h"
#include "ui/dialogs/transform_dialog.h"

namespace kiv {
namespace {

// Returns copies of the lines, so a saved state stays unchanged when later edits and undo steps
// alter the protocol.
std::vector<std::string> Protocol() {
    std::vector<std::string> lines;
    for (const Texte* t = model().ProtocolHead; t; t = t->next) lines.push_back(t->line);
    return lines;
}

class TranslationDialogWindowTest : public test::PickWindowTest {
protected:
    // The snapshot records the untouched cube as the first undo state. Without it the second
    // Undo() of the first test would have no starting state to return to.
    void SetUp() override {
        PickWindowTest::SetUp();
        SaveUndoSnapshot();
        window->updateMenuState();
    }
    // Clicks the first button of the object group each time, so the choice of objects does not
    // depend on how the dialog was left before. Returns null when the dialog did not appear, and
    // callers assert that.
    TransformDialog* Open() {
        window->menuItem(CommandId::Translate)->trigger();
        test::ProcessEventsFor(20);
        TransformDialog* dialog = TransformDialogOfItem(*window, CommandId::Translate);
        if (!dialog || !dialog->isVisible()) return nullptr;
        dialog->findChild<QGroupBox*>(QStringLiteral("RGOBJ"))->findChildren<QRadioButton*>().at(0)->click();
        test::ProcessEventsFor(20);
        return dialog;
    }
    static void Type(TransformDialog* dialog, const char* name, const char* text) {
        auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    static void TypeVector(TransformDialog* dialog, const char* x, const char* y, const char* z) {
        Type(dialog, "tx", x);
        Type(dialog, "ty", y);
        Type(dialog, "tz", z);
    }
};

TEST_F(TranslationDialogWindowTest, VectorMovesTheCubeCopiesAddObjectsUndoRestores) {
    const std::vector<std::string> before = Protocol();
    const Objektdaten* cube = model().ObjectListHead;
    // The bounds are copied as numbers before the move, and the cube is fetched from the list
    // again afterwards, because the old pointer may not outlive the regenerated scene.
    const double xMin = cube->xMin, zMax = cube->zMax;

    TransformDialog* dialog = Open();
    ASSERT_TRUE(dialog);
    TypeVector(dialog, "2", "0", "-1.5");
    dialog->confirm();
    test::ProcessEventsFor(20);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(model().ObjectCount, 1);
    cube = model().ObjectListHead;
    EXPECT_DOUBLE_EQ(cube->xMin, xMin + 2);
    EXPECT_DOUBLE_EQ(cube->zMax, zMax - 1.5);
    const std::vector<std::string> moved = Protocol();
    // A move adds a single T line behind the object and leaves its defining lines alone.
    EXPECT_EQ(moved.size(), before.size() + 1);
    EXPECT_EQ(moved.back(), "  T(2,0,-1.5)");

    dialog = Open();
    ASSERT_TRUE(dialog);
    TypeVector(dialog, "0", "3", "0");
    dialog->findChild<QCheckBox*>(QStringLiteral("Kop"))->setChecked(true);  // the copy box
    // The number counts the copies and not the total: the moved cube plus 2 copies gives the 3
    // objects expected below.
    Type(dialog, "UDpos", "2");
    dialog->confirm();
    test::ProcessEventsFor(20);
    EXPECT_EQ(model().ObjectCount, 3);

    // One undo step takes back both copies together, which leaves the protocol with the first T
    // line. The second step removes that line too.
    Undo();
    test::ProcessEventsFor(20);
    EXPECT_EQ(Protocol(), moved);
    Undo();
    test::ProcessEventsFor(20);
    EXPECT_EQ(Protocol(), before);
    EXPECT_EQ(model().ObjectCount, 1);
}

TEST_F(TranslationDialogWindowTest, PickedSegmentGivesTheVectorOrALengthAndEscKeepsTheEdits) {
    const std::vector<Vector3> corners = test::ClearCubeCorners();
    ASSERT_GE(corners.size(), 2u);
    const Vector3 a = corners[0], b = corners[1];
    TransformDialog* dialog = Open();
    ASSERT_TRUE(dialog);
    TypeVector(dialog, "7", "8", "9");
    const auto texts = [dialog] {
        std::vector<std::string> t;
        for (const char* name : {"tx", "ty", "tz"})
            t.push_back(dialog->findChild<QLineEdit*>(QString::fromLatin1(name))->text().toStdString());
        return t;
    };

    // Queued before the label is clicked, because that click starts the pick and the key has to
    // arrive while it waits. The cancelled pick must leave 7, 8 and 9 in the edits.
    WhileWaiting([&] { KeyUp(Qt::Key_Escape); });
    dialog->pickLabel()->click();
    test::ProcessEventsFor(40);
    EXPECT_EQ(texts(), (std::vector<std::string>{"7", "8", "9"}));

    WhileWaiting([&] {
        Click(test::PixelOfPoint(a), Qt::LeftButton);
        // The second click is queued from inside the first one, so each wait gets its own corner:
        // a first, then b.
        WhileWaiting([&] { Click(test::PixelOfPoint(b), Qt::LeftButton); });
    });
    dialog->pickLabel()->click();
    test::ProcessEventsFor(40);
    // The vector runs from the first corner picked to the second, so the order of the clicks sets
    // the signs: x from 1 to 3 gives 2, the other way round -2. The expected texts use the
    // program's own formatter, so they match its rounding.
    EXPECT_EQ(texts(), (std::vector<std::string>{FormatNumber(NumberDecimals, b.x - a.x),
                                                 FormatNumber(NumberDecimals, b.y - a.y),
                                                 FormatNumber(NumberDecimals, b.z - a.z)}));
    EXPECT_TRUE(dialog->isVisible());

    // A double click appends a picked length to the edit's text.
    auto* z = dialog->findChild<QLineEdit*>(QStringLiteral("tz"));
    // Read after the vector pick, so the edit already holds b.z - a.z and not the typed 9.
    const std::string zBefore = z->text().toStdString();
    WhileWaiting([&] {
        Click(test::PixelOfPoint(a), Qt::LeftButton);
        WhileWaiting([&] { Click(test::PixelOfPoint(b), Qt::LeftButton); });
    });
    QTest::mouseDClick(z, Qt::LeftButton);
    test::ProcessEventsFor(40);
    // The old text stays, followed by a space and the distance between the corners: a difference
    // of (3,4,0) would append 5.
    EXPECT_EQ(z->text().toStdString(), zBefore + " " + FormatNumber(NumberDecimals, VecLength(b - a)));
}

}  // namespace
}  // namespace kiv
