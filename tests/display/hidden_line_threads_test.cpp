// The hidden-line removal drawn by several threads: the same display list,
// entry for entry, as drawn by the calling thread alone.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <new>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/status_texts.h"
#include "display/catalogue_solids.h"
#include "display/display_list.h"
#include "display/escape_after_polls.h"
#include "display/hidden_lines.h"
#include "display/solid_scenes.h"
#include "display/view_state.h"
#include "geometry/face_planes.h"
#include "geometry/point_in_face_image.h"
#include "kernel/extreme_edges.h"
#include "platform/headless_ui.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/catalogue_query.h"
#include "protocol/object_builder.h"
#include "protocol/project_file_reader.h"
#include "protocol/project_files.h"
#include "protocol/project_management.h"
#include "protocol/protocol_run.h"
#include "support/model_fixture.h"
#include "support/paths.h"

namespace kiv {
namespace {

// Entries are compared and printed as doubles, so differences below double precision do not count.
double D(Extended x) { return static_cast<double>(x); }

// What a pass leaves: the entries, the count, the error and the kinds of the edges.
struct PassResult {
    std::vector<DisplayListEntry> entries;
    int32_t count = 0;
    int32_t error = 0;
    // Shows whether Esc ended the pass; ExpectSamePass leaves it out.
    int32_t lastKey = 0;
    std::vector<uint8_t> kinds;
};

// The kinds in list order, object by object, so two results can be compared place by place. They
// are part of the result because a pass can change them.
std::vector<uint8_t> EdgeKinds() {
    std::vector<uint8_t> kinds;
    for (Objektdaten* object : Walk(model().ObjectListHead, model().ObjectListTail))
        for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) kinds.push_back(edge->kind);
    return kinds;
}

// Runs one pass from an empty display list and copies what it leaves. One thread means the calling
// thread alone, and a batch size of 0 leaves the size to the pass. The thread setting is global,
// so it is put back to 0 before the result is read.
PassResult Pass(int threads, int batchEdges) {
    SetHiddenLineThreads(threads, batchEdges);
    ClearDisplayList();
    RemoveHiddenLines();
    SetHiddenLineThreads(0);
    PassResult result;
    // The entries are copied by value because the next pass clears the list; their copied links
    // must not be followed.
    for (DisplayListEntry* e : Walk(model().DisplayListHead, model().DisplayListTail)) result.entries.push_back(*e);
    result.count = model().DisplayListCount;
    result.error = model().ErrorCode;
    result.lastKey = model().LastKey;
    result.kinds = EdgeKinds();
    return result;
}

// Compares only the first count entries, so a pass that was cut short can be held against the
// start of a full one. It stops at the first difference, and links are not compared.
void ExpectSameEntries(const std::vector<DisplayListEntry>& got, const std::vector<DisplayListEntry>& want,
                       size_t count) {
    ASSERT_GE(got.size(), count);
    ASSERT_GE(want.size(), count);
    for (size_t i = 0; i < count; ++i) {
        const DisplayListEntry& g = got[i];
        const DisplayListEntry& w = want[i];
        ASSERT_TRUE(D(g.x) == D(w.x) && D(g.y) == D(w.y) && g.penDown == w.penDown && g.lineWidth == w.lineWidth &&
                    g.style == w.style && g.colour == w.colour)
            << "entry " << i << ": " << D(g.x) << " " << D(g.y) << " " << int(g.penDown) << " " << g.lineWidth
            << " " << int(g.style) << " " << g.colour << ", wanted " << D(w.x) << " " << D(w.y) << " "
            << int(w.penDown) << " " << w.lineWidth << " " << int(w.style) << " " << w.colour;
    }
}

void ExpectSamePass(const PassResult& got, const PassResult& want) {
    EXPECT_EQ(got.count, want.count);
    EXPECT_EQ(got.error, want.error);
    EXPECT_EQ(got.kinds, want.kinds);
    // The sizes are checked first, as the comparison below would accept extra entries at the end.
    ASSERT_EQ(got.entries.size(), want.entries.size());
    ExpectSameEntries(got.entries, want.entries, want.entries.size());
}

// A direction to look from, given by its angles, and the kind of projection.
struct View {
    Extended longitude, latitude;
    int projection;
};

const std::vector<View> EveryView = {{34.3L, 23.2L, ProjectionAxonometric},
                                     {-120, 35, ProjectionAxonometric},
                                     {0, 90, ProjectionAxonometric},
                                     {40, 25, ProjectionCentral},
                                     {-70, 15, ProjectionCentral}};
// One view of each projection, for the random solids and the example projects.
const std::vector<View> TwoViews = {{-120, 35, ProjectionAxonometric}, {40, 25, ProjectionCentral}};

struct Setting {
    int mode;
    bool outlineOnly;
};

// Pairs of mode and outline flag; mode -1 is the wire frame. Mode 2 with outlines only is covered
// by the contour test instead.
const Setting Settings[] = {{-1, false}, {-1, true}, {2, false}, {3, false}, {3, true}};

// Supplies a user interface that needs no window, and compares threaded passes with a
// single-threaded one.
class HiddenLineThreadsTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ResetDisplayBuildState();
        setUi(&headless);
    }
    // Thread count and user interface are global. The interface is a member of this fixture, so
    // the pointer to it must be dropped before the fixture goes.
    void TearDown() override {
        SetHiddenLineThreads(0);
        setUi(nullptr);
        ModelTest::TearDown();
    }

    // Every view and setting: one thread against several, in small batches and
    // in batches as the pass chooses them.
    static void ExpectThreadsAgree(int minimumEntries, const std::vector<View>& views = EveryView) {
        for (const View& v : views) {
            test::LookFrom(v.longitude, v.latitude, v.projection);
            ASSERT_EQ(model().ErrorCode, 0);
            for (const Setting& s : Settings) {
                SCOPED_TRACE(testing::Message() << "view " << D(v.longitude) << " " << D(v.latitude)
                                                << (v.projection == ProjectionCentral ? " central" : "") << ", mode "
                                                << s.mode << (s.outlineOnly ? " outline" : ""));
                view().HiddenLineMode = s.mode;
                view().OutlineOnly = s.outlineOnly ? 1 : 0;
                // The pass on the calling thread alone is the reference for the two threaded ones.
                const PassResult alone = Pass(1, 0);
                EXPECT_EQ(alone.error, 0);
                // Without a minimum, two empty lists would agree and the test would prove nothing.
                EXPECT_GE(static_cast<int>(alone.entries.size()), minimumEntries);
                // Batches of 37 edges end in the middle of objects, so the order must also hold
                // across such borders.
                ExpectSamePass(Pass(4, 37), alone);
                ExpectSamePass(Pass(8, 0), alone);
            }
        }
    }

    HeadlessUi headless;
};


