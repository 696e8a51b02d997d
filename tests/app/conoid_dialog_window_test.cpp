// The conoid and connecting-torse dialogs in the shown main window: opened
// from their menu items and confirmed with their defaults, the surface lands
// in the model; the torse's preview answered with no leaves the protocol as
// it was.

#include "app/conoid_dialog_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "core/model_state.h"
#include "dialogs/dialog_frame.h"
#include "display/regenerate.h"
#include "platform/ui.h"
#include "protocol/protocol_append.h"
#include "ui/dialogs/connecting_torse_window.h"
#include "ui/dialogs/form_dialog.h"

namespace kiv {
namespace {

// Drives the two dialogs by their menu items and buttons and then compares the global model and
// protocol with what they held before. Open starts an item and hands back its dialog; the tests
// reach the widgets in it by object name. A pick or a modal question holds up the click that
// starts it, so its answer is armed before that click. Counts and texts to compare are likewise
// taken first.
class ConoidDialogWindowTest : public test::PickWindowTest {
protected:
    FormDialog* Open(CommandId item) {
        QAction* action = window->menuItem(item);
        EXPECT_TRUE(action && action->isEnabled());
        action->trigger();
        test::ProcessEventsFor(20);
        return ConoidDialogOfItem(*window, item);
    }
    // Copies the texts, so a result taken before a click can still be compared once the protocol
    // has changed. Equality covers the number and order of lines too.
    static std::vector<std::string> Protocol() {
        std::vector<std::string> lines;
        for (Texte* t = model().ProtocolHead; t; t = t->next) lines.push_back(t->line);
        return lines;
    }
};

TEST_F(ConoidDialogWindowTest, EachItemWritesItsSurfaceFromTheDefaults) {
    struct Case {
        CommandId item;
        std::string def;
    };
    // The texts must match to the character, with the two leading blanks and those inside ", 1,
    // 0,5", so a changed default or number format fails here.
    const std::vector<Case> cases = {
        {CommandId::Conoid, "  DEF(5,5*cos(t),5*sin(t),30,150,20,0,t,5,-6,6,12,0, 1, 0,5)"},
        {CommandId::ConnectingDevelopable,
         "  DEF(5*cos(t),5*sin(t),6+4*sin(t)*cos(t),0,360,60,3*cos(t),3*sin(t),0,0,360,40,5)"},
    };
    for (const Case& c : cases) {
        FormDialog* dialog = Open(c.item);
        ASSERT_TRUE(dialog && dialog->isVisible()) << c.item;
        // Taken anew for each case, as the surface before stays in the model: 1 for the conoid
        // with just the cube there, 2 for the torse.
        const int objects = model().ObjectCount;
        dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
        test::ProcessEventsFor(20);
        EXPECT_FALSE(dialog->isVisible()) << model().ErrorText;
        ASSERT_EQ(model().ObjectCount, objects + 1) << c.item;
        // A new object is appended at the tail. Its first line is the header, the next one the
        // DEF.
        const Objektdaten* surface = model().ObjectListTail;
        EXPECT_EQ(surface->firstLine->next->line, c.def);
        EXPECT_GT(surface->faceCount, 0);
    }
}

TEST_F(ConoidDialogWindowTest, ThePreviewAnsweredNoLeavesTheProtocolAsItWas) {
    auto* dialog = dynamic_cast<ConnectingTorseWindow*>(Open(CommandId::ConnectingDevelopable));
    ASSERT_TRUE(dialog && dialog->isVisible());
    dialog->previewPause = 0;
    const std::vector<std::string> before = Protocol();
    const QString start = dialog->findChild<QLineEdit*>(QStringLiteral("x4"))->text();
    // Armed before the click on Bvor, because a modal question runs its own event loop and the
    // click returns after it is answered.
    QTimer::singleShot(100, [] {
        if (QWidget* question = QApplication::activeModalWidget()) question->close();  // not yes
    });
    dialog->findChild<QPushButton*>(QStringLiteral("Bvor"))->click();
    test::ProcessEventsFor(20);
    EXPECT_EQ(Protocol(), before);
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("x4"))->text(), start);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ConoidDialogWindowTest, ASingleSegmentIsRefusedAsTheTorseCurveWhenPicked) {
    // One segment, moved: the capture would take it as an object of its own.
    Texte* first = test::AppendProtocolLines({"KURVE rot,1,Projekt", "  DEF(2+t,0,0,0,1,1)", "  T(0,0,1)"});
    // Set before the regeneration that turns the new lines into an object; the count of 2 below is
    // the cube and the segment.
    protocolComposition().NewObjectFirstLine = first;
    RegenerateScene(first);
    ASSERT_EQ(model().ObjectCount, 2) << model().ErrorText;
    FormDialog* dialog = Open(CommandId::ConnectingDevelopable);
    ASSERT_TRUE(dialog && dialog->isVisible());
    WhileWaiting([&] {
        // The middle of the segment: t from 0 to 1 in one step runs from x = 2 to x = 3, and T
        // lifts it to z = 1.
        Click(test::PixelOfPoint({2.5, 0, 1}), Qt::LeftButton);
        QTimer::singleShot(50, [] {
            if (QWidget* note = QApplication::activeModalWidget()) note->close();
        });
    });
    dialog->findChild<QPushButton*>(QStringLiteral("LP1"))->click();
    test::ProcessEventsFor(60);
    // Nothing was taken in either form: a curve object would be named in the label, a formula
    // curve would fill the edits. The six edits hold the first curve's formulas, then its start,
    // end and steps, and do not fall back to the defaults.
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("LLeit1"))->text().isEmpty());
    for (const char* name : {"x1", "y1", "z1", "x2", "y2", "z2"})
        EXPECT_TRUE(dialog->findChild<QLineEdit*>(QLatin1String(name))->text().isEmpty()) << name;
    EXPECT_FALSE(dialog->findChild<QCheckBox*>(QStringLiteral("CHbei1"))->isVisible());
    // The refused segment is neither removed nor stored a second time.
    EXPECT_EQ(model().ObjectCount, 2);
    EXPECT_TRUE(ui().messageVisible());
    EXPECT_EQ(dialog->focusWidget(), dialog->findChild<QWidget*>(QStringLiteral("Bvor")));  // the preview is next
}

