// The reorganisation of a Boolean result on hand-built states of the global
// lists, as the splitting phase leaves them, and the check of the result.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "commands/boolean_commands.h"
#include "core/edge_face_lists.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_operations.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "kernel/boolean_collinear_join.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_flat_flaps.h"
#include "kernel/boolean_flush_cleanup.h"
#include "kernel/boolean_reorganisation_regions.h"
#include "kernel/boolean_run.h"
#include "kernel/boolean_touching_seams.h"
#include "kernel/boolean_working_lists.h"
#include "protocol/object_store.h"
#include "protocol/orient_faces.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

PointNode* AddPoint(const Vector3& position) {
    ModelState& m = model();
    PointNode* p = NewNode<PointNode>();
    p->position = position;
    Append(p, m.PointListHead, m.PointListTail);
    ++m.PointCount;
    return p;
}

FaceNode* AddFace(const Vector3& normal, Extended d, int32_t colour) {
    ModelState& m = model();
    FaceNode* f = NewNode<FaceNode>();
    f->plane = {normal, d};
    f->colour = colour;
    Append(f, m.FaceListHead, m.FaceListTail);
    ++m.FaceCount;
    return f;
}

void AddUse(FaceNode* face, EdgeNode* edge, uint8_t byte = UseBoundary) {
    EdgeUseNode* use = NewNode<EdgeUseNode>();
    use->edge = edge;
    use->orientation = byte;
    Append(use, face->firstEdgeUse, face->lastEdgeUse);
    ++face->edgeCount;
}

// An edge used by both of its faces.
EdgeNode* AddEdge(PointNode* a, PointNode* b, FaceNode* f1, FaceNode* f2, uint8_t byte = UseBoundary) {
    ModelState& m = model();
    EdgeNode* e = NewNode<EdgeNode>();
    e->startPoint = a;
    e->endPoint = b;
    e->face1 = f1;
    e->face2 = f2;
    Append(e, m.EdgeListHead, m.EdgeListTail);
    ++m.EdgeCount;
    for (FaceNode* f : {f1, f2})
        if (f) AddUse(f, e, byte);
    return e;
}

template <class N, class E> void AppendRef(N*& head, N*& tail, E* item) {
    N* entry = NewNode<N>();
    if constexpr (std::is_same_v<N, PointRefEntry>) entry->point = item;
    else if constexpr (std::is_same_v<N, EdgeRefEntry>) entry->edge = item;
    else entry->face = item;
    Append(entry, head, tail);
}

template <class N> bool Listed(const N* node, N* head, N* tail) {
    for (const N* p : Walk(head, tail))
        if (p == node) return true;
    return false;
}

// Every reference between the lists leads to a listed record and every count
// matches its list: nothing points at a freed record.
std::vector<std::string> ListFaults() {
    ModelState& m = model();
    std::vector<std::string> faults;
    if (Length(m.PointListHead, m.PointListTail) != m.PointCount) faults.push_back("point count");
    if (Length(m.EdgeListHead, m.EdgeListTail) != m.EdgeCount) faults.push_back("edge count");
    if (Length(m.FaceListHead, m.FaceListTail) != m.FaceCount) faults.push_back("face count");
    for (const EdgeNode* e : Walk(m.EdgeListHead, m.EdgeListTail)) {
        if (!Listed(e->startPoint, m.PointListHead, m.PointListTail) || !Listed(e->endPoint, m.PointListHead, m.PointListTail))
            faults.push_back("edge at an unlisted point");
        for (const FaceNode* f : {e->face1, e->face2})
            if (f && !Listed(f, m.FaceListHead, m.FaceListTail)) faults.push_back("edge naming an unlisted face");
    }
    for (const FaceNode* f : Walk(m.FaceListHead, m.FaceListTail))
        for (const EdgeUseNode* u : Walk(f->firstEdgeUse, f->lastEdgeUse))
            if (!Listed(u->edge, m.EdgeListHead, m.EdgeListTail)) faults.push_back("use of an unlisted edge");
    return faults;
}

std::vector<int32_t> FaceColours() {
    std::vector<int32_t> colours;
    for (const FaceNode* f : Walk(model().FaceListHead, model().FaceListTail)) colours.push_back(f->colour);
    return colours;
}

// An axis-parallel cube with side s at the origin: corner i has the
// coordinates of its bits; face 2a + v is the face x_a = v·s, coloured
// 2a + v + 1. `split` names an edge (corner pair) built as two pieces through
// its midpoint, with the pieces' directions and the order they are built in.
struct SplitEdge {
    int from = -1, to = -1;
    bool firstReversed = false, secondReversed = false, secondBuiltFirst = false;
};

struct Cube {
    std::vector<PointNode*> corners;
    std::vector<FaceNode*> faces;
    std::map<std::pair<int, int>, EdgeNode*> edges;
    PointNode* middle = nullptr;
};

Cube BuildCube(Extended s, SplitEdge split = {}) {
    Cube c;
    for (int i = 0; i < 8; ++i) c.corners.push_back(AddPoint({(i & 1) * s, ((i >> 1) & 1) * s, ((i >> 2) & 1) * s}));
    for (int a = 0; a < 3; ++a)
        for (int v = 0; v < 2; ++v) {
            Vector3 n{0, 0, 0};
            (a == 0 ? n.x : a == 1 ? n.y : n.z) = v ? 1 : -1;
            c.faces.push_back(AddFace(n, v ? s : 0, 2 * a + v + 1));
        }
    for (int i = 0; i < 8; ++i)
        for (int b = 0; b < 3; ++b) {
            const int j = i | (1 << b);
            if (j == i) continue;
            const int o1 = (b + 1) % 3, o2 = (b + 2) % 3;
            FaceNode* f1 = c.faces[2 * o1 + ((i >> o1) & 1)];
            FaceNode* f2 = c.faces[2 * o2 + ((i >> o2) & 1)];
            if (i == split.from && j == split.to) {
                c.middle = AddPoint(Midpoint(c.corners[i]->position, c.corners[j]->position));
                auto piece = [&](PointNode* a, PointNode* b, bool reversed) {
                    return reversed ? AddEdge(b, a, f1, f2) : AddEdge(a, b, f1, f2);
                };
                if (split.secondBuiltFirst) {
                    piece(c.middle, c.corners[j], split.secondReversed);
                    piece(c.corners[i], c.middle, split.firstReversed);
                } else {
                    piece(c.corners[i], c.middle, split.firstReversed);
                    piece(c.middle, c.corners[j], split.secondReversed);
                }
                continue;
            }
            c.edges[{i, j}] = AddEdge(c.corners[i], c.corners[j], f1, f2);
        }
    return c;
}

// The global lists as one object, for the closed-solid check.
Objektdaten WholeModel(const Vector3& inside) {
    ModelState& m = model();
    Objektdaten o;
    o.firstPoint = m.PointListHead;
    o.lastPoint = m.PointListTail;
    o.firstEdge = m.EdgeListHead;
    o.lastEdge = m.EdgeListTail;
    o.firstFace = m.FaceListHead;
    o.lastFace = m.FaceListTail;
    o.pointCount = m.PointCount;
    o.edgeCount = m.EdgeCount;
    o.faceCount = m.FaceCount;
    o.modelled = 1;
    o.insidePoint = inside;
    return o;
}

