// Deleting edges and faces by scripted picks and drawings, checked by counts
// of a cube and a square worked out by hand, by running the protocol again
// and by the undo step.

#include "commands/edge_face_deletion_picks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/edge_face_deletion_command.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/undo_history.h"
#include "kernel/edge_face_removal.h"
#include "picking/pick_scene_fixture.h"
#include "protocol/object_store.h"
#include "support/boolean_cases.h"

namespace kiv {
namespace {

struct Counts {
    long points, edges, faces;
    bool operator==(const Counts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Counts& c) {
    return out << "V" << c.points << " E" << c.edges << " F" << c.faces;
}

Counts CountsOf(const Objektdaten* o) {
    return {Length(o->firstPoint, o->lastPoint), Length(o->firstEdge, o->lastEdge), Length(o->firstFace, o->lastFace)};
}

// A cube of edge 2 from the origin; in the front view (x' = y, y' = z) its
// front and back edges fall together and the edges along x are points.
const std::vector<std::string> Cube = test::BoxLines({0, 0, 0}, {2, 2, 2});
// A square of side 2 in the plane x = 0, seen whole in the front view.
const std::vector<std::string> Square = {"QYZ rot,1,Projekt", "  S(1,2,2)"};

class EdgeFaceDeletionTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
    }
    bool Shown(int n) const {
        for (const MessageRequest& request : ui.messages())
            if (request.text == MessageText(n)) return true;
        return false;
    }
    bool ShownText(const std::string& text) const {
        const auto& shown = ui.messages();
        return std::any_of(shown.begin(), shown.end(), [&](const MessageRequest& r) { return r.text == text; });
    }
    // A vertex of a drawn line or window: the pointer moves there and clicks.
    void DrawAt(const Vector3& point) {
        int32_t x = 0, y = 0;
        ASSERT_TRUE(SpacePointToPixel(point, x, y));
        ui.queuePick({x, y, NoButton, 0, true});
        ui.queueClick(x, y);
    }
    // The drawing is ended by Enter; the next one is refused by Esc.
    void Draw(const std::vector<Vector3>& points) {
        for (const Vector3& p : points) DrawAt(p);
        ui.queueKey(PickEnterKey);
        ui.queueKey(PickEscKey);
    }
    // Three corners of the object's face of that number (from 1), clicked.
    void ClickFace(const Objektdaten* o, int faceIndex) { ClickFaceCorners(At(faceIndex, o->firstFace, o->lastFace)); }
    // The object text that the protocol's first line refers to, built anew.
    static void ExpectReplayGives(const Counts& counts) {
        ClearModel();
        RegenerateScene(model().ProtocolHead);
        ASSERT_EQ(model().ErrorCode, 0) << model().ErrorText;
        ASSERT_EQ(model().ObjectCount, 1);
        EXPECT_EQ(CountsOf(model().ObjectListHead), counts);
    }
};

TEST_F(EdgeFaceDeletionTest, AnEdgeOfACubeGoesWithItsTwoFacesAndTheStoredObjectReplays) {
    Build(Cube);
    ClickAt({0, 1, 0});  // the middle of a bottom edge along y
    ui.queueKey(EscKey);
    DeleteEdgesOrFaces("KE");
    EXPECT_EQ(CountsOf(model().ObjectListTail), (Counts{8, 11, 4}));
    ExpectReplayGives({8, 11, 4});
}

// Each way on the cube or the square: what is left follows from which edges
// the line crosses or the window holds.
TEST_F(EdgeFaceDeletionTest, DrawnLinesAndWindowsTakeWhatTheyCrossOrHold) {
    struct Case {
        const char* name;
        const std::vector<std::string>* lines;
        const char* mode;
        std::vector<Vector3> drawn;
        Counts left;
        bool changes = true;
    };
    // Across the middle: the four edges along z, two in each side face.
    const std::vector<Vector3> across = {{0, -1, 1}, {0, 3, 1}};
    // Around the face y = 0: its four edges, nothing of the others.
    const std::vector<Vector3> leftSide = {{0, -1, -1}, {0, 1, -1}, {0, 1, 3}, {0, -1, 3}};
    const std::vector<Vector3> around = {{0, -1, -1}, {0, 3, -1}, {0, 3, 3}, {0, -1, 3}};
    const std::vector<Case> cases = {
        {"faces crossed twice", &Cube, "FL", across, {8, 12, 2}},
        {"edges crossed, with their faces", &Cube, "KL", across, {8, 8, 2}},
        {"the one face inside a window", &Cube, "FF", leftSide, {8, 12, 5}},
        {"the edges inside a window, with their faces", &Cube, "KF", leftSide, {8, 8, 1}},
        {"every face inside a window", &Cube, "FF", around, {8, 12, 0}},
        {"a square crossed twice", &Square, "FL", {{0, -1, 1}, {0, 3, 1}}, {4, 4, 0}},
        {"a square crossed once", &Square, "FL", {{0, 1, 1}, {0, 3, 1}}, {4, 4, 1}, false},
        {"a line of one point", &Cube, "FL", {{0, -1, 1}}, {8, 12, 6}, false},
        {"a window of two points", &Cube, "FF", {{0, -1, -1}, {0, 3, 3}}, {8, 12, 6}, false},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(first);
        first = false;
        Build(*c.lines);
        const std::vector<std::string> before = ProtocolTexts();
        Draw(c.drawn);
        DeleteEdgesOrFaces(c.mode);
        ASSERT_EQ(model().ObjectCount, 1);
        EXPECT_EQ(CountsOf(model().ObjectListHead), c.left);
        if (!c.changes) {
            EXPECT_EQ(ProtocolTexts(), before);
            continue;
        }
        // The object text replaces the definition lines.
        ASSERT_EQ(ProtocolTexts().size(), 1u);
        EXPECT_EQ(ProtocolTexts().front().front(), '~');
        ExpectReplayGives(c.left);
    }
}

TEST_F(EdgeFaceDeletionTest, AWindowRoundEveryEdgeIsRefusedAndRemovesNothing) {
    Build(Cube);
    const std::vector<std::string> before = ProtocolTexts();
    Draw({{0, -1, -1}, {0, 3, -1}, {0, 3, 3}, {0, -1, 3}});
    DeleteEdgesOrFaces("KF");
    EXPECT_TRUE(Shown(27));
    EXPECT_EQ(CountsOf(model().ObjectListHead), (Counts{8, 12, 6}));
    EXPECT_EQ(ProtocolTexts(), before);
}

// Without picks: a set of every edge comes back as a failure naming message 27,
// nothing shown and nothing gone; two faces' worth of edges take those faces.
TEST_F(EdgeFaceDeletionTest, TheRemovalHandsBackItsRefusal) {
    Build(Cube);
    Objektdaten* cube = model().ObjectListHead;
    ListEnds<EdgeRefEntry> every;
    for (EdgeNode* edge : Walk(cube->firstEdge, cube->lastEdge)) AppendEdgeRef(edge, every.head, every.tail);
    const Outcome<bool> refused = RemoveSelectedEdgesOrFaces(cube, every, false, true);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.failure().fault, Fault::BadOperands);
    EXPECT_EQ(refused.failure().message, 27);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(CountsOf(cube), (Counts{8, 12, 6}));
    const Outcome<bool> faces = RemoveSelectedEdgesOrFaces(cube, every, true, true);
    FreeList(every);
    ASSERT_TRUE(faces.ok());
    EXPECT_TRUE(faces.value());
    EXPECT_EQ(CountsOf(cube), (Counts{8, 12, 0}));
}

