// The hidden-line removal and the display list it builds.

#include "display/hidden_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "core/colour_text.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/sort_tree.h"
#include "core/status_texts.h"
#include "display/display_list.h"
#include "display/escape_after_polls.h"
#include "display/pierce_points.h"
#include "display/ray_judge.h"
#include "display/solid_scenes.h"
#include "display/view_culling.h"
#include "display/visibility.h"
#include "platform/headless_ui.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

using test::Distance;
using test::Piece;
using test::Pieces;
using test::SegmentDistance;

// Places small solids in the model, runs the hidden-line removal over them and checks the
// resulting display list in three ways: against counts and corners known from the geometry,
// against rays cast to the viewer, and entry by entry against a plain second implementation. A
// test adds its objects, sets the view with LookFrom, calls Build and then reads the list back
// through Pieces or by walking it. Model, view and display build state are global, so a test that
// makes several scenes has to reset them before each one. Projected points are read only after
// LookFrom.
int Count(const std::vector<Piece>& pieces, int style) {
    int n = 0;
    for (const Piece& p : pieces) n += p.style == style;
    return n;
}

// Narrows for the test macros, which compare doubles. An exact comparison through D therefore
// ignores differences that are too small for a double to hold.
double D(Extended x) { return static_cast<double>(x); }

// Shared set-up for the tests. The user interface is a member, so the global pointer to it is
// valid only while the test object lives.
class HiddenLinesTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The build state outlives a single test, so it is reset here in addition to the model.
        ResetDisplayBuildState();
        setUi(&headless);
    }
    void TearDown() override {
        // Detaches the interface before the member it points to is destroyed, so that no dangling
        // pointer is left for the next test.
        setUi(nullptr);
        ModelTest::TearDown();
    }

    // Runs one removal from an empty list. Mode -1 draws the wire frame, mode 2 adds the hidden
    // pieces as thin lines in the hidden style, and mode 3 draws the visible ones only. The stored
    // count must match the real list length, since the two are kept separately.
    static void Build(int mode, bool outlineOnly = false) {
        view().HiddenLineMode = mode;
        view().OutlineOnly = outlineOnly ? 1 : 0;
        ClearDisplayList();
        RemoveHiddenLines();
        EXPECT_EQ(model().ErrorCode, 0);
        EXPECT_EQ(model().DisplayListCount, Length(model().DisplayListHead, model().DisplayListTail));
    }

    // Every line starts where the pen is, and no move goes to where it already is.
    static void ExpectWellFormed() {
        // A pen position far from the drawing, so that the first move passes the distance check
        // below.
        Vector2 pen{1e30L, 1e30L};
        bool first = true;
        for (DisplayListEntry* e : Walk(model().DisplayListHead, model().DisplayListTail)) {
            // No earlier entry gives a line its start, so the list has to begin with a move.
            if (first) {
                EXPECT_EQ(e->penDown, 0);
            }
            // Only moves in the visible style are held to the limit. A pen-up entry in the hidden
            // style stands for a piece left out in mode 3, and such a piece may be very short.
            if (!e->penDown && e->style == StyleVisible) {
                EXPECT_GT(D(Distance(pen, {e->x, e->y})), 0.001);
            }
            // Negative values are allowed here, as they mark objects without faces. Only zero is
            // excluded.
            EXPECT_NE(e->colour, 0);
            EXPECT_GE(e->lineWidth, 1);
            EXPECT_LE(e->lineWidth, 5);
            pen = {e->x, e->y};
            first = false;
        }
    }

    HeadlessUi headless;
};

// ----- single solids

TEST_F(HiddenLinesTest, ACubeShowsNineEdgesAndThreeHiddenOnes) {
    // With the convex flag an edge is first judged by the direction of its two faces, without it
    // by crossings and visibility tests. Both ways have to give the same picture of the cube.
    for (const bool convex : {true, false}) {
        SCOPED_TRACE(convex ? "convex" : "general");
        InitialiseAll();
        ResetDisplayBuildState();
        test::SceneSolid cube = test::AddBox({0, 0, 0}, {1, 1, 1}, convex);
        cube.object->lineWidth = 2;
        // From this direction three faces are seen and the corner at the origin is covered. Three
        // edges meet there, which leaves 12 - 3 = 9 visible ones.
        test::LookFrom(34.3L, 23.2L);
        Vector2 hiddenCorner;
        ProjectPoint({0, 0, 0}, hiddenCorner);

        Build(3);
        ExpectWellFormed();
        std::vector<Piece> pieces = Pieces();
        EXPECT_EQ(Count(pieces, StyleVisible), 9);
        EXPECT_EQ(Count(pieces, StyleHidden), 0);
        for (const Piece& p : pieces) {
            EXPECT_EQ(p.width, 2);
            // A visible piece that ends at the covered corner would be one of the three hidden
            // edges.
            EXPECT_GT(D(Distance(p.from, hiddenCorner)), 1e-9);
            EXPECT_GT(D(Distance(p.to, hiddenCorner)), 1e-9);
        }

        Build(2);
        ExpectWellFormed();
        pieces = Pieces();
        EXPECT_EQ(Count(pieces, StyleVisible), 9);
        ASSERT_EQ(Count(pieces, StyleHidden), 3);
        for (const Piece& p : pieces) {
            if (p.style != StyleHidden) continue;
            // Hidden pieces are drawn with width 1, although the object asks for 2.
            EXPECT_EQ(p.width, 1);
            // The smaller of the two distances is tested because the covered corner may be at
            // either end of the piece.
            EXPECT_LT(D(fminl(Distance(p.from, hiddenCorner), Distance(p.to, hiddenCorner))), 1e-12);
        }
        Build(-1);
        pieces = Pieces();
        EXPECT_EQ(Count(pieces, StyleVisible), 12);
        EXPECT_EQ(static_cast<int>(pieces.size()), 12);
    }
}

