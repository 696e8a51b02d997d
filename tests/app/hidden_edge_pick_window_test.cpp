// Picking without hidden edges: where a hidden edge or corner and a visible one
// share the pixel of the click, the visible one is taken, also when the hidden
// one comes first in the model.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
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
#include "display/view_pixels.h"
#include "display/view_state.h"
#include "picking/pickers.h"
#include "platform/pick_state.h"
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
        WhenPickWaits([this, click] { Click(click, Qt::LeftButton); });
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

// ----- every view: hidden and seen elements at one place

Vector3 Middle(const Objektdaten* object) {
    Vector3 sum;
    int n = 0;
    for (const PointNode* p : Walk(object->firstPoint, object->lastPoint)) {
        sum = sum + p->position;
        ++n;
    }
    return (1.0L / n) * sum;
}

Vector3 Middle(const FaceNode* face) {
    Vector3 sum;
    int n = 0;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        sum = sum + use->edge->startPoint->position + use->edge->endPoint->position;
        n += 2;
    }
    return (1.0L / n) * sum;
}

// The outside of a face of the convex cube is turned towards the eye.
bool FacesViewer(const FaceNode* face, const Vector3& centre) {
    const ViewState& v = view();
    const Vector3 m = Middle(face);
    const Vector3 towardsEye = v.ProjectionType == ProjectionCentral ? v.ProjectionCentre - m : -1 * v.ViewDirection;
    return VecDot(m - centre, towardsEye) > 1e-9L;
}

// An element of a convex solid is seen when a face at it faces the viewer.
bool SeenEdge(const EdgeNode* edge, const Vector3& centre) {
    return FacesViewer(edge->face1, centre) || FacesViewer(edge->face2, centre);
}

bool SeenCorner(const Objektdaten* cube, const PointNode* corner, const Vector3& centre) {
    for (const EdgeNode* edge : Walk(cube->firstEdge, cube->lastEdge))
        if ((edge->startPoint == corner || edge->endPoint == corner) && SeenEdge(edge, centre)) return true;
    return false;
}

Vector2 Along(const Vector2& a, const Vector2& b, Extended t) { return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; }

// Where the images of two edges cross inside both, or the middle of
// their common part when they lie on one line.
std::optional<Vector2> SharedImagePoint(const EdgeNode* e, const EdgeNode* f) {
    const Vector2 a = e->startPoint->projected, b = e->endPoint->projected;
    const Vector2 c = f->startPoint->projected, d = f->endPoint->projected;
    const Extended dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    if (length2 < 1e-6L || (d.x - c.x) * (d.x - c.x) + (d.y - c.y) * (d.y - c.y) < 1e-6L) return std::nullopt;
    Extended s = 0, t = 0;
    int32_t parallel = 1;
    Line2LineParameters(a, b, c, d, s, t, parallel);
    if (parallel == 0) {
        if (s < 0.1L || s > 0.9L || t < 0.1L || t > 0.9L) return std::nullopt;
        return Along(a, b, s);
    }
    auto offLine = [&](const Vector2& p) { return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) > 1e-9L * length2; };
    if (offLine(c) || offLine(d)) return std::nullopt;
    const Extended u = ((c.x - a.x) * dx + (c.y - a.y) * dy) / length2;
    const Extended w = ((d.x - a.x) * dx + (d.y - a.y) * dy) / length2;
    const Extended low = std::max<Extended>(0, std::min(u, w)), high = std::min<Extended>(1, std::max(u, w));
    if (high - low < 0.4L) return std::nullopt;
    return Along(a, b, (low + high) / 2);
}

QPoint PixelOfImage(const Vector2& image) {
    int32_t x = 0, y = 0;
    ImagePointToPixel(image, x, y);
    return {x, y};
}

struct EdgesAtOnePlace {
    const EdgeNode* hidden = nullptr;
    const EdgeNode* seen = nullptr;
    QPoint at;
};

// A hidden edge and a seen one drawn through one pixel, the hidden one first
// in the model where the view has such a pair.
std::optional<EdgesAtOnePlace> HiddenAndSeenEdges(const Objektdaten* cube) {
    const Vector3 centre = Middle(cube);
    std::optional<EdgesAtOnePlace> found;
    for (const EdgeNode* e : Walk(cube->firstEdge, cube->lastEdge))
        for (const EdgeNode* f = e->next; f && f != cube->lastEdge->next; f = f->next) {
            if (SeenEdge(e, centre) == SeenEdge(f, centre)) continue;
            const std::optional<Vector2> at = SharedImagePoint(e, f);
            if (!at) continue;
            const bool hiddenFirst = !SeenEdge(e, centre);
            found = hiddenFirst ? EdgesAtOnePlace{e, f, PixelOfImage(*at)} : EdgesAtOnePlace{f, e, PixelOfImage(*at)};
            if (hiddenFirst) return found;
        }
    return found;
}