TEST_F(EdgeFaceDeletionTest, APickedFaceGoesAndTheUndoStepBringsItBack) {
    Build({"EW rot,1,Projekt", "  T(0,5,5)"}, AxonometricViewTag);
    SaveUndoSnapshot();
    const std::vector<std::string> before = ProtocolTexts();
    ClickFace(model().ObjectListHead, 2);
    ui.queueKey(EscKey);
    DeleteEdgesOrFaces("FE");
    // An open shell: V - E + F = 1.
    EXPECT_EQ(CountsOf(model().ObjectListHead), (Counts{8, 12, 5}));
    ExpectReplayGives({8, 12, 5});
    Undo();
    ASSERT_EQ(model().ObjectCount, 1);
    EXPECT_EQ(CountsOf(model().ObjectListHead), (Counts{8, 12, 6}));
    EXPECT_EQ(ProtocolTexts(), before);
}

TEST_F(EdgeFaceDeletionTest, EveryFaceOfThePopUpsObjectGoesItsEdgesStay) {
    Build(Cube);
    prefs().SelectionPreset = 1;
    pick().PickedObject = model().ObjectListHead;
    DeleteAllFacesOfPickedObject();
    EXPECT_EQ(CountsOf(model().ObjectListHead), (Counts{8, 12, 0}));
    EXPECT_EQ(pick().PickedObject, nullptr);
    EXPECT_EQ(prefs().SelectionPreset, 0);
    ExpectReplayGives({8, 12, 0});
}