// The two edges are 0.00005 and 0.0002 long and stand upright in the image, one below and one
// above the shortest length that is drawn. Only the one starting at z = 1 may appear, which the
// image height of its start confirms.
TEST_F(HiddenLinesTest, EdgesWithoutImageLengthMakeNoEntry) {
    Objektdaten* line = test::NewTestObject();
    test::AddTestEdge(line, test::AddTestPoint(line, {0, 0, 0}), test::AddTestPoint(line, {0, 0, 0.00005L}));
    test::AddTestEdge(line, test::AddTestPoint(line, {0, 0, 1}), test::AddTestPoint(line, {0, 0, 1.0002L}));
    UpdateObjectBounds(line);
    test::LookFrom(0, 0);
    for (int mode : {-1, 2, 3}) {
        Build(mode);
        const std::vector<Piece> pieces = Pieces();
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_NEAR(D(pieces[0].from.y), 1, 1e-12);
    }
}

TEST_F(HiddenLinesTest, OutlineOnlyDrawsTheTwoSilhouetteGeneratorsOfACylinder) {
    test::SceneSolid cylinder = test::AddPrism(test::RegularPolygon(24, 1, 0, 0, 0.1L), 0, 3, true);
    cylinder.object->lineWidth = 3;
    test::LookFrom(34.3L, 23.2L);
    // The extreme image x of one base ring gives the expected places of the silhouette lines,
    // found without using the contour marking under test.
    Extended lowest = 1e30L, highest = -1e30L;
    for (const Vector3& corner : cylinder.faces[1]) {
        Vector2 image;
        ProjectPoint(corner, image);
        lowest = fminl(lowest, image.x);
        highest = fmaxl(highest, image.x);
    }
    // The mantle lines are upright in the image: z moves a point along y' only.
    auto generators = [] {
        // Reads the list anew on each call, so the result belongs to the most recent Build.
        std::vector<Piece> found;
        for (const Piece& p : Pieces())
            if (fabsl(p.from.x - p.to.x) < 1e-9L) found.push_back(p);
        return found;
    };
    for (int mode : {2, 3}) {
        Build(mode, true);
        std::vector<Piece> drawn = generators();
        ASSERT_EQ(drawn.size(), 2u);
        const Extended x0 = fminl(drawn[0].from.x, drawn[1].from.x), x1 = fmaxl(drawn[0].from.x, drawn[1].from.x);
        EXPECT_NEAR(D(x0), D(lowest), 1e-12);
        EXPECT_NEAR(D(x1), D(highest), 1e-12);
        for (const Piece& p : drawn) {
            EXPECT_EQ(p.width, 3);
            EXPECT_EQ(p.style, StyleVisible);
        }
        // A run marks silhouette edges as contours and has to turn them back afterwards. A mark
        // left behind would survive into the next view, because only auxiliary edges are examined
        // again.
        for (EdgeNode* e : Walk(cylinder.object->firstEdge, cylinder.object->lastEdge)) EXPECT_NE(e->kind, EdgeContour);
    }
    // Without the outline option the other front generators are drawn thin.
    Build(3, false);
    int thick = 0, thin = 0;
    // Of the 24 generators two are silhouettes, and 11 of the other 22 lie on the front. Asking
    // for nine leaves a little room.
    for (const Piece& p : generators()) (p.width == 3 ? thick : thin) += 1;
    EXPECT_EQ(thick, 2);
    EXPECT_GE(thin, 9);
}

TEST_F(HiddenLinesTest, ColoursAreNeverZeroAndNegativeForObjectsWithoutFaces) {
    struct Case {
        const char* colour;
        bool faces;
        int32_t stored;
    };
    const Case cases[] = {{"schwarz", true, 1}, {"schwarz", false, -1}, {"rot", true, 0xB7}, {"rot", false, -0xB7},
                          {"", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colour << (c.faces ? " solid" : " line"));
        InitialiseAll();
        ResetDisplayBuildState();
        Objektdaten* object = nullptr;
        if (c.faces) {
            object = test::AddBox({0, 0, 0}, {1, 1, 1}).object;
        } else {
            object = test::NewTestObject();
            test::AddTestEdge(object, test::AddTestPoint(object, {0, 0, 0}), test::AddTestPoint(object, {1, 1, 0}));
            UpdateObjectBounds(object);
        }
        object->colourName = c.colour;
        object->lineWidth = 9;  // out of range: stored as 1
        test::LookFrom(34.3L, 23.2L);
        Build(-1);
        // Without this the loop below would pass on an empty list.
        ASSERT_NE(model().DisplayListHead, nullptr);
        for (DisplayListEntry* e : Walk(model().DisplayListHead, model().DisplayListTail)) {
            EXPECT_EQ(e->colour, c.stored);
            EXPECT_EQ(e->lineWidth, 1);
        }
    }
}

