// The polygon and spline dialog in the shown main window: opened from its
// item, a typed list becomes a polygon and its spline (a near point dropped
// from the list) with the window still open; a drawn polygon lands on the
// plane; a faulty line makes nothing and takes the caret.

#include "app/spline_dialog_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "core/preferences.h"
#include "dialogs/point_list_lines.h"
#include "dialogs/spline_dialog_description.h"
#include "platform/ui.h"
#include "ui/dialogs/spline_dialog.h"

namespace kiv {
namespace {

// Feeds the point-list form by typing or by drawing in the main window, then reads back both the
// objects made and the list as the form rewrote it. The four points here are the expected corners
// of the typed polygon and the points its spline must pass through. A confirmed list adds objects
// behind the cube already in the model and leaves the form open, so one form can be checked before
// and after. Drawing needs its mouse and key events while the form's own button click is still
// being handled, so a timer supplies them.
const std::vector<Vector3> Bent{{0, 0, 0}, {4, 0, 1}, {5, 3, -1}, {1, 5, 2}};

class SplineDialogWindowTest : public test::PickWindowTest {
protected:
    // Failures here do not stop the test, so the result may be null and callers assert it first.
    SplineDialog* Open() {
        QAction* action = window->menuItem(CommandId::PolygonSpline);
        EXPECT_TRUE(action->isEnabled());
        action->trigger();
        test::ProcessEventsFor(20);
        SplineDialog* dialog = SplineDialogOf(*window);
        EXPECT_TRUE(dialog && dialog->isVisible());
        return dialog;
    }
    // The class counts as well as the name: a child with the right name but another class gives
    // null.
    template <class W> static W* Child(SplineDialog* dialog, const char* name) {
        return dialog->findChild<W*>(QString::fromLatin1(name));
    }
    // Return follows the last line too, so the memo ends with an empty line that the form has to
    // cope with.
    static void TypeLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
        memo->setFocus();
        for (const std::string& line : lines) {
            QTest::keyClicks(memo, QString::fromStdString(line));
            QTest::keyClick(memo, Qt::Key_Return);
        }
    }
    // Hides the inherited Click that takes a pixel, which is why the drawing test names the base
    // class. Qt ignores click() on a disabled button.
    static void Click(QAbstractButton* button) {
        button->click();
        test::ProcessEventsFor(20);
    }
    static std::vector<Vector3> PointsOf(const Objektdaten* object) {
        std::vector<Vector3> points;
        for (const PointNode* p : Walk(object->firstPoint, object->lastPoint)) points.push_back(p->position);
        return points;
    }
};

TEST_F(SplineDialogWindowTest, ATypedClosedListBecomesAPolygonAndItsSpline) {
    SplineDialog* dialog = Open();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(Child<QPushButton>(dialog, "Babbr")->text().toStdString(),
              SplineTexts().close.in(prefs().CurrentLanguage));
    EXPECT_TRUE(Child<QRadioButton>(dialog, "KEb0")->isChecked());
    EXPECT_FALSE(Child<QLineEdit>(dialog, "z2")->isVisible());
    Click(Child<QRadioButton>(dialog, "KEb4"));
    EXPECT_FALSE(Child<QLineEdit>(dialog, "EDd")->isEnabled());
    // Coordinates may be expressions: 2*2 gives the 4 of the second corner. The fifth point lies
    // only 0.01 from the fourth, near enough to be dropped.
    TypeLines(dialog->pointList(), {"P1(0, 0, 0)", "P2(2*2, 0, 1)", "P3(5, 3, -1)", "P4(1, 5, 2)", "P5(1, 5.01, 2)"});
    Click(Child<QCheckBox>(dialog, "Chgeschl"));
    Click(Child<QCheckBox>(dialog, "CHglaett"));
    EXPECT_TRUE(Child<QLineEdit>(dialog, "z2")->isVisible());
    // The proposed number of parts comes from 40 div 4 + 1 = 11.
    EXPECT_EQ(Child<QLineEdit>(dialog, "z2")->text(), QStringLiteral("11"));  // about forty points

    Click(Child<QPushButton>(dialog, "BOK"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(ui().messageVisible());
    ASSERT_EQ(model().ObjectCount, 3);  // the cube, the polygon, the spline
    // New objects are appended in the order they are made, so the polygon follows the cube and the
    // spline is last.
    const Objektdaten* polygon = model().ObjectListHead->next;
    const Objektdaten* curve = model().ObjectListTail;
    // Fatal, because the loop below indexes the corners. A closed polygon has as many edges as
    // corners, hence 4 for both.
    ASSERT_EQ(polygon->pointCount, 4);
    EXPECT_EQ(polygon->edgeCount, 4);
    const std::vector<Vector3> corners = PointsOf(polygon);
    for (size_t i = 0; i < Bent.size(); ++i) EXPECT_TRUE(PointsEqual(corners[i], Bent[i])) << i;
    // The closed spline: 11 parts per edge, its first point again at the end left out.
    ASSERT_EQ(curve->pointCount, 44);
    EXPECT_EQ(curve->edgeCount, 44);
    const std::vector<Vector3> samples = PointsOf(curve);
    // With 11 parts per edge the corners sit at samples 0, 11, 22 and 33; sample 44 would be the
    // first corner again.
    for (size_t i = 0; i < Bent.size(); ++i) EXPECT_LT(PointDistance(samples[i * 11], Bent[i]), 1e-6L) << i;
    // The near fifth point dropped; the list rewritten without a copy of the first line.
    const std::vector<std::string> lines = dialog->pointListLines();
    ASSERT_EQ(lines.size(), 4u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(lines.back().rfind("P4(", 0), 0u);
    EXPECT_TRUE(PointsEqual(PointOfEntry(lines.back()), Bent.back()));
}

TEST_F(SplineDialogWindowTest, AFaultyLineMakesNothingAndTakesTheCaret) {
    SplineDialog* dialog = Open();
    ASSERT_TRUE(dialog);
    Click(Child<QRadioButton>(dialog, "KEb4"));
    // The second line has two coordinates where this choice expects three.
    TypeLines(dialog->pointList(), {"P1(0, 0, 0)", "P2(1, 2)", "P3(5, 3, -1)"});
    Click(Child<QPushButton>(dialog, "BOK"));
    EXPECT_TRUE(ui().messageVisible());
    // Only the cube remains: the correct lines around the faulty one make no object either.
    EXPECT_EQ(model().ObjectCount, 1);
    // Blocks are counted from zero, so 1 is the second line, the faulty one.
    EXPECT_EQ(dialog->pointList()->textCursor().blockNumber(), 1);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(SplineDialogWindowTest, APolygonDrawnInTheZxChoiceLandsOnItsPlane) {
    SplineDialog* dialog = Open();
    ASSERT_TRUE(dialog);
    Click(Child<QRadioButton>(dialog, "KEb2"));
    // This choice leaves y to the separate field, so each drawn corner must come back with y = 1.
    Child<QLineEdit>(dialog, "EDd")->setText(QStringLiteral("1"));
    // Each event once the drawing waits for it: three corners, then Enter.
    const std::vector<std::function<void()>> events = {
        [this] { PickWindowTest::Click({40, 40}, Qt::LeftButton); },
        [this] { PickWindowTest::Click({140, 50}, Qt::LeftButton); },
        [this] { PickWindowTest::Click({90, 140}, Qt::LeftButton); },
        [this] { KeyUp(Qt::Key_Return); }};
    size_t next = 0;
    QTimer feed;
    QObject::connect(&feed, &QTimer::timeout, [&] {
        // Sends one event per tick, and only while a pick is waiting. The index moves on before
        // the event runs, so a tick during its handling takes the next one and does not repeat it.
        if (next < events.size() && window->pickSessions().waiting()) events[next++]();
    });
    // Started before the button is clicked, since the drawing waits for these events inside that
    // click.
    feed.start(5);
    Click(Child<QPushButton>(dialog, "Label1"));
    test::ProcessEventsFor(30);
    feed.stop();
    // Confirms that the drawing took all the events, the closing Enter included.
    EXPECT_EQ(next, events.size());
    // Trimming comes first so that empty lines do not count as points.
    const std::vector<std::string> lines = TrimPointListLines(dialog->pointListLines());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].rfind("P3(", 0), 0u);
    for (const std::string& line : lines) EXPECT_NEAR(static_cast<double>(PointOfEntry(line).y), 1.0, 1e-9) << line;
    EXPECT_EQ(Child<QLineEdit>(dialog, "z2")->text(), QStringLiteral("21"));  // 40 div 2 + 1
}

}  // namespace
}  // namespace kiv