TEST_F(EdgeFaceDeletionTest, EscChangesNothing) {
    for (const char* mode : {"KE", "FE", "KL", "FF", "FO"}) {
        SCOPED_TRACE(mode);
        Restart(std::string(mode) == "KE");
        Build({"EW rot,1,Projekt", "  T(0,5,5)", "EW blau,1,Projekt", "  T(0,-5,5)"});
        const auto before = ProtocolTexts();
        ui.queueKey(EscKey);
        DeleteEdgesOrFaces(mode);
        EXPECT_EQ(CountsOf(model().ObjectListHead), (Counts{8, 12, 6}));
        EXPECT_EQ(ProtocolTexts(), before);
        EXPECT_TRUE(ui.messages().empty());
    }
}

TEST_F(EdgeFaceDeletionTest, AOneEdgeObjectIsRefused) {
    Build({"STRECKE rot,1,Projekt", "  DEF(0,0,0,0,4,0)", "STRECKE blau,1,Projekt", "  DEF(0,1,3,0,3,3)"});
    ClickAt({0, 2, 0});
    ui.queueKey(EscKey);
    DeleteEdgesOrFaces("KE");
    EXPECT_TRUE(Shown(135));
    EXPECT_EQ(CountsOf(model().ObjectListHead), (Counts{2, 1, 0}));
}

// A pick on the locked cube is refused; so is Enter for an edge, or for a
// face a plane through the other cube that is none of its faces.
TEST_F(EdgeFaceDeletionTest, ALockedGroupIsRefusedAndAMissAsksAgain) {
    for (const char* mode : {"KE", "FE"}) {
        SCOPED_TRACE(mode);
        Restart(std::string(mode) == "KE");
        Build({"EW rot,1,Projekt", "  T(0,5,5)", "EW blau,1,Projekt", "  T(0,-5,5)"}, AxonometricViewTag);
        Objektdaten* locked = model().ObjectListHead;
        const Objektdaten* other = model().ObjectListTail;
        locked->group = -1;
        const auto before = ProtocolTexts();
        if (mode[0] == 'F') {
            ClickFace(locked, 2);
            // An edge and the opposite edge: a diagonal plane.
            const EdgeNode* edge = other->firstEdge;
            const PointNode* far = other->firstPoint;
            for (const PointNode* p : Walk(other->firstPoint, other->lastPoint))
                if (PointDistance(p->position, edge->startPoint->position) >
                    PointDistance(far->position, edge->startPoint->position))
                    far = p;
            ClickAt(edge->startPoint->position);
            ClickAt(edge->endPoint->position);
            ClickAt(far->position);
        } else {
            const EdgeNode* edge = locked->firstEdge;
            ClickAt((edge->startPoint->position + edge->endPoint->position) * 0.5L);
            ui.queueKey(EnterKey);
        }
        ui.queueKey(EscKey);
        DeleteEdgesOrFaces(mode);
        const std::vector<int> shown = MessagesShown();
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(shown.front(), 77);
        EXPECT_TRUE(std::all_of(shown.begin() + 1, shown.end(), [](int n) { return n == 78; }));
        EXPECT_EQ(CountsOf(locked), (Counts{8, 12, 6}));
        EXPECT_EQ(CountsOf(other), (Counts{8, 12, 6}));
        EXPECT_EQ(ProtocolTexts(), before);
    }
}

TEST_F(EdgeFaceDeletionTest, AnObjectWithoutFacesIsNamedAndAnotherAskedFor) {
    Build({"STRECKE rot,1,Projekt", "  DEF(0,0,0,0,4,0)", "EW blau,1,Projekt", "  T(0,8,5)"});
    ClickAt({0, 2, 0});  // the segment
    ui.queueKey(EscKey);
    DeleteEdgesOrFaces("FF");
    EXPECT_TRUE(ShownText("The selected object has no facets"));
    EXPECT_EQ(CountsOf(model().ObjectListTail), (Counts{8, 12, 6}));
}

TEST_F(EdgeFaceDeletionTest, TheDrawnWaysNeedAViewWithOneImage) {
    Build(Cube);
    view().ViewPlanFront = 1;
    const auto before = ProtocolTexts();
    CmdDeleteEdgesOrFaces('K', [] { return std::optional<char>('L'); });
    EXPECT_TRUE(Shown(85));
    CmdDeleteEdgesOrFaces('F', [] { return std::optional<char>(); });
    EXPECT_EQ(ProtocolTexts(), before);
    EXPECT_EQ(CountsOf(model().ObjectListHead), (Counts{8, 12, 6}));
}

}  // namespace
}  // namespace kiv