// Shifts an object after it was built. Bounds and face planes depend on the point positions, so
// both are computed again once all points have moved; the inside point has to move along by
// itself.
void MoveObject(Objektdaten* object, const Vector3& offset) {
    for (PointNode* p : Walk(object->firstPoint, object->lastPoint)) p->position = p->position + offset;
    object->insidePoint = object->insidePoint + offset;
    UpdateObjectBounds(object);
    EXPECT_TRUE(ComputeFacePlanes(object).ok());
}

// Spheres and tori in turn, in rows of five, close enough to pass through each
// other, the rows rising one behind the other.
TEST_F(HiddenLineThreadsTest, SpheresAndToriAgree) {
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(i % 2 == 0 ? test::BuildSphere16() : test::BuildTorus());
        // The solid just built is the last in the object list. Number 7, a torus, has column 2 and
        // row 1 and moves by (3.4, 2.4, 0.5).
        MoveObject(model().ObjectListTail, {1.7L * (i % 5), 2.4L * (i / 5), 0.5L * (i / 5)});
    }
    ExpectThreadsAgree(1000);
}

// A square plate with three square holes, each joined to a corner of the plate
// by a bridge edge.
void AddPlateWithHoles(Extended x0, Extended y0, Extended z, Extended side) {
    Objektdaten* object = test::NewTestObject();
    FaceNode* face = test::AddTestFace(object);
    // Adds a closed square of four edges to the face. Points and edges already in the object are
    // reused, which lets bridges and rings share their corners.
    auto ring = [&](Extended x, Extended y, Extended s) {
        const Vector3 corners[4] = {{x, y, z}, {x + s, y, z}, {x + s, y + s, z}, {x, y + s, z}};
        for (int i = 0; i < 4; ++i)
            test::AddTestUse(face, test::EdgeBetweenPoints(object, test::PointAt(object, corners[i]),
                                                           test::PointAt(object, corners[(i + 1) % 4])));
    };
    // Both ends must be given at corners of existing rings, otherwise PointAt would add new points
    // and the hole would not be joined.
    auto bridge = [&](const Vector3& a, const Vector3& b) {
        test::AddTestUse(face, test::EdgeBetweenPoints(object, test::PointAt(object, a), test::PointAt(object, b)));
    };
    // With side 4 a hole is 0.8 wide. For the plate at (-5, -4) the first hole runs from -4.2 to
    // -3.4 in x, the second from -2.6 to -1.8, and the third sits above the second.
    const Extended hole = side / 5, x1 = x0 + side, y1 = y0 + side;
    ring(x0, y0, side);
    ring(x0 + hole, y0 + hole, hole);
    ring(x1 - 2 * hole, y0 + hole, hole);
    ring(x1 - 2 * hole, y1 - 2 * hole, hole);
    bridge({x0, y0, z}, {x0 + hole, y0 + hole, z});
    bridge({x1, y0, z}, {x1 - hole, y0 + hole, z});
    bridge({x1, y1, z}, {x1 - hole, y1 - hole, z});
    test::FinishSolid(object, {}, false, {x0 + side / 2, y0 + side / 2, z});
}