// ----- several solids

TEST_F(HiddenLinesTest, RearEdgesSplitWhereTheyPassBehindTheFrontOutline) {
    // The rear cube ends at x = -0.2 and the front one begins at x = 0, so they do not touch and
    // only their images overlap.
    test::SceneSolid front = test::AddBox({0, 0, 0}, {1, 1, 1});
    test::SceneSolid rear = test::AddBox({-1.2L, -1.3L, -0.4L}, {-0.2L, -0.3L, 0.6L});
    front.object->colourName = "rot";
    rear.object->colourName = "blau";
    // Both cubes get width 2 so that width 1 can identify a hidden piece further down.
    front.object->lineWidth = rear.object->lineWidth = 2;
    test::LookFrom(34.3L, 23.2L);
    // Pieces of the rear cube are recognised by this stored value. Were it not the colour of that
    // cube, no style change would be counted and the test would fail.
    const int32_t rearColour = prefs().ColourValues[4];
    std::vector<std::pair<Vector2, Vector2>> frontEdges;
    for (EdgeNode* e : Walk(front.object->firstEdge, front.object->lastEdge))
        frontEdges.push_back({e->startPoint->projected, e->endPoint->projected});
    // Compares with the twelve projected edges of the front cube, a wider set than its silhouette.
    auto onFrontOutline = [&](const Vector2& p) {
        for (const auto& [a, b] : frontEdges) {
            Extended u = 0;
            if (SegmentDistance(p, a, b, u) < 1e-9L) return true;
        }
        return false;
    };

    Build(2);
    ExpectWellFormed();
    std::vector<Piece> dotted = Pieces();
    int changes = 0;
    for (size_t i = 1; i < dotted.size(); ++i) {
        const Piece& a = dotted[i - 1];
        const Piece& b = dotted[i];
        if (a.colour != rearColour || b.colour != rearColour) continue;
        // A split within an edge shows as two successive pieces that touch and differ in style.
        if (Distance(a.to, b.from) > 1e-12L || a.style == b.style) continue;
        // Pieces of one edge run on in the same direction.
        const Extended ax = a.to.x - a.from.x, ay = a.to.y - a.from.y, bx = b.to.x - b.from.x, by = b.to.y - b.from.y;
        // The cross product is measured against both lengths, so the limit applies to the angle
        // and not to the size of the pieces. The dot product rejects a piece that doubles back.
        if (fabsl(ax * by - ay * bx) > 1e-12L * hypotl(ax, ay) * hypotl(bx, by) || ax * bx + ay * by <= 0) continue;
        ++changes;
        EXPECT_TRUE(onFrontOutline(a.to));  // the split lies on the front cube's outline
    }
    EXPECT_GE(changes, 2);
    for (const Piece& p : dotted) EXPECT_EQ(p.style == StyleHidden, p.width == 1);

    // Without hidden edges the same visible lines remain; the hidden pieces are moves.
    std::vector<Piece> visible;
    for (const Piece& p : dotted)
        if (p.style == StyleVisible) visible.push_back(p);
    Build(3);
    ExpectWellFormed();
    const std::vector<Piece> removed = Pieces();
    // Stops on a mismatch, because the loop uses one index for both lists. Order has to agree as
    // well as number.
    ASSERT_EQ(removed.size(), visible.size());
    for (size_t i = 0; i < removed.size(); ++i) {
        EXPECT_LT(D(Distance(removed[i].from, visible[i].from)), 1e-12);
        EXPECT_LT(D(Distance(removed[i].to, visible[i].to)), 1e-12);
    }
    int moves = 0;
    // In mode 3 a covered piece of a split edge stays in the list as a pen-up entry with the
    // hidden style.
    for (DisplayListEntry* e : Walk(model().DisplayListHead, model().DisplayListTail))
        moves += e->penDown == 0 && e->style == StyleHidden;
    EXPECT_GE(moves, 1);
}

