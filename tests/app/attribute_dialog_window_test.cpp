// The segment length dialog opened from its item on a segment chosen by its
// pop-up: it shows the length at once, and OK writes the segment at the new
// length, keeping the end A. The edge characteristic item asks how edges are
// chosen, then toggles a picked edge.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>

#include "app/attribute_dialog_commands.h"
#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "core/number_format.h"
#include "core/text_case.h"
#include "dialogs/ui/segment_length_window.h"
#include "platform/pick_state.h"

namespace kiv {
namespace {

class AttributeDialogWindowTest : public test::PickWindowTest {};

TEST_F(AttributeDialogWindowTest, TheLengthItemChangesThePoppedUpSegment) {
    Texte* first = test::AppendProtocolLines({"STRECKE blau,2,Projekt", "  DEF(0,3,4,0,9,4)"});
    model().ReinterpretPending = 1;
    protocolComposition().NewObjectFirstLine = first;
    RegenerateScene(first);
    const int32_t objects = model().ObjectCount;
    pick().PickedObject = model().ObjectListTail;
    prefs().SelectionPreset = 1;
    window->updateMenuState();
    QAction* item = window->menuItem(QStringLiteral("Streckenlnge1"));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    test::ProcessEventsFor(20);
    SegmentLengthWindow* dialog = SegmentLengthWindowOf(*window);
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(dialog->field(0)->text().trimmed().toStdString(), "6.0");
    EXPECT_TRUE(dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->isEnabled());

    dialog->field(0)->setText(QStringLiteral("4"));
    dialog->confirm();
    test::ProcessEventsFor(20);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(model().ObjectCount, objects);  // the old segment went
    const Objektdaten* segment = model().ObjectListTail;
    EXPECT_EQ(Trim(segment->firstLine->line), "STRECKE blau,2,Projekt");
    // A, the segment's last point, stays; the new end lies 4 towards B.
    EXPECT_TRUE(PointsEqual(segment->firstPoint->position, {0, 9, 4}));
    EXPECT_TRUE(PointsEqual(segment->lastPoint->position, {0, 5, 4}));
}

// Enter released on cancel confirms the first item; a click on the segment
// makes its edge auxiliary; Esc ends the picks.
TEST_F(AttributeDialogWindowTest, TheEdgeCharacteristicItemTogglesAPickedEdge) {
    Texte* first = test::AppendProtocolLines({"STRECKE blau,1,Projekt", "  DEF(3,3,3,5,3,3)"});
    model().ReinterpretPending = 1;
    protocolComposition().NewObjectFirstLine = first;
    RegenerateScene(first);
    Objektdaten* segment = model().ObjectListTail;
    window->updateMenuState();
    QAction* item = window->menuItem(QStringLiteral("Kantenmerkmal1"));
    ASSERT_TRUE(item && item->isEnabled());

    bool okWasDefault = true;
    int items = 0;
    WhileWaiting([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QStringLiteral("TFEL")) return;
        okWasDefault = dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->isDefault();
        items = static_cast<int>(dialog->findChildren<QRadioButton*>().size());
        auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("Babbr"));
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent enter(type, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(cancel, &enter);
        }
        WhileWaiting([&] {
            Click(test::PixelOfPoint({4, 3, 3}), Qt::LeftButton);
            WhileWaiting([&] { KeyUp(Qt::Key_Escape); });
        });
    });
    item->trigger();
    test::ProcessEventsFor(60);
    EXPECT_FALSE(okWasDefault);
    EXPECT_EQ(items, 2);
    ASSERT_EQ(model().ObjectListTail, segment);
    EXPECT_EQ(segment->firstEdge->kind, EdgeAuxiliary);
}

}  // namespace
}  // namespace kiv
