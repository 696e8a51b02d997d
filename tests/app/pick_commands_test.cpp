// Whole commands driven through the real drawing area with mouse and key
// events: a point, a segment snapped to an end and to a crossing, a plane by
// three points and by two edges, a polygon closed with Enter; Esc in the
// middle of each, and a menu or a new project asked for while one waits.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/command_runner.h"
#include "app/pick_window_fixture.h"
#include "commands/command_framework.h"
#include "commands/command_id.h"
#include "commands/command_loop.h"
#include "commands/command_prompts.h"
#include "core/list.h"
#include "core/object_lists.h"
#include "core/vectors.h"
#include "display/view_pixels.h"
#include "picking/pickers.h"
#include "picking/plane_picker.h"
#include "picking/polygon_input.h"
#include "platform/pick_state.h"

namespace kiv {
namespace {

// Two segments that meet at (2, 4, 3.5), and two skew ones whose images cross
// in the front view at y 6.5, z 5.
const std::vector<std::string> Scene = {
    "STRECKE rot,1,Projekt",  "  DEF(2,2,1.5,2,6,5.5)",
    "STRECKE blau,1,Projekt", "  DEF(2,6,1.5,2,2,5.5)",
    "STRECKE grün,1,Projekt", "  DEF(3,2,5,3,7,5)",
    "STRECKE gelb,1,Projekt", "  DEF(4,6.5,7,4,6.5,2)",
};

bool Near(const Vector3& p, const Vector3& q) { return PointDistance(p, q) < 1e-9L; }

std::vector<std::string> ProtocolText() {
    std::vector<std::string> lines;
    for (const Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) lines.push_back(line->line);
    return lines;
}

// What a step ends with when its pick brought no element.
CommandStep NothingPicked(uint16_t key) { return AfterInvalidPick(key); }

CommandStep PointStep() {
    PointNode* point = nullptr;
    Objektdaten* object = nullptr;
    uint16_t key = 0;
    uint8_t ok = 0, created = 0;
    PickConstructionPoint(CommandPrompt(CommandPromptsA[0]), point, object, key, ok, created);
    if (!ok || key) {
        if (created) FreeNode(point);
        return NothingPicked(key);
    }
    const Vector3 at = point->position;
    if (created) FreeNode(point);
    AppendPointObject(at, "rot");
    return CommandStep::PointAppended;
}

CommandStep SegmentStep() {
    PointNode *first = nullptr, *second = nullptr;
    EdgeNode* edge = nullptr;
    Objektdaten* object = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    pick().SnapToEdges = 1;
    pick().SnapEdge = nullptr;
    PickSegment(CommandPrompt(CommandPromptsA[1]), first, second, edge, object, ok, key);
    pick().SnapToEdges = 0;
    pick().SnapEdge = nullptr;
    if (!ok || key == PickEscKey || !second || second == first) return NothingPicked(key);
    AppendSegmentObject(first->position, second->position, "rot", 1, 1);
    return CommandStep::Appended;
}

// The plane becomes a patch: the three points that gave it and a fourth that
// makes a parallelogram.
CommandStep PlaneStep() {
    uint8_t ok = 0;
    Vector3 normal;
    Plane plane;
    Objektdaten* object = nullptr;
    FaceNode* face = nullptr;
    EdgeUseNode* use = nullptr;
    uint16_t key = 0;
    PickPlane(CommandPrompt(CommandPromptsA[2]), ok, normal, plane, object, face, use, key);
    if (!ok || key == PickEscKey) return NothingPicked(key);
    const auto& p = pick().PickedPlanePoints;
    const Vector3 fourth = p[0] + (p[2] - p[1]);
    PointNode *head = nullptr, *tail = nullptr;
    for (const Vector3& corner : {p[0], p[1], p[2], fourth}) {
        PointNode* node = NewNode<PointNode>();
        node->position = corner;
        Append(node, head, tail);
    }
    AddObjectFromTemplate("", "QXY", "gelb", true, head, tail, p[0], 1, 1);
    return CommandStep::Built;
}

// The polygon's sides become segments.
CommandStep PolygonStep() {
    PointNode *head = nullptr, *tail = nullptr;
    int32_t count = 0;
    uint8_t convex = 1;
    DrawPolygonByMouse(0, 1, 0, head, tail, count, convex);
    if (count == 0) return CommandStep::Stop;
    std::vector<Vector3> corners;
    for (const PointNode* node : Walk(head, tail)) corners.push_back(node->position);
    FreeList(head, tail);
    Texte* first = nullptr;
    for (size_t i = 0; i < corners.size(); ++i) {
        AppendSegmentObject(corners[i], corners[(i + 1) % corners.size()], "rot", 1, 1);
        if (!first) first = protocolComposition().NewObjectFirstLine;
    }
    protocolComposition().NewObjectFirstLine = first;  // all three are run
    return CommandStep::Appended;
}

class PickCommandsTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        test::PickWindowTest::SetUp();
        Texte* first = test::AppendProtocolLines(Scene);
        model().ReinterpretPending = 1;
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
        ASSERT_EQ(model().ObjectCount, 5) << model().ErrorText;
        window->showFront();
        model().ProjectModified = 0;
        before = ProtocolText();
    }