TEST_F(HiddenLinesTest, EscapeLeavesTheListBuiltSoFar) {
    // Cubes of width 1 at steps of 1.5 leave gaps of 0.5. The convex flag alternates so that the
    // interruption is tried with both kinds of object.
    for (int i = 0; i < 6; ++i) test::AddBox({i * 1.5L, 0, 0}, {i * 1.5L + 1, 1, 1}, i % 2 == 0);
    test::LookFrom(34.3L, 23.2L);
    for (const int mode : {-1, 2}) {
        SCOPED_TRACE(mode);
        Build(mode);
        std::vector<DisplayListEntry> full;
        // Entries are copied by value, since the list is cleared before the interrupted run.
        for (DisplayListEntry* e : Walk(model().DisplayListHead, model().DisplayListTail)) full.push_back(*e);

        // Polls come before every object and every edge: 1 + 12 + 1 + 12 + 1 + 5
        // let two cubes and five edges of the third through.
        test::EscapeAfterPolls escape(32);
        // Installed only after the full build, so that its count of polls begins with the
        // interrupted run.
        setUi(&escape);
        ClearDisplayList();
        RemoveHiddenLines();
        setUi(&headless);
        EXPECT_EQ(model().LastKey, EscKey);
        // Stopping by key is not an error: the key is recorded and the error code stays zero.
        EXPECT_EQ(model().ErrorCode, 0);
        const long partial = Length(model().DisplayListHead, model().DisplayListTail);
        EXPECT_EQ(model().DisplayListCount, partial);
        ASSERT_GT(partial, 0);
        // Shows that the run really stopped early, and keeps the index into the full list within
        // range below.
        ASSERT_LT(partial, static_cast<long>(full.size()));
        size_t i = 0;
        int lines = 0;
        for (DisplayListEntry* e : Walk(model().DisplayListHead, model().DisplayListTail)) {
            const DisplayListEntry& f = full[i++];
            EXPECT_EQ(D(e->x), D(f.x));
            EXPECT_EQ(D(e->y), D(f.y));
            EXPECT_EQ(e->penDown, f.penDown);
            EXPECT_EQ(e->style, f.style);
            lines += e->penDown;
        }
        // The wire frame draws every edge as one line.
        if (mode == -1) {
            // The number of lines is fixed only for the wire frame. In mode 2 an edge may be split
            // into several pieces.
            EXPECT_EQ(lines, 12 + 12 + 5);
        }
        // The next run starts afresh.
        model().LastKey = 0;
    }
}

// Global because the callback is a free function with no object to store into. It has to be
// cleared before each recorded run.
std::vector<std::string> progressShown;

// The closing call is recorded as one fixed word, so the test does not depend on the text passed
// with it.
void RecordProgress(const std::string& text, bool visible) { progressShown.push_back(visible ? text : "hidden"); }

TEST_F(HiddenLinesTest, ProgressGoesUpInTenthsOfTheEdges) {
    test::AddBox({0, 0, 0}, {1, 1, 1});
    Objektdaten* hidden = test::AddBox({3, 0, 0}, {4, 1, 1}).object;
    // Counting this cube too would give 24 edges and shift the steps of the label.
    hidden->visible = 0;  // not counted
    test::LookFrom(34.3L, 23.2L);
    EXPECT_EQ(TotalVisibleEdges(), 12);
    SetHiddenLineProgress(RecordProgress);
    progressShown.clear();
    Build(3);
    // Twelve edges: a tenth is 1.2 edges, so the label passes 10 % at the second.
    const std::vector<std::string> expected = {"0 %",  "10 %", "20 %", "30 %", "40 %",  "50 %",
                                               "60 %", "70 %", "80 %", "90 %", "hidden"};
    // Each tenth appears once, from 0 % to 90 %. There is no label for 100 %, as the display is
    // taken away at the end instead.
    EXPECT_EQ(progressShown, expected);
    progressShown.clear();
    // Switching the feedback off suppresses the labels, but the call that hides the display still
    // comes.
    displayBuild().RedrawFeedback = 0;
    Build(3);
    EXPECT_EQ(progressShown, std::vector<std::string>{"hidden"});
    // The callback is global and would otherwise go on recording in later tests.
    SetHiddenLineProgress(nullptr);
}

// ----- an independent judge

std::vector<test::SceneSolid> RandomScene(std::mt19937& random) {
    std::uniform_real_distribution<double> place(-3, 3), size(0.4, 1.8), unit(0, 1);
    std::vector<test::SceneSolid> solids;
    std::vector<std::pair<Vector3, Vector3>> boxes;
    // Asks for two to five solids. The limit on attempts ends the search in a crowded space, so
    // fewer may come back.
    const int wanted = 2 + static_cast<int>(random() % 4);
    for (int attempt = 0; attempt < 200 && static_cast<int>(solids.size()) < wanted; ++attempt) {
        const Vector3 lo{place(random), place(random), place(random)};
        const Vector3 hi{lo.x + size(random), lo.y + size(random), lo.z + size(random)};
        // Boxes count as apart when a gap of more than 0.05 separates them along at least one
        // axis. After a box ending at x = 1, one starting at x = 1.06 passes on x alone, while one
        // starting at 1.04 needs a gap in y or z.
        bool apart = true;
        for (const auto& [a, b] : boxes)
            apart = apart && (hi.x + 0.05 < a.x || b.x + 0.05 < lo.x || hi.y + 0.05 < a.y || b.y + 0.05 < lo.y ||
                              hi.z + 0.05 < a.z || b.z + 0.05 < lo.z);
        if (!apart) continue;
        // The box is recorded even when a prism is built in it. The prism does not reach outside
        // the box, so the gap holds for it too.
        boxes.push_back({lo, hi});
        // The shapes made here are convex in any case. The flag only decides which way the removal
        // takes, so leaving it unset is still correct input.
        const bool convex = unit(random) < 0.5;
        if (unit(random) < 0.5) {
            solids.push_back(test::AddBox(lo, hi, convex));
        } else {
            // A prism inside the box, over a triangle or a hexagon.
            const Extended rx = (hi.x - lo.x) / 2, ry = (hi.y - lo.y) / 2;
            // The smaller half-width keeps the polygon inside the box at any rotation.
            const Extended r = fminl(rx, ry);
            const int corners = unit(random) < 0.5 ? 3 : 6;
            test::SceneSolid prism = test::AddPrism(
                test::RegularPolygon(corners, r, lo.x + rx, lo.y + ry, unit(random) * 2 * Pi), lo.z, hi.z);
            prism.object->convex = convex ? 1 : 0;
            solids.push_back(prism);
        }
    }
    return solids;
}

