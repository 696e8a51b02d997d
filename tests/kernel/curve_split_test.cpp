// Splitting a cube along a 40-gon: the parts against the boring's known
// volumes and counts, checked as closed solids.

#include "kernel/curve_split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/boolean_commands.h"
#include "commands/object_information.h"
#include "core/list.h"
#include "core/model_state.h"
#include "support/boolean_cases.h"
#include "support/model_fixture.h"
#include "support/protocol_lines.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

// The split with the window's calls, as the command runs it.
CurveSplitOutcome Split(const CurveSplitRequest& request, CurveSplitParts& parts) {
    return SplitObjectAlongCurve(request, parts, BooleanWindowCalls(false));
}

using CurveSplit = ModelTest;

// The cube [0,10]³ and a 40-gon of radius 2 about (5,5) below it.
const std::vector<std::string> CubeAndGuide = {"EW rot,1,Projekt",      "  S(10,10,10)",     "POLY40 blau,1,Projekt",
                                               "  S(2,2,2)",            "  T(5,5,-3)"};

struct Expected {
    Extended volume;
    ShapeCounts counts;
    int genus;
};

void ExpectPart(Objektdaten* part, const Expected& e, const char* name) {
    SCOPED_TRACE(name);
    ASSERT_NE(part, nullptr);
    SolidShape shape;
    shape.genus = e.genus;
    EXPECT_EQ(JoinedFailures(SolidCheckFailures(*part, shape)), "");
    EXPECT_NEAR(static_cast<double>(SolidVolume(part)), static_cast<double>(e.volume), 1e-5);
    const ShapeCounts c = CountsOf(*part);
    EXPECT_EQ(c.points, e.counts.points);
    EXPECT_EQ(c.edges, e.counts.edges);
    EXPECT_EQ(c.faces, e.counts.faces);
}

TEST_F(CurveSplit, ACubeAlongAFortyGonGivesTheBoredCubeAndItsCore) {
    ASSERT_TRUE(RunProtocolLines(CubeAndGuide));
    ModelState& m = model();
    Objektdaten* cube = m.ObjectListHead;
    Objektdaten* guide = cube->next;
    CurveSplitParts parts;
    const CurveSplitOutcome outcome = Split({cube, guide, {0, 0, 1}, false, false, true}, parts);
    ASSERT_EQ(outcome, CurveSplitOutcome::Split) << m.ErrorText;
    // 40-gon area 20·4·sin 9°; the hole's walls are 40 faces, the two pierced faces hold a hole.
    ExpectPart(parts.outside, {874.852428L, {88, 132, 46}, 1}, "outside");
    ExpectPart(parts.inside, {125.147572L, {80, 120, 42}, 0}, "inside");
    EXPECT_NEAR(static_cast<double>(SolidVolume(parts.outside) + SolidVolume(parts.inside)), 1000.0, 1e-6);
    EXPECT_EQ(m.ObjectCount, 2);  // the guide curve went with keepGuide off
    for (const Texte* line : Walk(m.ProtocolHead, m.ProtocolTail)) EXPECT_NE(line->line.rfind("EW", 0), 0u);
}

// Refusals leave the model as it was.
TEST_F(CurveSplit, RefusalsChangeNothing) {
    struct Row {
        const char* name;
        Vector3 direction;
        std::vector<std::string> guideLines;
        CurveSplitOutcome outcome;
    };
    const std::vector<Row> rows{
        {"no direction", {0, 0, 0}, {"POLY4 blau,1,Projekt", "  T(5,5,0)"}, CurveSplitOutcome::NoDirection},
        {"direction in the guide's plane", {1, 0, 0}, {"POLY4 blau,1,Projekt", "  T(5,5,0)"},
         CurveSplitOutcome::GuideParallel},
        {"cube inside the cylinder", {0, 0, 1}, {"POLY4 blau,1,Projekt", "  S(20,20,1)", "  T(5,5,0)"},
         CurveSplitOutcome::NotCut},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        std::vector<std::string> lines{"EW rot,1,Projekt", "  S(10,10,10)"};
        lines.insert(lines.end(), row.guideLines.begin(), row.guideLines.end());
        ASSERT_TRUE(RunProtocolLines(lines));
        ModelState& m = model();
        const int32_t objects = m.ObjectCount, protocolLines = m.ProtocolLineCount;
        m.ProjectModified = m.UndoSnapshotPending = 0;
        CurveSplitParts parts;
        EXPECT_EQ(Split({m.ObjectListHead, m.ObjectListTail, row.direction, false, true, true}, parts),
                  row.outcome);
        EXPECT_EQ(m.ObjectCount, objects);
        EXPECT_EQ(m.ProtocolLineCount, protocolLines);
        // No empty undo step, no unsaved change.
        EXPECT_EQ(m.ProjectModified, 0);
        EXPECT_EQ(m.UndoSnapshotPending, 0);
    }
}

}  // namespace
}  // namespace kiv::test

namespace kiv::test {
namespace {

struct PartShape {
    int32_t points, edges, faces;
    Extended area;
};

void ExpectSurfacePart(const Objektdaten* part, const PartShape& e, const char* name) {
    SCOPED_TRACE(name);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->pointCount, e.points);
    EXPECT_EQ(part->edgeCount, e.edges);
    EXPECT_EQ(part->faceCount, e.faces);
    EXPECT_NEAR(static_cast<double>(SurfaceArea(part)), static_cast<double>(e.area), 1e-6);
}

// The square [0,10]² split along a diamond of radius 2 about (5,5): the diamond's
// four sides lie on the cylinder and stay in both parts.
TEST_F(CurveSplit, ASurfaceKeepsTheEdgesOnTheOutlineInBothParts) {
    ASSERT_TRUE(RunProtocolLines({"QXY rot,1,Projekt", "  S(10,10,1)", "POLY4 blau,1,Projekt", "  S(2,2,2)",
                                  "  T(5,5,-3)"}));
    ModelState& m = model();
    CurveSplitParts parts;
    ASSERT_EQ(Split({m.ObjectListHead, m.ObjectListTail, {0, 0, 1}, false, true, true}, parts),
              CurveSplitOutcome::Split)
        << m.ErrorText;
    ExpectSurfacePart(parts.inside, {4, 4, 1, 8}, "inside");
    ExpectSurfacePart(parts.outside, {8, 8, 1, 92}, "outside");
}

}  // namespace
}  // namespace kiv::test