TEST_F(ConoidDialogWindowTest, StripsThatCannotBeBuiltAreUntickedAndTheSurfaceWithoutThemIsWritten) {
    FormDialog* dialog = Open(CommandId::ConnectingDevelopable);
    ASSERT_TRUE(dialog && dialog->isVisible());
    // Both circles run round twice: the rulings' ends go over each stretch again.
    const char* texts[][2] = {{"x2", "0"},        {"y2", "720"},      {"z2", "120"}, {"x3", "3*cos(t)"},
                              {"y3", "3*sin(t)"}, {"z3", "0"},        {"x4", "0"},   {"y4", "720"},
                              {"z4", "120"}};
    for (const auto& [name, text] : texts)
        dialog->findChild<QLineEdit*>(QLatin1String(name))->setText(QString::fromLatin1(text));
    auto* strips = dialog->findChild<QCheckBox*>(QStringLiteral("Chabw"));
    strips->setChecked(true);
    const int objects = model().ObjectCount;
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("BOK"));
    // The first OK fails on the strips: the dialog stays open, takes the tick away and writes
    // nothing.
    ok->click();
    test::ProcessEventsFor(20);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(strips->isChecked());
    EXPECT_EQ(model().ObjectCount, objects);
    // The same input again, now without strips. The count below is still measured from before the
    // first OK, so a remnant of the failed try would show.
    ok->click();
    test::ProcessEventsFor(20);
    EXPECT_FALSE(dialog->isVisible()) << model().ErrorText;
    EXPECT_EQ(model().ObjectCount, objects + 1);
}

}  // namespace
}  // namespace kiv