TEST_F(HiddenLinesTest, VisibilityAgreesWithRaysCastToTheViewer) {
    // A fixed seed makes a failing scene repeatable with the same standard library.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> longitude(-180, 180), latitude(-70, 70);
    test::JudgeTally tally;
    for (int scene = 0; scene < 40; ++scene) {
        InitialiseAll();
        ResetDisplayBuildState();
        const std::vector<test::SceneSolid> solids = RandomScene(random);
        // Scenes 3, 7, 11 and so on use the central projection, ten out of the forty.
        const bool central = scene % 4 == 3;
        const Extended L = longitude(random), B = latitude(random);
        SCOPED_TRACE(testing::Message() << "scene " << scene << " L " << D(L) << " B " << D(B)
                                        << (central ? " central" : ""));
        test::LookFrom(L, B, central ? ProjectionCentral : ProjectionAxonometric);
        ASSERT_EQ(model().ErrorCode, 0);
        // Mode 2 keeps the hidden pieces in the list, so that wrongly hidden parts can be judged
        // as well as wrongly visible ones.
        Build(2);
        ExpectWellFormed();
        const test::RayJudge judge(test::RingsOf(solids));
        test::JudgeTally sceneTally;
        test::JudgeDrawnPieces(judge, sceneTally);
        tally.samples += sceneTally.samples;
        tally.skipped += sceneTally.skipped;
        // In this mode every edge is drawn in full, seen or hidden.
        EXPECT_NEAR(D(sceneTally.drawnLength), D(test::EdgeImageLength()), 1e-9 * D(test::EdgeImageLength()));
    }
    // Guards against passing with hardly anything judged. The skipped samples must stay below a
    // twentieth: with 2001 samples the limit is 100.
    EXPECT_GT(tally.samples, 2000);
    EXPECT_LT(tally.skipped, tally.samples / 20);
}

// ----- the same list as a plain reading of the algorithm

// The hidden-line removal written the plain way: every object and every face
// for every edge, crossings (and points where the edge passes through a face
// of another object) in a sort tree, the public visibility test. The pass
// under test prunes with spatial indexes and must not change a thing.
class PlainRemoval {
public:
    std::vector<DisplayListEntry> entries;

    void Run() {
        const ViewState& v = view();
        mode_ = v.HiddenLineMode;
        central_ = v.PrincipalDistanceSquared > 0;
        int visible = 0;
        // Adds one for each object that takes part, since the result of Geometry converts to 0 or
        // 1.
        for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) visible += Geometry(o);
        single_ = visible == 1;
        for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) {
            if (!Geometry(o)) continue;
            int32_t colour = ColourFromText(o->colourName);
            // Zero is replaced before the sign is applied, because a negated zero could not mark
            // an object without faces.
            if (colour == 0) colour = 1;
            colour_ = o->firstFace ? colour : -colour;
            for (EdgeNode* e : Walk(o->firstEdge, o->lastEdge)) {
                Edge(o, e);
                // Takes back the contour mark set in Edge, so that the run under test meets the
                // same edge kinds as this one.
                if (e->kind == EdgeContour) e->kind = EdgeAuxiliary;
            }
        }
    }