// Atomic because the collector may be called from several drawing threads at once.
std::atomic<int> outlinesCollected{0};

// Counts the call and passes it on unchanged, so the pass gets the same outline as without
// counting.
void CountingOutlineCollector(int turned, FaceNode* face, EdgeRefEntry*& head, EdgeRefEntry*& tail) {
    ++outlinesCollected;
    CollectFaceExtremeEdges(turned, face, head, tail);
}

// Many boxes and prisms, convex and general, some through others, under plates
// with holes (bridged faces tested against their outline).
TEST_F(HiddenLineThreadsTest, ManyBoxesAndPrismsAgree) {
    for (int i = 0; i < 2; ++i) AddPlateWithHoles(-5 + 5 * i, -4 + 3 * i, 1.5L + 0.4L * i, 4);
    // The fixed seed gives the same scene on each run with the same library.
    std::mt19937 random(31);
    std::uniform_real_distribution<double> place(-6, 6), size(0.3, 2.5), unit(0, 1);
    for (int i = 0; i < 60; ++i) {
        const Vector3 lo{place(random), place(random), place(random) / 3};
        const Vector3 hi{lo.x + size(random), lo.y + size(random), lo.z + size(random)};
        if (unit(random) < 0.6) {
            test::AddBox(lo, hi, unit(random) < 0.5);
        } else {
            // Half the shorter side as radius, with the centre at that distance from the low
            // corner, keeps the prism inside the box from lo to hi.
            const Extended r = fminl(hi.x - lo.x, hi.y - lo.y) / 2;
            // The remainder is 0 to 5, so the polygon has three to eight corners.
            test::AddPrism(test::RegularPolygon(3 + static_cast<int>(random() % 6), r, lo.x + r, lo.y + r),
                           lo.z, hi.z, unit(random) < 0.5);
        }
    }
    SetFaceExtremeEdgeCollector(CountingOutlineCollector);
    outlinesCollected = 0;
    ExpectThreadsAgree(500, TwoViews);
    // Proves that the outline of a face was really collected; otherwise the scene could agree
    // without touching that path.
    EXPECT_GT(outlinesCollected.load(), 0);
}

// The examples: faces with holes, open objects, surfaces, lines without faces.
TEST_F(HiddenLineThreadsTest, ExampleProjectsAgree) {
    for (const char* name : {"house", "cutting_and_drilling", "booleans", "torus_and_sphere", "surfaces",
                             "faces_and_edges", "rounded_corners"}) {
        SCOPED_TRACE(name);
        // Model, display, file and project state are all reset, so nothing of the example before
        // reaches this one.
        InitialiseAll();
        ResetDisplayBuildState();
        ResetProjectFileState();
        ResetProjectManagement();
        ASSERT_TRUE(LoadProjectFile(test::SourcePath(std::string("examples/") + name + ".kvp")))
            << model().ErrorText;
        const ListEnds<Texte> lines{model().ProtocolHead, model().ProtocolTail};
        // The same protocol lines are run twice, first with 0 and then with 1; a failure of the
        // first run skips the second.
        ASSERT_TRUE(RunProtocol("kvp", 0, lines) && RunProtocol("kvp", 1, lines)) << model().ErrorText;
        ExpectThreadsAgree(10, TwoViews);
    }
}

// An edge that holds the contour kind from before turns auxiliary when drawn;
// the edges drawn after it see that, so such a scene is drawn in order.
TEST_F(HiddenLineThreadsTest, ContourKindsFromBeforeGiveTheSameList) {
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(i % 2 == 0 ? test::BuildSphere16() : test::BuildTorus());
        MoveObject(model().ObjectListTail, {1.7L * i, 0, 0});
    }
    test::LookFrom(34.3L, 23.2L);
    view().HiddenLineMode = 2;
    view().OutlineOnly = 1;
    // Marks the 7th, 14th, 21st edge and so on, counted through all objects. The counter starts
    // anew on each call, so both calls mark the same edges.
    auto markSome = [] {
        int i = 0;
        for (Objektdaten* object : Walk(model().ObjectListHead, model().ObjectListTail))
            for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge))
                if (++i % 7 == 0) edge->kind = EdgeContour;
    };
    markSome();
    const PassResult alone = Pass(1, 0);
    // The pass must have turned every marked edge into another kind.
    for (const uint8_t kind : alone.kinds) EXPECT_NE(kind, EdgeContour);
    // The first pass used the marks up, so they are set again to give the threaded pass the same
    // start.
    markSome();
    ExpectSamePass(Pass(4, 37), alone);
}

