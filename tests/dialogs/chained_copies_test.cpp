// Chained copies: each copy is its source's lines plus the transformation once
// more, so translations land at k·t and rotations at k times the angle; a
// colour rewrites only the colour; undo takes the copies back.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "dialogs/transform_fixture.h"
#include "display/regenerate.h"
#include "display/undo_history.h"
#include "kernel/transform_lines.h"
#include "protocol/protocol_append.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

// Checks chained copying end to end: a cube is written as protocol lines and built, copies are
// appended as further protocol lines, and a second regeneration turns those into objects. The
// tests then compare the protocol text and the point coordinates of the resulting object list. In
// that list index 0 is the source cube and index k is copy k. ChainFromCube has to run first,
// because the other helpers only read the model or compare what was read from it.
class ChainedCopiesTest : public test::TransformTest {
protected:
    // The pointers are borrowed from the model's list and come in list order, which the tests use
    // as the copy number. Call this again after anything that rebuilds or removes objects; the
    // undo test does so.
    static std::vector<Objektdaten*> Objects() {
        std::vector<Objektdaten*> all;
        for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) all.push_back(o);
        return all;
    }
    // Positions are copied out in point-list order, so two results can be compared index by index
    // without touching the model again.
    static std::vector<Vector3> PointsOf(const Objektdaten& o) {
        std::vector<Vector3> p;
        for (const PointNode* q : Walk(o.firstPoint, o.lastPoint)) p.push_back(q->position);
        return p;
    }
    // A size mismatch leaves only this helper, since a fatal assertion returns from the function
    // it stands in; it comes before the loop so that b[i] stays in range.
    static void ExpectNear(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR(a[i].x, b[i].x, 1e-9);
            EXPECT_NEAR(a[i].y, b[i].y, 1e-9);
            EXPECT_NEAR(a[i].z, b[i].z, 1e-9);
        }
    }
    // Builds the cube, chains count copies and regenerates from the first.
    static void ChainFromCube(const std::string& code, const std::string& parameters, int count,
                              const std::string& colour = "") {
        // The returned node is the cube's first protocol line; it serves both as the first line of
        // the new object and as the place where regeneration starts.
        Texte* cube = test::AppendProtocolLines({"W rot,2,Projekt", "  S(2,2,2)"});
        // Both pending flags have to be set before RegenerateScene runs, since that call is what
        // acts on them.
        model().ReinterpretPending = 1;
        model().UndoSnapshotPending = 1;  // the state undo goes back to
        protocolComposition().NewObjectFirstLine = cube;
        RegenerateScene(cube);
        // With exactly one object the list tail is the cube. Any other count returns here, before
        // the tail is dereferenced as the source of the chain.
        ASSERT_EQ(model().ObjectCount, 1);
        AppendChainedCopies(*model().ObjectListTail, code, parameters, count, colour);
        RegenerateScene(nullptr);
    }
};

TEST_F(ChainedCopiesTest, TranslationsLandAtMultiplesOfTheStep) {
    // The third component is left as the formula 2-1: the protocol must carry it verbatim, while
    // the geometry must use its value 1, which makes the step (1,0,1).
    ChainFromCube("T", "1,0,2-1", 3);
    // Copy k repeats the two cube lines and then has k transformation lines, so the blocks are 2,
    // 3, 4 and 5 lines long.
    const std::vector<std::string> expected = {
        "W rot,2,Projekt", "  S(2,2,2)",
        "W rot,2,Projekt", "  S(2,2,2)", "  T(1,0,2-1)",
        "W rot,2,Projekt", "  S(2,2,2)", "  T(1,0,2-1)", "  T(1,0,2-1)",
        "W rot,2,Projekt", "  S(2,2,2)", "  T(1,0,2-1)", "  T(1,0,2-1)", "  T(1,0,2-1)"};
    EXPECT_EQ(Protocol(), expected);
    const std::vector<Objektdaten*> all = Objects();
    // Stops the test before all[k] could be read past the end for k up to 3.
    ASSERT_EQ(all.size(), 4u);
    const std::vector<Vector3> cube = PointsOf(*all[0]);
    ASSERT_EQ(cube.size(), 8u);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        std::vector<Vector3> moved = cube;
        // For k = 2 a cube corner (x, y, z) is expected at (x+2, y, z+2).
        for (Vector3& p : moved) p = {p.x + k, p.y, p.z + k};
        ExpectNear(PointsOf(*all[static_cast<size_t>(k)]), moved);
    }
}