private:
    // Invisible objects and text are neither drawn nor able to cover an edge.
    static bool Geometry(const Objektdaten* o) { return o->visible && !o->textData; }

    // Appends an entry or overwrites the last one. Overwriting merges successive pieces of equal
    // visibility by moving their common end onward. The list must not be empty then, which holds
    // because the first piece of an edge is always new.
    void Add(bool newEntry, const Vector2& p, uint8_t penDown, int32_t width, uint8_t style) {
        DisplayListEntry e;
        e.x = p.x;
        e.y = p.y;
        e.penDown = penDown;
        e.lineWidth = width >= 1 && width <= 5 ? width : 1;
        e.style = style;
        e.colour = colour_;
        if (!newEntry) entries.back() = e;
        else entries.push_back(e);
    }
    void Move(const Vector2& p, int32_t width) {
        // Within 0.001 on both axes no move is written, and the next line starts from the old pen
        // position. With the pen at (1, 1), a start at (1.0005, 1) adds nothing.
        if (fabsl(pen_.x - p.x) <= 0.001L && fabsl(pen_.y - p.y) <= 0.001L) return;
        Add(true, p, 0, width, StyleVisible);
    }
    void Line(const Vector2& p, int32_t width, uint8_t style) {
        Add(true, p, 1, width, style);
        pen_ = p;
    }

    void Edge(Objektdaten* o, EdgeNode* e) {
        const ViewState& v = view();
        a_ = e->startPoint->projected;
        b_ = e->endPoint->projected;
        // Comes before the edge is marked, so an edge this short in the image leaves its kind
        // unchanged.
        if (hypotl(b_.x - a_.x, b_.y - a_.y) < 10 * Epsilon) return;
        FaceNode* f1 = e->face1;
        FaceNode* f2 = e->face2;
        const bool backFaceTest = mode_ > 0 && o->convex;
        int front = 1;
        if (backFaceTest) {
            const Vector3 p = e->startPoint->position, c = v.ProjectionCentre;
            // In a central view the line of sight differs from point to point, so it is taken to
            // the start of the edge. Otherwise one direction serves for the whole drawing.
            const Vector3 E = central_ ? Vector3{p.x - c.x, p.y - c.y, p.z - c.z} : v.ViewDirection;
            // The edge is turned away only if both faces are. A missing face counts as turned
            // away.
            front = (!f1 || VecDot(f1->plane.normal, E) > 0) && (!f2 || VecDot(f2->plane.normal, E) > 0) ? 0 : 1;
        }
        // Has to precede the outline test and the choice of width, as both use the kind that may
        // be changed here.
        if (e->kind == EdgeAuxiliary) MarkContourEdge(e, f1, f2);
        if (v.OutlineOnly && e->kind == EdgeAuxiliary) return;
        width_ = ContourWidth(e->kind, o->lineWidth);
        if (mode_ <= 0) {
            Move(a_, width_);
            Line(b_, width_, StyleVisible);
        } else if (backFaceTest && front == 0) {
            // In mode 3 such an edge leaves no entry at all, unlike the covered pieces of a split
            // edge, which stay as moves.
            if (mode_ == 2) {
                Move(a_, 1);
                Line(b_, 1, StyleHidden);
            }
        } else if (backFaceTest && single_) {
            // With no second object in the scene, nothing can cover a front edge of a convex
            // solid, so no crossings are needed.
            Move(a_, width_);
            Line(b_, width_, StyleVisible);
        } else {
            SortTreeNode* root = nullptr;
            Crossings(o, e, backFaceTest, front, root);
            Move(a_, width_);
            // Crossings clears the front flag once another object may cover the edge. If it is
            // still set here, the line can be drawn whole without a visibility test.
            if (!root && backFaceTest && front == 1) {
                Line(b_, width_, StyleVisible);
            } else {
                // An entry without reference at key 1 stands for the end of the edge. Alone in the
                // tree, it makes the loop judge the whole edge as one piece.
                if (!root) SortTreeInsert(root, {nullptr, 0, 1});
                previous_ = e->startPoint->position;
                first_ = true;
                for (int n = 1;; ++n) {
                    SortTreeNode* node = SortTreeNth(root, n);
                    if (!node) break;
                    // The value tells which type the untyped reference points to, so it has to be
                    // read before the cast.
                    const bool pierce = node->entry.value == 1;
                    Split(e, pierce ? nullptr : static_cast<EdgeNode*>(node->entry.reference),
                          pierce ? static_cast<PiercePoint*>(node->entry.reference) : nullptr, node->entry.key);
                }
                FreeSortTree(root);
                // The tree entries point into this container, so it is emptied only after the tree
                // is freed.
                pierces_.clear();
            }
        }
    }

    void Crossings(Objektdaten* own, EdgeNode* e, bool backFaceTest, int& front, SortTreeNode*& root) {
        const Extended minX = fminl(a_.x, b_.x), maxX = fmaxl(a_.x, b_.x);
        const Extended minY = fminl(a_.y, b_.y), maxY = fmaxl(a_.y, b_.y);
        const Extended dA = PointDepth(e->startPoint->position), dB = PointDepth(e->endPoint->position);
        for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) {
            if (!Geometry(o)) continue;
            if (single_) {
                if (o != own) continue;
            } else if (o == own) {
                // A convex solid does not cover its own front edges. Once another object has
                // cleared the flag, the own object is examined too if it comes later in the list.
                if (backFaceTest && front == 1) continue;
            } else {
                // These two quick rejections are left out in a perspective view.
                if (!view().ViewPerspective &&
                    (ObjectBehindEdge(e, o, dA, dB) || ObjectImageOutsideBox(e, o, minX, minY, maxX, maxY)))
                    continue;
                // Set even if no face of this object adds a crossing: an edge may lie wholly
                // behind one large face, so visibility must still be tested.
                front = 0;
            }
            for (FaceNode* face : Walk(o->firstFace, o->lastFace)) {
                // The edge lies in these two faces, so they cannot cut it into pieces.
                if (face == e->face1 || face == e->face2) continue;
                // Images that only touch, or overlap by no more than Epsilon, do not count as
                // overlapping.
                if (minX >= face->imageMaxX - Epsilon || maxX <= face->imageMinX + Epsilon ||
                    minY >= face->imageMaxY - Epsilon || maxY <= face->imageMinY + Epsilon)
                    continue;
                // A face with neither end of the edge behind its plane cannot cover the edge.
                if (PointSideAlongView(e->startPoint->position, face->plane) >= 0 &&
                    PointSideAlongView(e->endPoint->position, face->plane) >= 0)
                    continue;
                if (single_ && FaceSeenEdgeOn(face)) continue;
                PiercePoint pierce;
                // Where an edge enters another solid, its visibility can change without a crossing
                // in the image, so the point needs an entry of its own.
                if (o != own && EdgePiercesFace(e->startPoint->position, e->endPoint->position, a_, b_, face, pierce)) {
                    // The copy in the container outlives this pass of the loop, which the pointer
                    // stored in the tree requires.
                    pierces_.push_back(pierce);
                    SortTreeInsert(root, {&pierces_.back(), 1, pierce.imageAlong});
                }
                for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
                    Extended s = 0, t = 0;
                    Vector2 x;
                    int32_t parallel = 1;
                    Line2LineIntersection(a_, b_, use->edge->startPoint->projected, use->edge->endPoint->projected,
                                          s, t, x, parallel);
                    // A crossing at an end of the tested edge splits nothing and is ignored. One
                    // at an end of the face edge counts, so that passing exactly over a corner is
                    // not missed.
                    if (parallel == 0 && s > 0 && s < 1 && t >= 0 && t <= 1)
                        SortTreeInsert(root, {use->edge, 0, s});
                }
            }
        }
        // Closes the last piece at the end of the edge. Line crossings have keys below 1 and so
        // come before it.
        if (root) SortTreeInsert(root, {nullptr, 0, 1});
    }

    // Draws the piece from the previous split point to this one. With neither a face edge nor a
    // pierce point given, the piece runs to the end of the edge.
    void Split(EdgeNode* e, EdgeNode* faceEdge, const PiercePoint* pierce, Extended s) {
        const Vector3 A = e->startPoint->position, B = e->endPoint->position;
        Vector2 p = b_;
        Vector3 P = B;
        if (pierce) {
            p = {a_.x + s * (b_.x - a_.x), a_.y + s * (b_.y - a_.y)};
            // The position along the edge in space is kept apart from the one in the image,
            // because a central projection does not preserve ratios.
            const Extended u = pierce->along;
            P = {A.x + u * (B.x - A.x), A.y + u * (B.y - A.y), A.z + u * (B.z - A.z)};
        } else if (faceEdge) {
            p = {a_.x + s * (b_.x - a_.x), a_.y + s * (b_.y - a_.y)};
            // Without central projection the image ratio also holds in space. From z = 0 to z = 4,
            // a crossing at s = 0.25 lies at z = 1.
            P = {A.x + s * (B.x - A.x), A.y + s * (B.y - A.y), A.z + s * (B.z - A.z)};
            if (central_) {
                Plane plane;
                int32_t failed = 1;
                // The plane through the eye and the face edge meets the tested edge at the point
                // whose image is the crossing. If no plane or meeting point is found, the value by
                // ratio stays in use.
                PlaneThroughPoints(view().ProjectionCentre, faceEdge->startPoint->position,
                                   faceEdge->endPoint->position, plane, failed);
                Extended t = 0;
                Vector3 meeting;
                int32_t parallel = 1;
                const Vector3 along{B.x - A.x, B.y - A.y, B.z - A.z};
                if (failed == 0) LinePlaneIntersection(A, along, plane, t, meeting, parallel);
                if (failed == 0 && parallel == 0) P = meeting;
            }
        }
        // One point stands for the whole piece, since visibility is taken to change only at the
        // split points.
        const Vector3 middle{(previous_.x + P.x) / 2, (previous_.y + P.y) / 2, (previous_.z + P.z) / 2};
        const int visibility = PointVisibility(middle, e);
        const bool newEntry = first_ || visibility != previousVisibility_;
        if (visibility == 1) Add(newEntry, p, 1, width_, StyleVisible);
        else if (mode_ == 2) Add(newEntry, p, 1, 1, StyleHidden);
        else Add(newEntry, p, 0, 1, StyleHidden);
        previousVisibility_ = visibility;
        previous_ = P;
        pen_ = p;
        first_ = false;
    }

    int mode_ = -1;
    bool central_ = false, single_ = false;
    int32_t colour_ = 1, width_ = 1;
    // The pen starts far outside the drawing, so the first move is always written.
    Vector2 pen_{1e30L, 1e30L}, a_, b_;
    Vector3 previous_;
    // A deque keeps its elements in place when more are added at the end, so pointers already held
    // in the tree stay valid.
    std::deque<PiercePoint> pierces_;
    int previousVisibility_ = 1;
    bool first_ = true;
};