void SelectAllObjects() {
    ModelState& m = model();
    for (Objektdaten* o : Walk(m.ObjectListHead, m.ObjectListTail)) {
        SelectionEntry* s = NewNode<SelectionEntry>();
        s->object = o;
        Append(s, m.SelectionHead, m.SelectionTail);
    }
}

class BooleanReorganisationTest : public HeadlessModelTest {
protected:
    void SetUp() override {
        HeadlessModelTest::SetUp();
        ResetBooleanEngineState();
        model().BooleanMode = BooleanUnion;
    }
    void TearDown() override {
        ResetBooleanEngineState();
        model().BooleanMode = 0;
        HeadlessModelTest::TearDown();
    }
    BooleanWorkingLists& lists = booleanLists();
};

// The reorganisation of a run in the model's mode, flush contact met or not.
Status Reorganise(bool flushContact = false, const RunControl& control = {}, Extended scale = 1) {
    BooleanRun run;
    run.mode = model().BooleanMode;
    run.scale = scale;
    run.flushContact = flushContact;
    run.control = &control;
    return ReorganiseBooleanResult(run);
}

Outcome<BooleanRunResult> RunEngine(const RunControl& control = {}) {
    return RunBooleanEngine({model().BooleanMode, model().BooleanFactor}, control);
}

TEST_F(BooleanReorganisationTest, SplitEdgeOfACubeIsJoinedWhateverThePiecesDirectionsAndOrder) {
    for (int k = 0; k < 8; ++k) {
        ClearModel();
        const SplitEdge split{0, 1, (k & 1) != 0, (k & 2) != 0, (k & 4) != 0};
        const Cube cube = BuildCube(2, split);
        PointNode* middle = cube.middle;
        const Status done = Reorganise();
        ModelState& m = model();
        SCOPED_TRACE("case " + std::to_string(k));
        EXPECT_TRUE(done.ok());
        EXPECT_EQ(m.PointCount, 8);
        EXPECT_EQ(m.EdgeCount, 12);
        EXPECT_EQ(m.FaceCount, 6);
        EXPECT_FALSE(Listed(middle, m.PointListHead, m.PointListTail));
        EXPECT_EQ(ListFaults(), std::vector<std::string>{});
        Objektdaten whole = WholeModel({1, 1, 1});
        EXPECT_EQ(JoinedFailures(SolidCheckFailures(whole)), "");
        EXPECT_NEAR(static_cast<double>(OrientedLoopVolume(whole)), 8.0, 1e-9);
    }
}

// Flush contact leaves a second record of an edge and of a corner; the
// clean-up merges them back into one sound cube.
TEST_F(BooleanReorganisationTest, FlushCleanUpMergesTwinEdgesAndTwinPoints) {
    Cube cube = BuildCube(2);
    EdgeNode* edge = cube.edges.at({0, 1});
    FaceNode* bottom = cube.faces[4];
    EdgeNode* twin = AddEdge(edge->startPoint, edge->endPoint, nullptr, nullptr);
    twin->face1 = edge->face1;
    twin->face2 = edge->face2;
    for (EdgeUseNode* u : Walk(bottom->firstEdgeUse, bottom->lastEdgeUse))
        if (u->edge == edge) u->edge = twin;
    PointNode* corner = AddPoint(cube.corners[7]->position + Vector3{Epsilon / 4, 0, 0});
    cube.edges.at({6, 7})->endPoint = corner;
    const Status done = Reorganise(true);
    ModelState& m = model();
    EXPECT_TRUE(done.ok());
    EXPECT_EQ(m.PointCount, 8);
    EXPECT_EQ(m.EdgeCount, 12);
    EXPECT_TRUE(Listed(edge, m.EdgeListHead, m.EdgeListTail));
    EXPECT_EQ(cube.edges.at({6, 7})->endPoint, cube.corners[7]);
    EXPECT_EQ(ListFaults(), std::vector<std::string>{});
    Objektdaten whole = WholeModel({1, 1, 1});
    EXPECT_EQ(JoinedFailures(SolidCheckFailures(whole)), "");
}

TEST_F(BooleanReorganisationTest, DanglingEdgeUsesLeaveTheFace) {
    FaceNode* f = AddFace({0, 0, 1}, 0, 1);
    PointNode* p[4];
    for (int i = 0; i < 4; ++i) p[i] = AddPoint({Extended(i == 1 || i == 2), Extended(i >= 2), 0});
    AddEdge(p[0], p[1], f, nullptr);
    EdgeNode* spike = AddEdge(p[1], AddPoint({0.5, 0.5, 0}), f, nullptr);
    for (int i = 1; i < 4; ++i) AddEdge(p[i], p[(i + 1) % 4], f, nullptr);
    EdgeNode* drawn = AddEdge(p[0], p[2], f, nullptr, UseInnerLine);
    RemoveDanglingEdgeUses(f);
    EXPECT_EQ(f->edgeCount, 5);
    EXPECT_EQ(Length(f->firstEdgeUse, f->lastEdgeUse), 5);
    for (const EdgeUseNode* u : Walk(f->firstEdgeUse, f->lastEdgeUse)) EXPECT_NE(u->edge, spike);
    EXPECT_EQ(f->lastEdgeUse->edge, drawn);  // a drawn line between two corners stays
}

