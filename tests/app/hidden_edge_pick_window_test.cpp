// Picking without hidden edges: where a hidden edge or corner and a visible one
// share the pixel of the click, the visible one is taken, also when the hidden
// one comes first in the model.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/corner_edge_commands.h"
#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "commands/info_values.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/model_state.h"
#include "display/view_culling.h"
#include "display/view_state.h"
#include "protocol/protocol_append.h"
#include "support/boolean_cases.h"
#include "ui/dialogs/corner_edge_window.h"

namespace kiv {
namespace {

bool Same(const Vector3& p, const Vector3& q) { return VecLength(p - q) < 1e-9L; }

bool HasPoint(const Objektdaten* object, const Vector3& p) {
    for (const PointNode* point : Walk(object->firstPoint, object->lastPoint))
        if (Same(point->position, p)) return true;
    return false;
}

// The corner of the object farthest from the viewer, or the nearest one.
Vector3 CornerByDepth(const Objektdaten* object, bool nearest) {
    Vector3 best = object->firstPoint->position;
    for (const PointNode* point : Walk(object->firstPoint, object->lastPoint)) {
        const Extended d = PointDepth(point->position), b = PointDepth(best);
        if (nearest ? d > b : d < b) best = point->position;
    }
    return best;
}

bool EndsAt(const EdgeNode* edge, const Vector3& p) {
    return Same(edge->startPoint->position, p) || Same(edge->endPoint->position, p);
}

struct Crossing {
    const EdgeNode* hidden = nullptr;
    const EdgeNode* visible = nullptr;
    Vector3 onVisible;  // the space point of the visible edge drawn at the crossing
};

// An edge at the farthest corner of a cube (hidden behind it) listed before an
// edge at the nearest corner (in front) whose image it crosses well inside both.
std::optional<Crossing> HiddenBeforeVisibleCrossing(const Objektdaten* cube) {
    const Vector3 back = CornerByDepth(cube, false), front = CornerByDepth(cube, true);
    bool hiddenSeen = false;
    std::vector<const EdgeNode*> hidden;
    for (const EdgeNode* edge : Walk(cube->firstEdge, cube->lastEdge)) {
        if (EndsAt(edge, back)) {
            hidden.push_back(edge);
            hiddenSeen = true;
        }
        if (!hiddenSeen || !EndsAt(edge, front)) continue;
        for (const EdgeNode* h : hidden) {
            Extended s = 0, t = 0;
            int32_t parallel = 1;
            Line2LineParameters(h->startPoint->projected, h->endPoint->projected, edge->startPoint->projected,
                                edge->endPoint->projected, s, t, parallel);
            if (parallel != 0 || s < 0.2L || s > 0.8L || t < 0.2L || t > 0.8L) continue;
            const Vector3& a = edge->startPoint->position;
            return Crossing{h, edge, a + t * (edge->endPoint->position - a)};
        }
    }
    return std::nullopt;
}

class HiddenEdgePickTest : public test::PickWindowTest {
protected:
    void WithoutHiddenEdges() {
        window->menuItem(CommandId::WithoutHiddenEdges)->trigger();
        test::ProcessEventsFor(30);
        ASSERT_EQ(view().HiddenLineMode, 3);
    }
    // Opens the corner and edge window in the mode of the item, fills the
    // shown distances and answers the pick that OK starts with a click.
    void RunWithClick(CommandId item, const std::vector<const char*>& fields, QPoint click) {
        window->updateMenuState();
        window->menuItem(item)->trigger();
        test::ProcessEventsFor(30);
        CornerEdgeWindow* dialog = CornerEdgeWindowOf(*window);
        ASSERT_TRUE(dialog && dialog->isVisible());
        for (const char* name : fields)
            dialog->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QStringLiteral("0.3"));
        WhileWaiting([this, click] { Click(click, Qt::LeftButton); });
        dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
        test::ProcessEventsFor(200);
    }
};

// The chamfer takes the front edge whose image the hidden back edge crosses.
TEST_F(HiddenEdgePickTest, HiddenEdgeLosesToVisibleOne) {
    WithoutHiddenEdges();
    const Objektdaten* cube = model().ObjectListHead;
    const std::optional<Crossing> crossing = HiddenBeforeVisibleCrossing(cube);
    ASSERT_TRUE(crossing.has_value());
    const Vector3 visibleEnds[] = {crossing->visible->startPoint->position, crossing->visible->endPoint->position};
    const Vector3 hiddenEnds[] = {crossing->hidden->startPoint->position, crossing->hidden->endPoint->position};

    RunWithClick(CommandId::ChamferEdge, {"ab1", "ab2"}, test::PixelOfPoint(crossing->onVisible));
    ASSERT_EQ(model().ObjectCount, 1) << model().ErrorText;
    const Objektdaten* result = model().ObjectListTail;
    EXPECT_EQ(test::CountsOf(*result).faces, 7);
    for (const Vector3& p : visibleEnds) EXPECT_FALSE(HasPoint(result, p)) << "the visible edge is kept";
    for (const Vector3& p : hiddenEnds) EXPECT_TRUE(HasPoint(result, p)) << "the hidden edge is chamfered";
}

// A second cube in front of the first shows its nearest corner where the first
// cube's hidden corner lies in the drawing: measuring there gives the front one.
TEST_F(HiddenEdgePickTest, HiddenCornerLosesToVisibleOne) {
    const Vector3 hidden = CornerByDepth(model().ObjectListHead, false);
    const Vector3 front = hidden + 3 * (-1 * view().ViewDirection);
    // The second cube is the first one moved so that its nearest corner is there.
    const Vector3 shift = front - CornerByDepth(model().ObjectListHead, true);
    char move[120];
    std::snprintf(move, sizeof move, "  T(%.12f,%.12f,%.12f)", static_cast<double>(shift.x),
                  static_cast<double>(shift.y), static_cast<double>(shift.z));
    test::AppendProtocolLines({"EW blau,1,Projekt", move});
    model().ReinterpretPending = 1;
    RegenerateScene(nullptr);
    ASSERT_EQ(model().ObjectCount, 2) << model().ErrorText;
    WithoutHiddenEdges();
    const Vector3 shown = CornerByDepth(model().ObjectListTail, true);
    ASSERT_LT(VecLength(shown - front), 1e-9L);
    const QPoint at = test::PixelOfPoint(hidden);
    ASSERT_LE((test::PixelOfPoint(front) - at).manhattanLength(), 1);

    uint8_t kind = InfoNone;
    Vector3 measured;
    WhileWaiting([&, at] {
        Click(at, Qt::LeftButton);
        WhileWaiting([&] {
            kind = InfoValueKind();
            measured = {InfoValues()[0], InfoValues()[1], InfoValues()[2]};
            KeyUp(Qt::Key_Escape);
        });
    });
    window->updateMenuState();
    window->menuItem(CommandId::MeasurePoint)->trigger();
    test::ProcessEventsFor(60);
    EXPECT_EQ(kind, InfoPoint);
    EXPECT_LT(VecLength(measured - shown), 1e-9L);
}

}  // namespace
}  // namespace kiv