TEST_F(HiddenLinesTest, PruningLeavesTheListOfThePlainAlgorithm) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> place(-2.5, 2.5), size(0.3, 2.5), unit(0, 1);
    std::uniform_real_distribution<double> longitude(-180, 180), latitude(-80, 80);
    for (int scene = 0; scene < 30; ++scene) {
        InitialiseAll();
        ResetDisplayBuildState();
        // Solids that may pass through one another, some with auxiliary
        // mantle edges, some not convex, one line without faces.
        const int count = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < count; ++i) {
            // Unlike the scenes for the ray judge, positions are not checked for overlap, which
            // brings the pierce points into play.
            const Vector3 lo{place(random), place(random), place(random)};
            const Extended r = size(random) / 2;
            test::SceneSolid solid =
                unit(random) < 0.4 ? test::AddBox(lo, {lo.x + size(random), lo.y + size(random), lo.z + size(random)})
                                   : test::AddPrism(test::RegularPolygon(3 + static_cast<int>(random() % 14), r, lo.x,
                                                                         lo.y, unit(random)),
                                                    lo.z, lo.z + size(random), unit(random) < 0.5);
            solid.object->convex = unit(random) < 0.7;
            solid.object->lineWidth = 1 + static_cast<int>(random() % 4);
        }
        if (scene % 3 == 0) {
            Objektdaten* line = test::NewTestObject();
            test::AddTestEdge(line, test::AddTestPoint(line, {-3, -3, -3}), test::AddTestPoint(line, {3, 3, 3}));
            UpdateObjectBounds(line);
        }
        const bool central = scene % 5 == 4;
        test::LookFrom(longitude(random), latitude(random), central ? ProjectionCentral : ProjectionAxonometric);
        ASSERT_EQ(model().ErrorCode, 0);
        for (const int mode : {2, 3}) {
            for (const bool outline : {false, true}) {
                SCOPED_TRACE(testing::Message() << "scene " << scene << " mode " << mode << " outline " << outline);
                view().HiddenLineMode = mode;
                view().OutlineOnly = outline;
                PlainRemoval plain;
                // Runs before Build on the same projected points and leaves the display list
                // alone, as its entries go into a vector of its own.
                plain.Run();
                Build(mode, outline);
                // Equal lengths are required before the common index is used in the loop.
                ASSERT_EQ(static_cast<size_t>(model().DisplayListCount), plain.entries.size());
                size_t i = 0;
                for (DisplayListEntry* e : Walk(model().DisplayListHead, model().DisplayListTail)) {
                    const DisplayListEntry& f = plain.entries[i++];
                    // Compared without tolerance, because pruning should leave out work and not
                    // alter the arithmetic. The index printed on failure counts from one, as it
                    // has already been advanced.
                    ASSERT_EQ(D(e->x), D(f.x)) << i;
                    ASSERT_EQ(D(e->y), D(f.y)) << i;
                    ASSERT_EQ(e->penDown, f.penDown) << i;
                    ASSERT_EQ(e->style, f.style) << i;
                    ASSERT_EQ(e->lineWidth, f.lineWidth) << i;
                    ASSERT_EQ(e->colour, f.colour) << i;
                }
            }
        }
    }
}