// Pieces on the x axis sharing a node; the point that would go may carry a
// third edge, which must keep it (and the pieces) in place. A third face
// using J, standing first in no coincident pair, keeps J: then H keeps its
// ends, or it would overlap J.
TEST_F(BooleanReorganisationTest, OverlappingCollinearEdgesKeepAPointAnotherEdgeStillUses) {
    struct Case {
        Extended hs, he, js, je;  // x of the ends of H and J
        Extended vanishing;       // the point that goes without a third edge
        bool removesH;
    };
    const Case cases[] = {
        {0, 1, 1, -1, 0, true},     // J leaves H's end backwards past H's start
        {0, 1, 1, 0.5, 0.5, false},  // J turns back inside H
        {0, 1, -1, 1, 0, true},     // J ends at H's end, covering H
        {0, 1, 0.5, 1, 0.5, false},  // J ends at H's end, inside H
        {0, 1, 0, -0.5, 0, false},  // H's start, opposite: continuation
        {0, 1, 0, 2, 1, true},      // J from H's start, same way, longer
        {0, 1, -2, 0, 0, false},    // J ends at H's start: continuation
        {0, 1, 1, 3, 1, false},     // J starts at H's end: continuation
        {0, 1, 2, 1, 1, false},     // J ends at H's end, coming back: continuation
        {0, 1, 0, 0.5, 0.5, false},  // J from H's start, inside H
        {0, 1, 2, 0, 1, true},      // J ends at H's start, coming back over H
        {0, 1, 0.5, 0, 0.5, false},  // J ends at H's start, from inside H
    };
    enum class Extra { None, ThirdEdge, ThirdFaceOnJ };
    for (const Case& c : cases)
        for (const Extra extra : {Extra::None, Extra::ThirdEdge, Extra::ThirdFaceOnJ}) {
            ClearModel();
            ResetBooleanEngineState();
            FaceNode* f1 = AddFace({0, 0, 1}, 0, 1);
            FaceNode* f2 = AddFace({0, -1, 0}, 0, 2);
            FaceNode* f3 = AddFace({-1, 0, 0}, 0, 3);
            std::map<Extended, PointNode*> nodes;
            auto node = [&](Extended x) {
                PointNode*& p = nodes[x];
                if (!p) p = AddPoint({x, 0, 0});
                return p;
            };
            EdgeNode* h = AddEdge(node(c.hs), node(c.he), f1, f2);
            EdgeNode* j = AddEdge(node(c.js), node(c.je), f1, f2);
            PointNode* x = node(c.vanishing);
            if (extra == Extra::ThirdEdge) AddEdge(x, AddPoint({c.vanishing, 1, 0}), f1, f3);
            if (extra == Extra::ThirdFaceOnJ) AddUse(f3, j);
            const bool untouched = extra == Extra::ThirdEdge || (extra == Extra::ThirdFaceOnJ && !c.removesH);
            const int32_t points = model().PointCount, edges = model().EdgeCount;
            ASSERT_TRUE(JoinCollinearEdges());
            ModelState& m = model();
            SCOPED_TRACE(std::to_string(static_cast<double>(c.hs)) + " " + std::to_string(static_cast<double>(c.js)) + " "
                         + std::to_string(static_cast<double>(c.je)) + " extra " + std::to_string(int(extra)));
            EXPECT_EQ(ListFaults(), std::vector<std::string>{});
            if (untouched) {
                EXPECT_EQ(m.PointCount, points);
                EXPECT_EQ(m.EdgeCount, edges);
                EXPECT_TRUE(Listed(x, m.PointListHead, m.PointListTail));
                EXPECT_EQ(h->startPoint->position.x, c.hs);
                EXPECT_EQ(h->endPoint->position.x, c.he);
                continue;
            }
            EXPECT_EQ(m.PointCount, points - 1);
            EXPECT_EQ(m.EdgeCount, edges - 1);
            EXPECT_FALSE(Listed(x, m.PointListHead, m.PointListTail));
            EXPECT_EQ(Listed(h, m.EdgeListHead, m.EdgeListTail), !c.removesH);
            EXPECT_EQ(f1->edgeCount, 1);
            EXPECT_EQ(f2->edgeCount, 1);
            // The edge left spans from the smallest to the largest x.
            const EdgeNode* left = m.EdgeListHead;
            const Extended a = left->startPoint->position.x, b = left->endPoint->position.x;
            const Extended low = std::min({c.hs, c.he, c.js, c.je}), high = std::max({c.hs, c.he, c.js, c.je});
            EXPECT_EQ(std::min(a, b), low);
            EXPECT_EQ(std::max(a, b), high);
            EXPECT_EQ(Listed(j, m.EdgeListHead, m.EdgeListTail), c.removesH);
        }
}

// The same joins in faces of many corners, where only the uses whose edges
// may share an end are paired: short parallel edges far off, some listed
// before H, some between H and J, neither join nor stop the joining.
TEST_F(BooleanReorganisationTest, CollinearEdgesJoinAlikeInAFaceOfManyCorners) {
    struct Case {
        Extended hs, he, js, je, vanishing;
        bool removesH;
    };
    const Case cases[] = {
        {0, 1, 1, -1, 0, true}, {0, 1, 1, 0.5, 0.5, false}, {0, 1, 0, -0.5, 0, false},
        {0, 1, 0, 2, 1, true},  {0, 1, 1, 3, 1, false},     {0, 1, 2, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<double>(c.js)) + " " + std::to_string(static_cast<double>(c.je)));
        ClearModel();
        ResetBooleanEngineState();
        FaceNode* f1 = AddFace({0, 0, 1}, 0, 1);
        FaceNode* f2 = AddFace({0, -1, 0}, 0, 2);
        const auto fillers = [&](int from, int to) {
            for (int k = from; k < to; ++k) AddEdge(AddPoint({Extended(k), 5, 0}), AddPoint({Extended(k), 6, 0}), f1, f2);
        };
        std::map<Extended, PointNode*> nodes;
        auto node = [&](Extended x) {
            PointNode*& p = nodes[x];
            if (!p) p = AddPoint({x, 0, 0});
            return p;
        };
        fillers(0, 20);
        EdgeNode* h = AddEdge(node(c.hs), node(c.he), f1, f2);
        fillers(20, 40);
        EdgeNode* j = AddEdge(node(c.js), node(c.je), f1, f2);
        fillers(40, 45);
        PointNode* x = node(c.vanishing);
        const int32_t points = model().PointCount, edges = model().EdgeCount;
        ASSERT_TRUE(JoinCollinearEdges());
        ModelState& m = model();
        EXPECT_EQ(ListFaults(), std::vector<std::string>{});
        EXPECT_EQ(m.PointCount, points - 1);
        EXPECT_EQ(m.EdgeCount, edges - 1);
        EXPECT_FALSE(Listed(x, m.PointListHead, m.PointListTail));
        EXPECT_EQ(Listed(h, m.EdgeListHead, m.EdgeListTail), !c.removesH);
        EXPECT_EQ(Listed(j, m.EdgeListHead, m.EdgeListTail), c.removesH);
        EXPECT_EQ(f1->edgeCount, 46);
        EXPECT_EQ(f2->edgeCount, 46);
        const EdgeNode* left = c.removesH ? j : h;
        const Extended a = left->startPoint->position.x, b = left->endPoint->position.x;
        EXPECT_EQ(std::min(a, b), std::min({c.hs, c.he, c.js, c.je}));
        EXPECT_EQ(std::max(a, b), std::max({c.hs, c.he, c.js, c.je}));
    }
}