struct CornersAtOnePlace {
    const PointNode* hidden = nullptr;
    const PointNode* seen = nullptr;
};

std::optional<CornersAtOnePlace> HiddenAndSeenCorners(const Objektdaten* cube) {
    const Vector3 centre = Middle(cube);
    for (const PointNode* p : Walk(cube->firstPoint, cube->lastPoint))
        for (const PointNode* q = p->next; q && q != cube->lastPoint->next; q = q->next)
            if (test::PixelOfPoint(p->position) == test::PixelOfPoint(q->position) &&
                !SeenCorner(cube, p, centre) && SeenCorner(cube, q, centre))
                return CornersAtOnePlace{p, q};
    return std::nullopt;
}

struct ViewCase {
    const char* name;
    CommandId item;
    bool cornersMeet;  // hidden corners are drawn on seen ones
};

const ViewCase EveryView[] = {
    {"plan", CommandId::TopView, true},          {"front", CommandId::FrontView, true},
    {"side", CommandId::SideView, true},         {"axonometry", CommandId::Axonometry, false},
    {"perspective", CommandId::Perspective, false},
};

class VisibleElementTest : public HiddenEdgePickTest, public ::testing::WithParamInterface<ViewCase> {
protected:
    void ShowView() {
        window->updateMenuState();
        window->menuItem(GetParam().item)->trigger();
        test::ProcessEventsFor(30);
        WithoutHiddenEdges();
        if (view().ProjectionType != ProjectionCentral) return;
        // Seen from above, the perspective crosses hidden edges with seen ones.
        view().ViewLatitude = view().CentralLatitude = 23.2L;
        RegenerateScene(nullptr);
        test::ProcessEventsFor(30);
    }
    // The point that the point measurement shows for a click there.
    Vector3 MeasuredPoint(QPoint at) {
        Vector3 measured;
        WhenPickWaits([&, at] {
            Click(at, Qt::LeftButton);
            WhenPickWaits([&] {
                if (InfoValueKind() == InfoPoint) measured = {InfoValues()[0], InfoValues()[1], InfoValues()[2]};
                KeyUp(Qt::Key_Escape);
            });
        });
        window->updateMenuState();
        window->menuItem(CommandId::MeasurePoint)->trigger();
        test::ProcessEventsFor(60);
        return measured;
    }
    // The point of the object that the pop-up menu's search takes there.
    static Vector3 FoundPoint(QPoint at) {
        Objektdaten* object = nullptr;
        FindObjectAtPixel(at.x(), at.y(), LeftButton, object);
        const Vector3 found = pick().PickedPoint ? pick().PickedPoint->position : Vector3{-1, -1, -1};
        ResetPickState();
        return found;
    }
};

// Corners (point measurement, the pop-up's search), edges (segment
// information, the pop-up's search) and the chamfer through its window: a
// click where a hidden and a seen element are drawn takes the seen one.
TEST_P(VisibleElementTest, VisibleElementWinsInEveryView) {
    ShowView();
    const Objektdaten* cube = model().ObjectListHead;
    const std::optional<CornersAtOnePlace> corners = HiddenAndSeenCorners(cube);
    ASSERT_EQ(corners.has_value(), GetParam().cornersMeet);
    if (corners) {
        const QPoint at = test::PixelOfPoint(corners->seen->position);
        EXPECT_TRUE(Same(MeasuredPoint(at), corners->seen->position)) << "point measurement";
        EXPECT_TRUE(Same(FoundPoint(at), corners->seen->position)) << "pop-up search of a corner";
    }
    const std::optional<EdgesAtOnePlace> edges = HiddenAndSeenEdges(cube);
    ASSERT_TRUE(edges.has_value());
    EXPECT_EQ(MeasuredSegment(edges->at), edges->seen) << "segment information";
    EXPECT_TRUE(EndsAt(edges->seen, FoundPoint(edges->at))) << "pop-up search of an edge";

    const Vector3 seenEnds[] = {edges->seen->startPoint->position, edges->seen->endPoint->position};
    const Vector3 hiddenEnds[] = {edges->hidden->startPoint->position, edges->hidden->endPoint->position};
    RunWithClick(CommandId::ChamferEdge, {"ab1", "ab2"}, edges->at);
    ASSERT_EQ(model().ObjectCount, 1) << model().ErrorText;
    const Objektdaten* result = model().ObjectListTail;
    EXPECT_EQ(test::CountsOf(*result).faces, 7);
    for (const Vector3& p : seenEnds) EXPECT_FALSE(HasPoint(result, p)) << "the seen edge is kept";
    for (const Vector3& p : hiddenEnds) EXPECT_TRUE(HasPoint(result, p)) << "the hidden edge is chamfered";
    CornerEdgeWindowOf(*window)->close();
}

INSTANTIATE_TEST_SUITE_P(EveryView, VisibleElementTest, ::testing::ValuesIn(EveryView),
                         [](const ::testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kiv
