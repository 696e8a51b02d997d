// The pop-up item that rounds a polygon corner, run in the main window: the
// radius dialog offers its default, the corner is rounded, and Esc ends the
// picks for further corners.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/preferences.h"
#include "platform/pick_state.h"
#include "ui/dialogs/number_dialog.h"

namespace kiv {
namespace {

using PolygonCornerWindowTest = test::PickWindowTest;

// Sets up a square as the picked object, triggers the pop-up item and checks the rounded outline.
// The command stops first at a modal radius dialog and then at a pick, so a repeating timer,
// started before the trigger, answers whichever is up.
TEST_F(PolygonCornerWindowTest, ThePopupItemRoundsThePointItWasOpenedOn) {
    Texte* first = test::AppendProtocolLines({"QYZ rot,1,Projekt", "  S(1,10,10)"});
    model().ReinterpretPending = 1;
    protocolComposition().NewObjectFirstLine = first;
    RegenerateScene(first);
    Objektdaten* square = model().ObjectListTail;
    ASSERT_EQ(square->pointCount, 4);
    // These two fields stand in for the click that would have opened the pop-up on a corner.
    pick().PickedObject = square;
    pick().PickedPoint = square->firstPoint;
    // Set to a value other than 0 so that the check at the end proves the command resets it.
    prefs().SelectionPreset = 1;

    std::string offered;
    bool escaped = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<NumberDialog*>(QApplication::activeModalWidget())) {
            offered = dialog->edit()->text().toStdString();
            dialog->edit()->setText(QStringLiteral("2"));
            dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
        } else if (window->pickSessions().waiting() && !escaped) {
            // Later ticks may still find a wait, so the flag limits Esc to one.
            escaped = true;
            KeyUp(Qt::Key_Escape);
        }
    });
    answer.start(20);
    window->menuItem(CommandId::FacedObjectPopupRoundPolygonCorner)->trigger();
    test::ProcessEventsFor(100);
    answer.stop();
    EXPECT_EQ(offered, "4.50");
    EXPECT_TRUE(escaped);
    // Rounding one corner brings a net gain of ten points, from 4 to 14. The outline stays closed,
    // so the edges match in number.
    EXPECT_EQ(square->pointCount, 14);
    EXPECT_EQ(square->edgeCount, 14);
    EXPECT_EQ(prefs().SelectionPreset, 0);
    EXPECT_EQ(prefs().PickPolygonCornersOnly, 0);
}

}  // namespace
}  // namespace kiv
