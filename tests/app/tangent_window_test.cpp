// The tangent item of the main window picks a curve point and appends the
// tangent segment and its point marker.

#include <gtest/gtest.h>

#include <QAction>
#include <functional>
#include <string>
#include <vector>

#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/preferences.h"
#include "platform/pick_state.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

// The test hands input to WhileWaiting before it triggers the menu item. The trigger then runs the
// pick, and the queued click and key answer it.
class TangentWindowTest : public test::PickWindowTest {};

// A vertex of the circle that no other drawn vertex crowds.
bool ClearVertex(const Objektdaten* circle, Vector3& vertex) {
    // The walk stops at lastPoint, not at a null next, so it stays within this object's own
    // points. An object without a firstPoint yields false.
    for (const PointNode* p = circle->firstPoint; p; p = p == circle->lastPoint ? nullptr : p->next) {
        const QPoint at = test::PixelOfPoint(p->position);
        int near = 0;
        for (const Objektdaten* o = model().ObjectListHead; o; o = o->next)
            for (const PointNode* q = o->firstPoint; q; q = q == o->lastPoint ? nullptr : q->next)
                if ((test::PixelOfPoint(q->position) - at).manhattanLength() < 12) ++near;
        // The count includes p itself, because the circle is in the object list too, so 1 means
        // that no second vertex lies within 12 pixels (|dx| + |dy|).
        if (near == 1 && at.x() > 20 && at.y() > 20) {
            vertex = p->position;
            return true;
        }
    }
    return false;
}

TEST_F(TangentWindowTest, TheTangentItemAppendsSegmentAndMarker) {
    prefs().CurrentLanguage = 0;
    Texte* first = test::AppendProtocolLines({"POLY12 rot,1,Projekt", "  S(0.6,0.6,1)", "  T(0.5,0.5,1.5)"});
    model().ReinterpretPending = 1;
    protocolComposition().NewObjectFirstLine = first;
    RegenerateScene(first);
    ASSERT_EQ(model().ObjectCount, 2) << model().ErrorText;
    Vector3 vertex;
    ASSERT_TRUE(ClearVertex(model().ObjectListTail, vertex));
    const int32_t before = model().ProtocolLineCount;
    // Escape is queued only once the click has been sent, so it answers a later wait and not the
    // point pick.
    WhileWaiting([this, vertex] {
        Click(test::PixelOfPoint(vertex), Qt::LeftButton);
        WhileWaiting([this] { KeyUp(Qt::Key_Escape); });
    });
    window->updateMenuState();
    QAction* item = window->menuItem(CommandId::TangentAtPoint);
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    test::ProcessEventsFor(60);
    EXPECT_EQ(model().ProtocolLineCount, before + 5);
    EXPECT_EQ(model().ProtocolTail->line.rfind("  T(", 0), 0u);
    EXPECT_EQ(pick().PickActive, 0);
}

}  // namespace
}  // namespace kiv