TEST_F(ChainedCopiesTest, ChainedRotationsMakeTheMultipleAngle) {
    ChainFromCube("DG", "30,1,0,0,1,0,1", 3);
    const std::vector<Objektdaten*> all = Objects();
    ASSERT_EQ(all.size(), 4u);
    const std::vector<Vector3> cube = PointsOf(*all[0]);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        // About the vertical line through (1,0,0), by 30k degrees either way round.
        const long double a = k * 30.0L * std::acos(-1.0L) / 180;
        const std::vector<Vector3> copy = PointsOf(*all[static_cast<size_t>(k)]);
        ASSERT_EQ(copy.size(), cube.size());
        // Points are paired by index, so the copy has to keep the point order of the cube.
        for (size_t i = 0; i < cube.size(); ++i) {
            // Subtracting 1 moves the axis to the origin, so the plain rotation formulas apply.
            // For k = 3 the angle is 90 degrees, and an offset (1,0) must land at (0,1) or (0,-1).
            const long double x = cube[i].x - 1, y = cube[i].y;
            // Distance in plan between the copied point and the cube point turned by +a; the next
            // value does the same for -a.
            const long double turned = std::hypot(copy[i].x - 1 - (x * std::cos(a) - y * std::sin(a)),
                                                  copy[i].y - (x * std::sin(a) + y * std::cos(a)));
            const long double back = std::hypot(copy[i].x - 1 - (x * std::cos(a) + y * std::sin(a)),
                                                copy[i].y - (-x * std::sin(a) + y * std::cos(a)));
            EXPECT_LT(std::min(turned, back), 1e-9L) << i;
            // The axis is vertical, so a turn of any angle leaves the height alone.
            EXPECT_NEAR(copy[i].z, cube[i].z, 1e-9);
        }
    }
}

TEST_F(ChainedCopiesTest, AColourRewritesTheHeaderKeepingWidthAndGroup) {
    ChainFromCube("T", "0,0,3", 2, "blau");
    // Only the first header entry changes from rot to blau; the 2 and Projekt stay, and the source
    // block keeps rot.
    const std::vector<std::string> expected = {
        "W rot,2,Projekt", "  S(2,2,2)",
        "W blau,2,Projekt", "  S(2,2,2)", "  T(0,0,3)",
        "W blau,2,Projekt", "  S(2,2,2)", "  T(0,0,3)", "  T(0,0,3)"};
    EXPECT_EQ(Protocol(), expected);
    const std::vector<Objektdaten*> all = Objects();
    ASSERT_EQ(all.size(), 3u);
    // Starts at 1 because object 0 is the source, which serves as the reference for width and
    // group.
    for (size_t k = 1; k < 3; ++k) {
        EXPECT_EQ(all[k]->colourName, "blau");
        EXPECT_EQ(all[k]->lineWidth, all[0]->lineWidth);
        EXPECT_EQ(all[k]->group, all[0]->group);
    }
}

TEST_F(ChainedCopiesTest, WithoutACodeOneCopyIsThePlainLinesAndUndoTakesItBack) {
    // An empty code adds no transformation line, so the copy coincides with the cube point by
    // point.
    ChainFromCube("", "", 1);
    const std::vector<std::string> expected = {"W rot,2,Projekt", "  S(2,2,2)", "W rot,2,Projekt", "  S(2,2,2)"};
    EXPECT_EQ(Protocol(), expected);
    const std::vector<Objektdaten*> all = Objects();
    ASSERT_EQ(all.size(), 2u);
    ExpectNear(PointsOf(*all[1]), PointsOf(*all[0]));
    // Goes back to the state marked by UndoSnapshotPending in ChainFromCube, which is the cube
    // before any copy was appended.
    Undo();
    EXPECT_EQ(Protocol(), (std::vector<std::string>{"W rot,2,Projekt", "  S(2,2,2)"}));
    EXPECT_EQ(Objects().size(), 1u);
}

}  // namespace
}  // namespace kiv