    QPoint PixelOf(const Vector3& point) const {
        int32_t x = 0, y = 0;
        EXPECT_TRUE(SpacePointToPixel(point, x, y));
        return {x, y};
    }

    // Runs the command with the events, each once the command waits again;
    // Esc ends it unless an event ends it first.
    void Run(const std::function<CommandStep()>& step, std::vector<std::function<void()>> events,
             bool endWithEsc = true) {
        if (endWithEsc) events.push_back([this] { KeyUp(Qt::Key_Escape); });
        struct Script {
            std::vector<std::function<void()>> events;
            size_t next = 0;
        };
        auto script = std::make_shared<Script>(Script{std::move(events), 0});
        auto feed = std::make_shared<std::function<void()>>();
        *feed = [this, script, weak = std::weak_ptr<std::function<void()>>(feed)] {
            QTimer::singleShot(0, window.get(), [this, script, weak] {
                if (script->next >= script->events.size()) return;
                if (window->pickSessions().waiting()) script->events[script->next++]();
                if (auto again = weak.lock()) (*again)();
            });
        };
        (*feed)();
        window->commands().run([step] { RunRepeatingCommand(step); });
        const size_t sent = script->next, total = script->events.size();
        script->next = total;  // a feed still queued sends nothing more
        test::ProcessEventsFor(30);
        EXPECT_EQ(sent, total) << "not every event was waited for";
    }
    std::function<void()> ClickAt(const Vector3& point) {
        return [this, point] { Click(PixelOf(point), Qt::LeftButton); };
    }
    std::function<void()> ClickAtPixel(QPoint at) {
        return [this, at] { Click(at, Qt::LeftButton); };
    }
    std::function<void()> Key(int key) {
        return [this, key] { KeyUp(key); };
    }

    // The lines the command added to the protocol.
    std::vector<std::string> Added() const {
        const std::vector<std::string> now = ProtocolText();
        return {now.begin() + static_cast<long>(std::min(before.size(), now.size())), now.end()};
    }
    std::vector<std::string> before;
};

TEST_F(PickCommandsTest, AVertexAndACrossingBecomePointObjects) {
    Run(PointStep, {ClickAt({2, 6, 5.5}), ClickAt({2, 4, 3.5}), ClickAt({3, 6.5, 5})});
    EXPECT_EQ(Added(), (std::vector<std::string>{
                           "PUNKT rot,1,Projekt", "  S(0.2,0.2,0.2)", "  T( 2.0, 6.0, 5.50)",
                           "PUNKT rot,1,Projekt", "  S(0.2,0.2,0.2)", "  T( 2.0, 4.0, 3.50)",
                           // The skew segments cross in the picture only: the point on the first.
                           "PUNKT rot,1,Projekt", "  S(0.2,0.2,0.2)", "  T( 3.0, 6.50, 5.0)"}))
        << model().ErrorText;
    EXPECT_EQ(model().ObjectCount, 8);
    EXPECT_EQ(pick().PickActive, 0);
}

TEST_F(PickCommandsTest, ASegmentSnapsToAnEndAndToACrossing) {
    Run(SegmentStep, {ClickAt({2, 2, 1.5}), ClickAt({2, 4, 3.5})});
    EXPECT_EQ(Added(), (std::vector<std::string>{"STRECKE rot,1,Projekt", "  DEF( 2.0, 2.0, 1.50, 2.0, 4.0, 3.50)"}));
    EXPECT_EQ(model().ObjectCount, 6);
}