// Esc between two batches keeps the entries of the edges before the batch: the
// start of the full list.
TEST_F(HiddenLineThreadsTest, EscapeKeepsTheStartOfTheList) {
    // Thirty boxes of twelve edges make 360 edges, far more than the two batches drawn before Esc.
    for (int i = 0; i < 30; ++i) test::AddBox({i * 1.5L, 0, 0}, {i * 1.5L + 1, 1, 1}, i % 2 == 0);
    test::LookFrom(34.3L, 23.2L);
    for (const int mode : {-1, 2, 3}) {
        SCOPED_TRACE(mode);
        view().HiddenLineMode = mode;
        const PassResult full = Pass(1, 0);
        // One poll before each batch of 40 edges: two batches are drawn.
        test::EscapeAfterPolls escape(2);
        setUi(&escape);
        const PassResult partial = Pass(4, 40);
        // Put back at once, as the scripted interface lives only until the end of this round.
        setUi(&headless);
        EXPECT_EQ(partial.lastKey, EscKey);
        EXPECT_EQ(partial.error, 0);
        EXPECT_EQ(partial.count, static_cast<int32_t>(partial.entries.size()));
        ASSERT_GT(partial.entries.size(), 0u);
        // Something must be drawn and something must be missing, or the comparison of the start
        // would say little.
        ASSERT_LT(partial.entries.size(), full.entries.size());
        ExpectSameEntries(partial.entries, full.entries, partial.entries.size());
        // The wire frame draws every edge as one line.
        if (mode == -1) {
            int lines = 0;
            for (const DisplayListEntry& e : partial.entries) lines += e.penDown;
            // Two batches of 40 edges give 80 lines, and the sum counts them because only drawn
            // entries have the pen down.
            EXPECT_EQ(lines, 80);
        }
        // Cleared so that the Esc of this mode does not carry over to the next.
        model().LastKey = 0;
    }
}

// A thread that runs out of memory while drawing leaves its chunk undrawn:
// the pass must still end, with the memory message, the entries made before
// kept.
void ThrowOffTheCallingThread(int worker) {
    // Worker 0 is the calling thread; any other fails as soon as the hook runs on it.
    if (worker != 0) throw std::bad_alloc();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));  // leaves chunks to the others
}

TEST_F(HiddenLineThreadsTest, MemoryShortOnAnotherThreadEndsThePass) {
    for (int i = 0; i < 30; ++i) test::AddBox({i * 1.5L, 0, 0}, {i * 1.5L + 1, 1, 1}, i % 2 == 0);
    test::LookFrom(34.3L, 23.2L);
    view().HiddenLineMode = 3;
    const PassResult full = Pass(1, 0);
    SetHiddenLineChunkHook(ThrowOffTheCallingThread);
    // A batch of 400 is larger than the 360 edges of the scene, so the failure falls into the only
    // batch.
    const PassResult partial = Pass(4, 400);
    // Removed before the checks, so no later pass runs into the throwing hook.
    SetHiddenLineChunkHook(nullptr);
    EXPECT_EQ(partial.error, MemoryErrorCode);
    ASSERT_LT(partial.entries.size(), full.entries.size());
    ExpectSameEntries(partial.entries, full.entries, partial.entries.size());
}

// Kept outside the test because the progress callback is a plain function and cannot carry a list
// of its own.
std::vector<std::string> progressShown;

void RecordProgress(const std::string& text, bool visible) { progressShown.push_back(visible ? text : "hidden"); }

// The label passes every tenth in turn, batches or not.
TEST_F(HiddenLineThreadsTest, ProgressShowsEveryTenthOnce) {
    for (int i = 0; i < 30; ++i) test::AddBox({i * 1.5L, 0, 0}, {i * 1.5L + 1, 1, 1}, i % 2 == 0);
    test::LookFrom(34.3L, 23.2L);
    view().HiddenLineMode = 3;
    SetHiddenLineProgress(RecordProgress);
    progressShown.clear();
    Pass(1, 0);
    // The last text shown is 90 %; the end of the pass hides the label instead of showing 100.
    const std::vector<std::string> expected = {"0 %",  "10 %", "20 %", "30 %", "40 %",  "50 %",
                                               "60 %", "70 %", "80 %", "90 %", "hidden"};
    EXPECT_EQ(progressShown, expected);
    // Of 360 edges a batch of 7 is less than a tenth, while one of 100 passes over two or more
    // tenths at once; neither may repeat or skip a text.
    for (const int batch : {7, 100}) {
        progressShown.clear();
        Pass(4, batch);
        EXPECT_EQ(progressShown, expected);
    }
    // The callback is global and would otherwise go on recording in later tests.
    SetHiddenLineProgress(nullptr);
}

}  // namespace
}  // namespace kiv