// ----- the list itself

TEST_F(HiddenLinesTest, EntriesKeepWithinTheCoordinateLimits) {
    const ViewState& v = view();
    struct Case {
        Extended in, out;
    };
    // Large values are cut to the limit with their sign kept, while tiny values and NaN become
    // zero. The value -3e-30 is small but still passes unchanged.
    const Case cases[] = {{1e40L, v.DisplayCoordinateMax}, {-1e40L, -v.DisplayCoordinateMax},
                          {1e-40L, 0},                     {-1e-40L, 0},
                          {NAN, 0},                        {-INFINITY, -v.DisplayCoordinateMax},
                          {12.5L, 12.5L},                  {-3e-30L, -3e-30L}};
    for (const Case& c : cases) {
        DisplayListEntry* e = NewNode<DisplayListEntry>();
        e->x = c.in;
        // The opposite sign in y tests both ends of the range at once: 1e40 must give the upper
        // limit in x and the lower one in y.
        e->y = -c.in;
        AppendDisplayListEntry(e, model().DisplayListHead, model().DisplayListTail);
        EXPECT_EQ(D(model().DisplayListTail->x), D(c.out));
        EXPECT_EQ(D(model().DisplayListTail->y), D(-c.out));
    }
    // The entries were appended directly, so the counters are set by hand to the eight cases.
    // Clearing then has something to reset.
    model().DisplayListCount = 8;
    displayBuild().DisplayEntriesAdded = 8;
    // Fill points are kept in a list of their own, and clearing the display list has to empty that
    // one too.
    FillPoint* fill = NewNode<FillPoint>();
    Append(fill, model().FillPointsHead, model().FillPointsTail);
    model().FillPointCount = 1;
    ClearDisplayList();
    EXPECT_EQ(model().DisplayListHead, nullptr);
    EXPECT_EQ(model().DisplayListTail, nullptr);
    EXPECT_EQ(model().DisplayListCount, 0);
    EXPECT_EQ(displayBuild().DisplayEntriesAdded, 0);
    EXPECT_EQ(model().FillPointsHead, nullptr);
    EXPECT_EQ(model().FillPointCount, 0);
}

}  // namespace
}  // namespace kiv