TEST_F(PickCommandsTest, APlaneByThreePointsAndByTwoEdges) {
    const Vector3 onFirst = {2, 3, 2.5}, onSecond = {2, 5, 2.5};
    Run(PlaneStep, {ClickAt({2, 2, 1.5}), ClickAt({2, 6, 1.5}), ClickAt({3, 7, 5}),  // three vertices
                    ClickAt(onFirst), ClickAt(onSecond)});                           // two edges
    ASSERT_EQ(model().ObjectCount, 7) << model().ErrorText;
    const std::vector<std::string> added = Added();
    ASSERT_EQ(added.size(), 2u);
    for (const std::string& header : added) EXPECT_EQ(header.rfind("~", 0), 0u) << header;
    // The first patch holds the three points; the second lies in the plane x = 2 of both edges.
    Objektdaten* first = At(6L, model().ObjectListHead, model().ObjectListTail);
    Objektdaten* second = model().ObjectListTail;
    std::vector<Vector3> corners;
    for (const PointNode* point : Walk(first->firstPoint, first->lastPoint)) corners.push_back(point->position);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_TRUE(Near(corners[0], {2, 2, 1.5}));
    EXPECT_TRUE(Near(corners[1], {2, 6, 1.5}));
    EXPECT_TRUE(Near(corners[2], {3, 7, 5}));
    for (const PointNode* point : Walk(second->firstPoint, second->lastPoint))
        EXPECT_NEAR(static_cast<double>(point->position.x), 2.0, 1e-9);
}

TEST_F(PickCommandsTest, APolygonClosedWithEnterBecomesItsSides) {
    const QPoint a(40, 40), b(140, 50), c(90, 140);
    Run(PolygonStep, {ClickAtPixel(a), ClickAtPixel(b), ClickAtPixel(c), Key(Qt::Key_Return)});
    const std::vector<std::string> added = Added();
    ASSERT_EQ(added.size(), 6u);
    EXPECT_EQ(model().ObjectCount, 8);
    // The corners lie in the image plane of the front view; each side starts where the last ended.
    std::vector<std::vector<double>> sides;
    for (size_t i = 1; i < added.size(); i += 2) {
        std::vector<double> numbers;
        std::string text = added[i].substr(added[i].find('(') + 1);
        for (size_t at = 0; at < text.size();) {
            size_t used = 0;
            numbers.push_back(std::stod(text.substr(at), &used));
            at += used + 1;
        }
        ASSERT_EQ(numbers.size(), 6u);
        EXPECT_EQ(numbers[0], 0.0);
        EXPECT_EQ(numbers[3], 0.0);
        sides.push_back(numbers);
    }
    for (size_t i = 0; i < 3; ++i)
        for (size_t k = 0; k < 3; ++k) EXPECT_EQ(sides[i][3 + k], sides[(i + 1) % 3][k]);
}

TEST_F(PickCommandsTest, EscInTheMiddleOfEachCommandLeavesTheProtocol) {
    const std::vector<std::pair<const char*, std::function<CommandStep()>>> commands = {
        {"point", PointStep}, {"segment", SegmentStep}, {"plane", PlaneStep}, {"polygon", PolygonStep}};
    for (const auto& [name, step] : commands) {
        // One pick of two (or three) and then Esc.
        Run(step, {ClickAt({2, 2, 1.5})});
        EXPECT_EQ(ProtocolText().size(), before.size() + (std::string(name) == "point" ? 3u : 0u)) << name;
        before = ProtocolText();
        EXPECT_EQ(pick().PickActive, 0) << name;
        EXPECT_EQ(model().MarkedSegmentsHead, nullptr) << name;
    }
}

TEST_F(PickCommandsTest, AMenuOpenedDuringAPickEndsTheCommandWithoutALine) {
    QMenu* file = window->menu(CommandId::FileMenu);
    Run(SegmentStep, {ClickAt({2, 2, 1.5}), [&] { file->popup(window->mapToGlobal(QPoint(10, 10))); }}, false);
    file->hide();
    EXPECT_EQ(ProtocolText(), before);
    EXPECT_EQ(pick().PickActive, 0);
}

// The segment command holds a vertex of the scene while it waits for the
// second point; the new project must not free it under the waiting command.
TEST_F(PickCommandsTest, ANewProjectAskedForDuringAPickStartsAfterTheCommandEnded) {
    bool commandEnded = false;
    int objectsWhenNewProjectRan = -1;
    QAction* newProject = window->menuItem(CommandId::NewProject);
    WhileWaiting([&] {
        Click(PixelOf({2, 2, 1.5}), Qt::LeftButton);
        WhileWaiting([&] {
            objectsWhenNewProjectRan = -2;
            newProject->trigger();
        });
    });
    window->commands().run([&] {
        RunRepeatingCommand(SegmentStep);
        commandEnded = true;
        objectsWhenNewProjectRan = model().ObjectCount;
    });
    test::ProcessEventsFor(60);
    EXPECT_TRUE(commandEnded);
    EXPECT_EQ(objectsWhenNewProjectRan, 5);  // the objects were still there when the command returned
    EXPECT_EQ(model().ObjectCount, 0);      // and the new project came afterwards
    EXPECT_EQ(model().ProtocolHead, nullptr);
}

}  // namespace
}  // namespace kiv