// Loops of one face: apart, each becomes a face; one inside the other stays
// its hole; one inside that hole is an island, a face of its own; two equal
// loops of separate point records, each seeming to lie inside the other,
// become two faces.
TEST_F(BooleanReorganisationTest, SeparateLoopsOfAFaceBecomeFaces) {
    struct Square {
        Vector3 offset;  // of a unit square, scaled by `size`
        Extended size;
    };
    struct Case {
        const char* name;
        std::vector<Square> inner;  // beside the unit square at the origin
        std::vector<int32_t> usesPerFace;
    };
    const Case cases[] = {
        {"side by side", {{{2, 0, 0}, 1}}, {4, 4}},
        {"hole", {{{0.25L, 0.25L, 0}, 0.5L}}, {8}},
        {"island in a hole", {{{0.25L, 0.25L, 0}, 0.5L}, {{0.375L, 0.375L, 0}, 0.25L}}, {8, 4}},
        {"equal loops", {{{0, 0, 0}, 1}}, {4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearModel();
        FaceNode* f = AddFace({0, 0, 1}, 0, 1);
        std::vector<Square> squares{{{0, 0, 0}, 1}};
        squares.insert(squares.end(), c.inner.begin(), c.inner.end());
        for (const auto& [offset, size] : squares) {
            PointNode* p[4];
            for (int i = 0; i < 4; ++i)
                p[i] = AddPoint(offset + size * Vector3{Extended(i == 1 || i == 2), Extended(i >= 2), 0});
            for (int i = 0; i < 4; ++i) AddEdge(p[i], p[(i + 1) % 4], f, nullptr);
        }
        SplitSeparateRegions(f, {});
        std::vector<int32_t> uses;
        for (const FaceNode* face : Walk(model().FaceListHead, model().FaceListTail)) {
            uses.push_back(face->edgeCount);
            for (const EdgeUseNode* u : Walk(face->firstEdgeUse, face->lastEdgeUse))
                EXPECT_TRUE(u->edge->face1 == face || u->edge->face2 == face);
        }
        EXPECT_EQ(uses, c.usesPerFace);
        EXPECT_EQ(ListFaults(), std::vector<std::string>{});
    }
}

// Two coincident faces with the same boundary: which of them the operation
// empties (and step 6 removes), by the side their material lies on. Faces
// turned the same way bound the union and the intersection once and the
// difference not at all; faces turned against each other are a touch, gone
// in the union and the intersection, the minuend's face bounding the difference.
TEST_F(BooleanReorganisationTest, IdenticalCoincidentFacesAreDroppedByTheOperation) {
    struct Case {
        int32_t mode;
        bool facing;
        std::vector<int32_t> facesLeft;
    };
    const Case cases[] = {
        {BooleanUnion, false, {1}},        {BooleanUnion, true, {}},
        {BooleanIntersection, false, {1}}, {BooleanIntersection, true, {}},
        {BooleanDifference, false, {}},    {BooleanDifference, true, {1}},
    };
    for (const Case& c : cases) {
        ClearModel();
        ResetBooleanEngineState();
        model().BooleanMode = c.mode;
        FaceNode* fa = AddFace({0, 0, 1}, 0, 1);
        FaceNode* fb = AddFace({0, 0, c.facing ? -1.0L : 1.0L}, 0, 2);
        PointNode* q[4];
        for (int i = 0; i < 4; ++i) q[i] = AddPoint({Extended(i == 1 || i == 2), Extended(i >= 2), 0});
        for (int i = 0; i < 4; ++i) AddEdge(q[i], q[(i + 1) % 4], fa, fb);
        AddPoint({0.5, 0.5, -1});
        if (c.facing) AddPoint({0.5, 0.5, 1});
        AppendRef(lists.CoplanarFacePairsHead, lists.CoplanarFacePairsTail, fa);
        AppendRef(lists.CoplanarFacePairsHead, lists.CoplanarFacePairsTail, fb);
        lists.CoplanarFacePairCount = 2;
        const Status done = Reorganise();
        SCOPED_TRACE("mode " + std::to_string(c.mode) + (c.facing ? ", facing" : ", the same way"));
        EXPECT_EQ(FaceColours(), c.facesLeft);
        EXPECT_EQ(ListFaults(), std::vector<std::string>{});
        ASSERT_FALSE(done.ok());
        EXPECT_EQ(done.failure().message, 63);  // four edges only
    }
}

TEST_F(BooleanReorganisationTest, DifferingCoincidentFaceHandsItsEdgesToTheFirst) {
    FaceNode* fa = AddFace({0, 0, 1}, 0, 1);
    FaceNode* fb = AddFace({0, 0, -1}, 0, 2);
    FaceNode* side = AddFace({0, -1, 0}, 0, 3);
    FaceNode* side2 = AddFace({0, 1, 0}, 0, 4);
    PointNode* p[5];
    for (int i = 0; i < 4; ++i) p[i] = AddPoint({Extended(i == 1 || i == 2), Extended(i >= 2), 0});
    p[4] = AddPoint({2, 0, 0});
    for (int i = 0; i < 4; ++i) AddEdge(p[i], p[(i + 1) % 4], fa, side);
    EdgeNode* a = AddEdge(p[1], p[4], fb, side2);
    EdgeNode* b = AddEdge(p[4], p[2], fb, side2);
    EdgeNode* c = AddEdge(p[2], p[1], fb, side2);
    AppendRef(lists.CoplanarFacePairsHead, lists.CoplanarFacePairsTail, fa);
    AppendRef(lists.CoplanarFacePairsHead, lists.CoplanarFacePairsTail, fb);
    lists.CoplanarFacePairCount = 2;
    (void)Reorganise();
    EXPECT_EQ(FaceColours(), (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(fa->edgeCount, 7);
    for (const EdgeNode* e : {a, b, c}) EXPECT_EQ(e->face1, fa);
    EXPECT_EQ(ListFaults(), std::vector<std::string>{});
}

// A face that lost all but two of its edges goes, and the edges that named it
// no longer do: the check then finds them open.
TEST_F(BooleanReorganisationTest, FaceLeftWithTwoEdgesGoesAndItsEdgesAreOpen) {
    Cube cube = BuildCube(1);
    EdgeNode* gone1 = cube.edges.at({4, 5});
    EdgeNode* gone2 = cube.edges.at({5, 7});
    AppendRef(lists.DeleteListHead, lists.DeleteListTail, gone1);
    AppendRef(lists.DeleteListHead, lists.DeleteListTail, gone2);
    lists.DeleteCount = 2;
    AppendRef(lists.PointsToCheckHead, lists.PointsToCheckTail, cube.corners[5]);
    EdgeNode* open1 = cube.edges.at({4, 6});
    EdgeNode* open2 = cube.edges.at({6, 7});
    const Status done = Reorganise();
    ModelState& m = model();
    EXPECT_EQ(FaceColours(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(m.EdgeCount, 10);
    EXPECT_EQ(m.PointCount, 8);  // corner 5 still ends the edge to corner 1
    EXPECT_EQ(ListFaults(), std::vector<std::string>{});
    for (const EdgeNode* e : {open1, open2}) EXPECT_TRUE(!e->face1 || !e->face2);
    ASSERT_FALSE(done.ok());
    EXPECT_EQ(done.failure().fault, Fault::NoResult);
    EXPECT_EQ(BooleanErrorCode(done.failure()), 67);
    EXPECT_EQ(BooleanCheckCodeOf(done.failure()), 67);
    EXPECT_EQ(done.failure().text, "");  // the message names it
}

TEST_F(BooleanReorganisationTest, EveryUseOfARemovedEdgeLeavesTheFace) {
    Cube cube = BuildCube(1);
    EdgeNode* twice = cube.edges.at({0, 1});
    AddUse(cube.faces[4], twice);  // a bridge used both ways
    RemoveEdgeFromAllFaces(twice);
    for (const FaceNode* f : cube.faces) {
        EXPECT_EQ(f->edgeCount, Length(f->firstEdgeUse, f->lastEdgeUse));
        for (const EdgeUseNode* u : Walk(f->firstEdgeUse, f->lastEdgeUse)) EXPECT_NE(u->edge, twice);
    }
    EXPECT_EQ(cube.faces[4]->edgeCount, 3);
    EXPECT_EQ(cube.faces[2]->edgeCount, 3);
}

TEST_F(BooleanReorganisationTest, ResultCheckNamesTheFirstFault) {
    struct Case {
        const char* name;
        void (*spoil)(Cube&);
        int32_t code;
    };
    const Case cases[] = {
        {"sound cube", [](Cube&) {}, 0},
        {"three points", [](Cube&) {
             ModelState& m = model();
             FreeList(m.FaceListHead, m.FaceListTail);
             FreeList(m.EdgeListHead, m.EdgeListTail);
             for (int i = 0; i < 5; ++i) {
                 PointNode* p = m.PointListHead;
                 Unlink(p, m.PointListHead, m.PointListTail);
                 FreeNode(p);
             }
             m.PointCount = 3, m.EdgeCount = 0, m.FaceCount = 0;
         }, 62},
        {"five edges", [](Cube& c) {
             ModelState& m = model();
             int left = 5;
             for (auto& [key, e] : c.edges)
                 if (left-- <= 0) {
                     RemoveEdgeFromAllFaces(e);
                     Unlink(e, m.EdgeListHead, m.EdgeListTail);
                     FreeNode(e);
                     --m.EdgeCount;
                 }
         }, 63},
        {"three faces", [](Cube& c) {
             ModelState& m = model();
             for (int i = 0; i < 3; ++i) {
                 Unlink(c.faces[i], m.FaceListHead, m.FaceListTail);
                 FreeNode(c.faces[i]);
                 --m.FaceCount;
             }
             for (EdgeNode* e : Walk(m.EdgeListHead, m.EdgeListTail)) e->face1 = e->face2 = nullptr;
         }, 64},
        {"face of two edges", [](Cube& c) {
             FaceNode* f = c.faces[5];
             for (int i = 0; i < 2; ++i) {
                 EdgeUseNode* u = f->firstEdgeUse;
                 Unlink(u, f->firstEdgeUse, f->lastEdgeUse);
                 FreeNode(u);
                 --f->edgeCount;
             }
         }, 65},
        {"corner off its planes", [](Cube& c) { c.corners[7]->position.z += 0.01; }, 66},
        {"two uses missing", [](Cube& c) { c.faces[3]->edgeCount += 2; }, 166},
        {"three uses too many", [](Cube& c) {
             for (int i = 0; i < 3; ++i) {
                 EdgeUseNode* u = NewNode<EdgeUseNode>();
                 u->edge = c.faces[3]->firstEdgeUse->edge;
                 Append(u, c.faces[3]->firstEdgeUse, c.faces[3]->lastEdgeUse);
             }
         }, 167},
        {"open edge", [](Cube& c) { c.edges.at({2, 3})->face2 = nullptr; }, 67},
        // The edge still names both faces, but one of them no longer uses it.
        {"edge one face left", [](Cube& c) {
             FreeUsesOfEdge(c.faces[0], c.edges.at({0, 2}), false);
         }, 67},
        {"face closed round another face's edge", [](Cube& c) {
             RedirectEdgeUses(c.faces[5], c.edges.at({5, 7}), c.edges.at({4, 5}));
         }, 67},
        // Both faces still use it, but it names the top in place of one.
        {"edge naming a face it does not bound", [](Cube& c) { c.edges.at({0, 1})->face2 = c.faces[5]; }, 67},
    };
    const std::map<int32_t, std::vector<std::string>> texts = {
        {166, {"In a facet is (are) missing\n2 Edge(s).", "In einer Seitenfläche fehlt (fehlen)\n2 Kanten."}},
        {167, {"In a facet are too much edges.\nAbout 3.", "In einer Seitenfläche ist (sind) um\n3 Kante(n) zuviel."}},
    };
    for (const Case& c : cases)
        for (const int language : {0, 1}) {
            ClearModel();
            prefs().CurrentLanguage = language;
            Cube cube = BuildCube(1);
            c.spoil(cube);
            const Status checked = CheckBooleanResult();
            SCOPED_TRACE(std::string(c.name) + (language ? " (German)" : " (English)"));
            EXPECT_EQ(checked.ok(), c.code == 0);
            if (checked.ok()) continue;
            EXPECT_EQ(checked.failure().message, c.code);
            EXPECT_EQ(BooleanCheckCodeOf(checked.failure()), c.code);
            const auto text = texts.find(c.code);
            const std::string expected = text != texts.end() ? text->second[language] : "";
            EXPECT_EQ(checked.failure().text, expected);
        }
}

// A corner as far off its planes as the operands' corners were passes.
TEST_F(BooleanReorganisationTest, TheCheckTakesTheGivenPlaneTolerance) {
    Cube cube = BuildCube(1);
    cube.corners[7]->position.z += 0.01L;
    EXPECT_FALSE(CheckBooleanResult(0.005L).ok());
    EXPECT_TRUE(CheckBooleanResult(0.02L).ok());
}

// A square face with a triangle as long as the square is wide inside it,
// `wide` across at one end, that end's corner `lift` above the face; the
// triangle's edges bound the face on the other side, or with `twoFaces` one of
// them bounds a side face instead.
struct FoldedTriangle {
    FaceNode* square;
    FaceNode* triangle;
};

FoldedTriangle BuildFoldedTriangle(Extended wide, bool twoFaces, Extended lift) {
    FaceNode* square = AddFace({0, 0, 1}, 0, 1);
    FaceNode* triangle = AddFace({0, 0, -1}, 0, 2);
    std::vector<PointNode*> ring;
    for (const Vector3& p : std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}})
        ring.push_back(AddPoint(p));
    // The sides meet the square and a face below; their planes play no part.
    FaceNode* below = AddFace({0, 0, -1}, 1, 3);
    PointNode* apex = AddPoint({0.5L, 0.5L, -1});
    FaceNode* side = nullptr;
    for (size_t i = 0; i < ring.size(); ++i) {
        side = AddFace({0, 0, 0}, 0, 4);
        AddEdge(ring[i], ring[(i + 1) % ring.size()], square, side);
        AddEdge(ring[i], apex, side, below);
    }
    PointNode* a = AddPoint({0.1L, 0.5L, 0});
    PointNode* b = AddPoint({0.9L, 0.5L, 0});
    PointNode* c = AddPoint({0.9L, 0.5L + wide, lift});
    AddEdge(a, b, twoFaces ? side : square, triangle);
    AddEdge(b, c, square, triangle);
    AddEdge(c, a, square, triangle);
    return {square, triangle};
}

// A triangle lying in a hole of one face goes with its edges, thin or wide; one
// that also bounds another face, or stands off the face's plane, stays.
TEST_F(BooleanReorganisationTest, AFlatFlapFoldedIntoAFaceGoes) {
    struct Case {
        const char* name;
        Extended wide;
        bool twoFaces;
        Extended lift;
        bool goes;
        int32_t squareUses;
    };
    const Case cases[] = {
        {"thin", 1e-5L, false, 0, true, 4},
        {"wide", 0.4L, false, 1e-5L, true, 4},
        {"bounding two faces", 1e-5L, true, 0, false, 6},
        {"off the plane", 0.4L, false, 1e-4L, false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearModel();
        const FoldedTriangle built = BuildFoldedTriangle(c.wide, c.twoFaces, c.lift);
        EXPECT_EQ(RemoveFlatFlaps(2e-5L), c.goes);
        const ModelState& m = model();
        EXPECT_EQ(m.FaceCount, c.goes ? 6 : 7);
        EXPECT_EQ(Length(m.FaceListHead, m.FaceListTail), m.FaceCount);
        EXPECT_EQ(m.EdgeCount, c.goes ? 8 : 11);
        EXPECT_EQ(Length(m.EdgeListHead, m.EdgeListTail), m.EdgeCount);
        EXPECT_EQ(built.square->edgeCount, c.squareUses);
        EXPECT_EQ(Length(built.square->firstEdgeUse, built.square->lastEdgeUse), c.squareUses);
        if (!c.goes) continue;
        for (const EdgeNode* e : Walk(m.EdgeListHead, m.EdgeListTail))
            EXPECT_TRUE(e->face1 != built.triangle && e->face2 != built.triangle);
    }
}

// Two triangles on one another, sharing all their edges, bound nothing: they
// go unless one corner stands off the other's plane.
TEST_F(BooleanReorganisationTest, TwoFacesFoldedOntoEachOtherGoAsASheet) {
    for (const Extended lift : {0.0L, 1e-5L, 1e-4L}) {
        SCOPED_TRACE(double(lift));
        ClearModel();
        FaceNode* up = AddFace({0, 0, 1}, 0, 1);
        FaceNode* down = AddFace({0, 0, -1}, 0, 2);
        PointNode* a = AddPoint({0, 0, 0});
        PointNode* b = AddPoint({1, 0, 0});
        PointNode* c = AddPoint({0, 1, lift});
        AddEdge(a, b, up, down);
        AddEdge(b, c, up, down);
        AddEdge(c, a, up, down);
        const bool goes = lift < 2e-5L;
        EXPECT_EQ(RemoveFlatFlaps(2e-5L), goes);
        EXPECT_EQ(model().FaceCount, goes ? 0 : 2);
        EXPECT_EQ(model().EdgeCount, goes ? 0 : 3);
        EXPECT_EQ(Length(model().EdgeListHead, model().EdgeListTail), model().EdgeCount);
    }
}

// A square face holding two edges between the same two points, each also
// bounding a face of a solid touching the square along that line. Inside the
// square the line leaves it, its two edges one between the solid's faces;
// from the square's corner it stays.
TEST_F(BooleanReorganisationTest, ALineWhereASolidTouchesAFaceLeavesIt) {
    for (const bool fromCorner : {false, true}) {
        SCOPED_TRACE(fromCorner ? "from a corner" : "inside");
        ClearModel();
        FaceNode* square = AddFace({0, 0, 1}, 0, 1);
        FaceNode* side = AddFace({0, 0, 0}, 0, 2);
        std::vector<PointNode*> ring;
        for (const Vector3& p : std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}})
            ring.push_back(AddPoint(p));
        for (size_t i = 0; i < ring.size(); ++i) AddEdge(ring[i], ring[(i + 1) % ring.size()], square, side);
        PointNode* p = fromCorner ? ring[0] : AddPoint({0.2L, 0.5L, 0});
        PointNode* q = AddPoint({0.8L, 0.5L, 0});
        FaceNode* left = AddFace({-1, 0, 1}, 0, 3);
        FaceNode* right = AddFace({1, 0, 1}, 0, 4);
        EdgeNode* kept = AddEdge(p, q, square, left);
        AddEdge(q, p, square, right);
        const TouchingSeams met = LiftTouchingSeams();
        EXPECT_EQ(met.lifted, !fromCorner);
        EXPECT_EQ(met.left, fromCorner);
        EXPECT_EQ(square->edgeCount, fromCorner ? 6 : 4);
        EXPECT_EQ(Length(square->firstEdgeUse, square->lastEdgeUse), square->edgeCount);
        EXPECT_EQ(model().EdgeCount, fromCorner ? 6 : 5);
        EXPECT_EQ(Length(model().EdgeListHead, model().EdgeListTail), model().EdgeCount);
        if (fromCorner) continue;
        EXPECT_EQ(std::minmax(kept->face1, kept->face2), std::minmax(left, right));
        EXPECT_TRUE(EdgeUsesContainEdge(kept, {right->firstEdgeUse, right->lastEdgeUse}));
    }
}

// The square's line p-q as two edges; the face beyond the second holds that
// one doubled too, with an edge of its own. The square's seam is lifted; the
// other seam, whose edge that lift took, is left: lifted as well, it found no
// face beyond that edge, and the run broke off.
TEST_F(BooleanReorganisationTest, ASeamWhoseEdgeAnotherLiftTookIsLeft) {
    FaceNode* square = AddFace({0, 0, 1}, 0, 1);
    FaceNode* right = AddFace({1, 0, 1}, 0, 2);
    FaceNode* side = AddFace({0, 0, 0}, 0, 3);
    FaceNode* left = AddFace({-1, 0, 1}, 0, 4);
    FaceNode* under = AddFace({0, 0, -1}, 0, 5);
    std::vector<PointNode*> ring;
    for (const Vector3& p : std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}})
        ring.push_back(AddPoint(p));
    for (size_t i = 0; i < ring.size(); ++i) AddEdge(ring[i], ring[(i + 1) % ring.size()], square, side);
    PointNode* p = AddPoint({0.2L, 0.5L, 0});
    PointNode* q = AddPoint({0.8L, 0.5L, 0});
    AddEdge(p, q, right, under);  // the face beyond meets its own doubled edge first
    EdgeNode* kept = AddEdge(p, q, square, left);
    AddEdge(q, p, square, right);
    const TouchingSeams met = LiftTouchingSeams();
    EXPECT_TRUE(met.lifted);
    EXPECT_TRUE(met.left);
    EXPECT_EQ(square->edgeCount, 4);
    EXPECT_EQ(model().EdgeCount, 6);
    EXPECT_EQ(Length(model().EdgeListHead, model().EdgeListTail), model().EdgeCount);
    EXPECT_EQ(std::minmax(kept->face1, kept->face2), std::minmax(left, right));
    EXPECT_EQ(right->edgeCount, 2);
}

// Two triangles over the same corners stand in the seam where two faces meet
// along p-q, each holding one of two edges between p and q. The fold goes and
// the two faces share one edge; it stays where a wall meets its edge, where
// one face lies beyond both edges, or where a corner stands off the plane.
TEST_F(BooleanReorganisationTest, AFoldStandingInASeamGoes) {
    struct Case {
        const char* name;
        bool wall, oneFaceBeyond;
        Extended lift;
        bool goes;
    };
    const Case cases[] = {
        {"in a seam", false, false, 0, true},
        {"a wall at its edge", true, false, 0, false},
        {"one face beyond both edges", false, true, 0, false},
        {"off the plane", false, false, 1e-4L, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearModel();
        FaceNode* left = AddFace({0, 1, 0}, 0, 1);
        FaceNode* right = c.oneFaceBeyond ? left : AddFace({0, 0, 1}, 0, 2);
        FaceNode* up = AddFace({0, 0, 1}, 0, 3);
        FaceNode* down = AddFace({0, 0, -1}, 0, 4);
        PointNode* p = AddPoint({0, 0, 0});
        PointNode* q = AddPoint({1e-5L, 0, 0});
        PointNode* r = AddPoint({0.5e-5L, 1e-5L, c.lift});
        EdgeNode* kept = AddEdge(p, q, up, left);
        AddEdge(q, p, down, right);
        EdgeNode* wallEdge = AddEdge(q, r, up, down);
        AddEdge(r, p, up, down);
        if (c.wall) AddUse(AddFace({1, 0, 0}, 0, 5), wallEdge);
        EXPECT_EQ(RemoveFoldsInSeams(2e-5L), c.goes);
        const ModelState& m = model();
        EXPECT_EQ(Length(m.FaceListHead, m.FaceListTail), m.FaceCount);
        EXPECT_EQ(Length(m.EdgeListHead, m.EdgeListTail), m.EdgeCount);
        if (!c.goes) {
            EXPECT_EQ(m.EdgeCount, 4);
            continue;
        }
        EXPECT_EQ(m.FaceCount, 2);
        EXPECT_EQ(m.EdgeCount, 1);
        EXPECT_EQ(m.EdgeListHead, kept);
        EXPECT_EQ(std::minmax(kept->face1, kept->face2), std::minmax(left, right));
        EXPECT_TRUE(EdgeUsesContainEdge(kept, {right->firstEdgeUse, right->lastEdgeUse}));
        EXPECT_EQ(right->edgeCount, 1);
    }
}

// A convex solid from its corners and its faces' rings, each face's plane
// from its ring (Newell's normal) turned away from the corners' mean.
void BuildFromRings(const std::vector<Vector3>& corners, const std::vector<std::vector<int>>& rings) {
    std::vector<PointNode*> points;
    Vector3 middle{0, 0, 0};
    for (const Vector3& c : corners) {
        points.push_back(AddPoint(c));
        middle = middle + (Extended(1) / Extended(corners.size())) * c;
    }
    std::map<std::pair<int, int>, EdgeNode*> edges;
    int32_t colour = 0;
    for (const std::vector<int>& ring : rings) {
        Vector3 n{0, 0, 0};
        for (size_t k = 0; k < ring.size(); ++k) n = n + Cross(corners[ring[k]], corners[ring[(k + 1) % ring.size()]]);
        n = (1 / VecLength(n)) * n;
        if (VecDot(n, corners[ring[0]] - middle) < 0) n = -1 * n;
        FaceNode* f = AddFace(n, VecDot(n, corners[ring[0]]), ++colour);
        for (size_t k = 0; k < ring.size(); ++k) {
            const int a = ring[k], b = ring[(k + 1) % ring.size()];
            EdgeNode*& edge = edges[{std::min(a, b), std::max(a, b)}];
            if (!edge) {
                edge = AddEdge(points[a], points[b], f, nullptr);
            } else {
                edge->face2 = f;
                AddUse(f, edge);
            }
        }
    }
}

// A cube of side 2 whose corner (2,2,2) is cut off by a triangle of legs `cut`.
void BuildCubeWithCutCorner(Extended cut) {
    std::vector<Vector3> corners;
    for (int i = 0; i < 7; ++i) corners.push_back({2.0L * (i & 1), 2.0L * ((i >> 1) & 1), 2.0L * ((i >> 2) & 1)});
    corners.insert(corners.end(), {{2 - cut, 2, 2}, {2, 2 - cut, 2}, {2, 2, 2 - cut}});
    BuildFromRings(corners, {{0, 2, 6, 4}, {1, 3, 9, 8, 5}, {0, 1, 5, 4}, {2, 3, 9, 7, 6}, {0, 1, 3, 2},
                             {4, 5, 8, 7, 6}, {7, 8, 9}});
}

// A square pyramid of height 2 on [0,2]² whose apex is two points `apart`
// along the other diagonal, joined by two thin triangles to the base corners
// on the first diagonal.
void BuildPyramidWithSplitApex(Extended apart) {
    const Extended h = apart / 2;
    BuildFromRings({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {1 + h, 1 - h, 2}, {1 - h, 1 + h, 2}},
                   {{0, 1, 2, 3}, {0, 1, 4}, {1, 2, 4}, {2, 3, 5}, {3, 0, 5}, {0, 4, 5}, {2, 4, 5}});
}

// The engine works on operands scaled by ten and tells apart points that the
// rest of the program takes as one (closer than Epsilon on every axis at the
// user's scale): such an edge's ends become one point, the faces left with
// fewer than three edges go, and edges then doubled become one, so that the
// result is the sound solid with the sliver gone.
TEST_F(BooleanReorganisationTest, EdgesShorterThanThePointToleranceCollapse) {
    const Extended scale = 10;
    const Extended narrow = 3 * Epsilon, wide = 30 * Epsilon;  // at the engine's scale
    struct Case {
        const char* name;
        void (*build)(Extended);
        Extended size;
        int32_t points, edges, faces;
        double volume;
    };
    const Case cases[] = {
        {"corner cut narrower than the tolerance", BuildCubeWithCutCorner, narrow, 8, 12, 6, 8.0},
        {"corner cut wider than the tolerance stays", BuildCubeWithCutCorner, wide, 10, 15, 7, 8.0},
        {"apex split narrower than the tolerance", BuildPyramidWithSplitApex, narrow, 5, 8, 5, 8.0 / 3},
        // a prismatoid: h/6·(bottom + 4·middle + top), the middle section (1 + wide)
        {"apex split wider than the tolerance stays", BuildPyramidWithSplitApex, wide, 6, 11, 7,
         double((8 + 4 * wide) / 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearModel();
        ResetBooleanEngineState();
        c.build(c.size);
        const Status done = Reorganise(false, {}, scale);
        EXPECT_TRUE(done.ok()) << (done.ok() ? "" : done.failure().text);
        ModelState& m = model();
        EXPECT_EQ(m.PointCount, c.points);
        EXPECT_EQ(m.EdgeCount, c.edges);
        EXPECT_EQ(m.FaceCount, c.faces);
        EXPECT_EQ(ListFaults(), std::vector<std::string>{});
        Objektdaten whole = WholeModel({1, 1, 0.5});
        const SolidShape shape{.planeTolerance = c.size, .volumeTolerance = 1e-5L};
        EXPECT_EQ(JoinedFailures(SolidCheckFailures(whole, shape)), "");
        EXPECT_NEAR(static_cast<double>(OrientedLoopVolume(whole)), c.volume, 1e-5 * c.volume);
        for (const EdgeNode* e : Walk(m.EdgeListHead, m.EdgeListTail))
            EXPECT_FALSE(PointsEqual((1 / scale) * e->startPoint->position, (1 / scale) * e->endPoint->position));
    }
}

TEST_F(BooleanReorganisationTest, EscStopsTheJoiningAndTheRunIsCancelled) {
    BuildCube(2, SplitEdge{0, 1});
    headless.pressEscapeAfterPolls(0);
    const Status done = Reorganise(false, BooleanWindowControl(BooleanUnion));
    ASSERT_FALSE(done.ok());
    EXPECT_EQ(done.failure().fault, Fault::Cancelled);
    EXPECT_EQ(model().LastKey, 0);
    EXPECT_EQ(model().EdgeCount, 13);
    EXPECT_EQ(ListFaults(), std::vector<std::string>{});
}

TEST_F(BooleanReorganisationTest, AllIntersectionsSettleEndPointsAndDrawnLines) {
    FaceNode* f = AddFace({0, 0, 1}, 0, 1);
    PointNode* a = AddPoint({0, 0, 0});
    PointNode* b = AddPoint({1, 0, 0});
    PointNode* c = AddPoint({2, 0, 0});
    EdgeNode* split = AddEdge(a, c, nullptr, nullptr);
    EdgeNode* line = AddEdge(a, b, f, nullptr, UseIntersection);
    line->kind = EdgeAuxiliary;
    DeferredEndPoint* deferred = NewNode<DeferredEndPoint>();
    deferred->edge = split;
    deferred->point = b;
    Append(deferred, lists.DeferredEndPointsHead, lists.DeferredEndPointsTail);
    SettleAllIntersections();
    EXPECT_EQ(split->endPoint, b);
    EXPECT_EQ(lists.DeferredEndPointsHead, nullptr);
    EXPECT_EQ(f->firstEdgeUse->orientation, UseInnerLine);
    EXPECT_EQ(line->kind, EdgeNormal);
}

// Memory refused once the reorganisation has begun: the Esc poll of the
// joining of collinear edges throws.
class MemoryFailingUi : public HeadlessUi {
public:
    void setStatus(const std::string& text) override {
        HeadlessUi::setStatus(text);
        if (text.ends_with(BooleanPhaseText(3))) reorganising_ = true;
    }
    bool escapePressed() override {
        if (reorganising_) throw std::bad_alloc();
        return HeadlessUi::escapePressed();
    }

private:
    bool reorganising_ = false;
};

TEST_F(BooleanReorganisationTest, MemoryFailureWhileReorganisingGivesTheMemoryCode) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt", "  S(2,2,2)"}));
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt", "  S(2,2,2)", "  T(1,1,1)"}));
    SelectAllObjects();
    ModelState& m = model();
    m.BooleanMode = BooleanUnion;
    MemoryFailingUi failing;
    setUi(&failing);
    const Outcome<BooleanRunResult> run = RunEngine(BooleanWindowControl(BooleanUnion));
    setUi(&headless);
    ASSERT_FALSE(run.ok());
    EXPECT_EQ(run.failure().fault, Fault::OutOfMemory);
    EXPECT_EQ(BooleanErrorCode(run.failure()), MemoryErrorCode);
    EXPECT_EQ(booleanEngine().SectionEdgesHead, nullptr);
    EXPECT_EQ(lists.CoplanarFacePairsHead, nullptr);
    FreeList(m.SelectionHead, m.SelectionTail);
}

// Two cubes of side 2 run through the whole engine; the second moved by
// `shift`. The counts and volumes are those of the known solids.
TEST_F(BooleanReorganisationTest, TwoCubesGiveTheKnownSolid) {
    struct Case {
        const char* name;
        int32_t mode;
        const char* size;   // of the second cube's cuboid
        const char* shift;
        int32_t points, edges, faces;
        double volume;
        int genus = 0;
        int shells = 1;
    };
    const Case cases[] = {
        {"union of overlapping cubes", BooleanUnion, "  S(2,2,2)", "  T(1,1,1)", 20, 30, 12, 15},
        {"intersection of overlapping cubes", BooleanIntersection, "  S(2,2,2)", "  T(1,1,1)", 8, 12, 6, 1},
        {"difference of overlapping cubes", BooleanDifference, "  S(2,2,2)", "  T(1,1,1)", 14, 21, 9, 7},
        {"union of stacked cubes", BooleanUnion, "  S(2,2,2)", "  T(0,0,2)", 8, 12, 6, 16},
        {"union of cubes touching on part of a face", BooleanUnion, "  S(2,2,2)", "  T(2,1,0)", 16, 24, 10, 16},
        {"union of cubes sharing a whole face", BooleanUnion, "  S(2,2,2)", "  T(2,0,0)", 8, 12, 6, 16},
        {"difference of a cube resting on top", BooleanDifference, "  S(2,2,2)", "  T(0,0,2)", 8, 12, 6, 8},
        {"difference of a bar through the cube", BooleanDifference, "  S(1,1,4)", "  T(0.5,0.5,-1)", 16, 24, 10, 6, 1},
        {"intersection of a bar through the cube", BooleanIntersection, "  S(1,1,4)", "  T(0.5,0.5,-1)", 8, 12, 6, 2},
        {"union of a bar through the cube", BooleanUnion, "  S(1,1,4)", "  T(0.5,0.5,-1)", 24, 36, 16, 10},
        {"difference of a slab cutting the cube in two", BooleanDifference, "  S(4,4,1)", "  T(-1,-1,0.5)", 16, 24, 12, 4, 0, 2},
        {"union of a cube standing inside a cuboid's top", BooleanUnion, "  S(1,1,1)", "  T(0.5,0.5,2)", 16, 24, 11, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearModel();
        ResetBooleanEngineState();
        ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt", "  S(2,2,2)"}));
        ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt", c.size, c.shift}));
        ModelState& m = model();
        SelectAllObjects();
        m.BooleanMode = c.mode;
        ASSERT_TRUE(RunEngine().ok());
        EXPECT_EQ(ListFaults(), std::vector<std::string>{});
        BuildBooleanResultObject(c.mode);
        m.BooleanMode = 0;
        Objektdaten* result = m.ObjectListTail;
        ScaleObject(result, 1 / m.BooleanFactor);
        // Walls taken from the subtracted cube face inwards until the caller turns them.
        if (c.mode == BooleanDifference) OrientFacesOutward(result);
        EXPECT_EQ(result->pointCount, c.points);
        EXPECT_EQ(result->edgeCount, c.edges);
        EXPECT_EQ(result->faceCount, c.faces);
        SolidShape shape;
        shape.genus = c.genus;
        shape.shells = c.shells;
        EXPECT_EQ(JoinedFailures(SolidCheckFailures(*result, shape)), "");
        EXPECT_NEAR(static_cast<double>(OrientedLoopVolume(*result)), c.volume, 1e-6);
        FreeList(m.SelectionHead, m.SelectionTail);
    }
}

// Two faceted spheres, the second moved off the first: every result is a
// sound solid, and the volumes obey inclusion and exclusion.
TEST_F(BooleanReorganisationTest, SphereVolumesAddUp) {
    std::map<int32_t, double> volume;
    for (const int32_t mode : {0, int32_t(BooleanUnion), int32_t(BooleanIntersection), int32_t(BooleanDifference)}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        ClearModel();
        ResetBooleanEngineState();
        ASSERT_TRUE(RunProtocolLines({"KUGEL12 rot,1,Projekt"}));
        ModelState& m = model();
        if (mode == 0) {
            volume[mode] = static_cast<double>(OrientedLoopVolume(*m.ObjectListHead));
            continue;
        }
        ASSERT_TRUE(RunProtocolLines({"KUGEL12 blau,1,Projekt", "  T(0.5371,0.2913,0.1777)"}));
        SelectAllObjects();
        m.BooleanMode = mode;
        ASSERT_TRUE(RunEngine().ok());
        EXPECT_EQ(ListFaults(), std::vector<std::string>{});
        BuildBooleanResultObject(mode);
        m.BooleanMode = 0;
        Objektdaten* result = m.ObjectListTail;
        ScaleObject(result, 1 / m.BooleanFactor);
        if (mode == BooleanDifference) OrientFacesOutward(result);
        EXPECT_EQ(JoinedFailures(SolidCheckFailures(*result)), "");
        volume[mode] = static_cast<double>(OrientedLoopVolume(*result));
        FreeList(m.SelectionHead, m.SelectionTail);
    }
    const double sphere = volume[0], common = volume[BooleanIntersection];
    EXPECT_GT(common, 0.1 * sphere);
    EXPECT_LT(common, 0.9 * sphere);
    EXPECT_NEAR(volume[BooleanUnion], 2 * sphere - common, 1e-9 * sphere);
    EXPECT_NEAR(volume[BooleanDifference], sphere - common, 1e-9 * sphere);
}

}  // namespace
}  // namespace kiv::test
