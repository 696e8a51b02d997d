// The free-form surface dialog's work: support curves chosen and resampled,
// the FREIFORM lines written through them, the support points moved and kept
// or dropped, the parallel surface and the boundary curves.

#include "commands/freeform_dialog.h"

#include <gtest/gtest.h>

#include <cmath>

#include "commands/freeform_support_edit.h"
#include "core/grid_sizes.h"
#include "core/message_catalogue.h"
#include "core/object_lists.h"
#include "core/object_text_cache.h"
#include "core/preferences.h"
#include "core/text_lines.h"
#include "kernel/polyline_objects.h"
#include "protocol/object_store.h"
#include "support/modelling_fixture.h"

namespace kiv::test {
namespace {

// Support polygon i, point j, on a gently curved sheet.
Vector3 Sheet(int i, int j) { return {Extended(j), 2.0L * i, 0.1L * j * j - 0.2L * i * j}; }

// The usual path through these tests is to add curves, select them, let TakeSupportChoice check
// them and then write the surface. Objects are looked up again after a step that may rebuild them,
// because a pointer from before it need not hold.
class FreeFormDialogTest : public HeadlessModelTest {
protected:
    // The curve follows row i of Sheet, so a test can compute where each of its points must lie.
    Objektdaten* AddCurve(int i, int points) {
        matrix x, y, z;
        for (int j = 0; j < points; ++j) {
            const Vector3 p = Sheet(i, j);
            x.push_back(p.x), y.push_back(p.y), z.push_back(p.z);
        }
        return CreateOpenPolylineObject("rot", 1, "", x, y, z, nullptr, nullptr);
    }
    // The order of the objects becomes the order of the selection. Entries are appended, so a
    // selection already there would be extended.
    void Choose(const std::vector<Objektdaten*>& objects) {
        for (Objektdaten* object : objects) AppendSelectionEntry(object, model().SelectionHead, model().SelectionTail);
    }
    static std::vector<std::string> ProtocolLines() {
        std::vector<std::string> lines;
        // The protocol may be empty, in which case the result is an empty list.
        if (model().ProtocolHead)
            for (const Texte* t : Walk(model().ProtocolHead, model().ProtocolTail)) lines.push_back(t->line);
        return lines;
    }
    // Returns the first free-form surface of the list, or null if there is none.
    static Objektdaten* FreeFormSurface() {
        for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail))
            if (IsFreeFormObject(o)) return o;
        return nullptr;
    }
    // Grid point (row r, column c) of the surface's mesh.
    static Vector3 MeshPoint(const Objektdaten* surface, int r, int c) {
        int32_t n = 0, m = 0;
        TriangulatedGridSize(surface, n, m);
        // A row of n segments has n + 1 points, and At counts from 1. With n = 12, row 3 and
        // column 6 give 3 * 13 + 6 + 1 = 46.
        return At(r * (n + 1) + c + 1, surface->firstPoint, surface->lastPoint)->position;
    }
    // Three curves of five points with a subdivision of 3.
    Objektdaten* BuildSurface(bool keep = true) {
        // Five points make four segments, which matches the 4 passed to TakeSupportChoice below.
        Choose({AddCurve(0, 5), AddCurve(1, 5), AddCurve(2, 5)});
        SupportChoice choice;
        EXPECT_TRUE(TakeSupportChoice(4, choice).ok);
        EXPECT_TRUE(WriteFreeFormSurface(keep, 3, "3").ok) << model().ErrorText;
        return FreeFormSurface();
    }
};

TEST_F(FreeFormDialogTest, GridStepGuessTakesTheLargestCommonDivisorBelowHalf) {
    struct Case {
        int32_t n, m, step;
    };
    // The divisor has to stay below half of the smaller count. For 8 and 8 the 4 is already half,
    // so 2 is taken; for 12 and 18 the 6 drops out and 3 remains; for 30 and 45 the 15 drops out
    // and 5 remains. Without a larger common divisor, as for 7 and 5, the step is 1.
    for (const Case c : {Case{8, 8, 2}, Case{20, 10, 2}, Case{12, 18, 3}, Case{7, 5, 1}, Case{30, 45, 5}})
        EXPECT_EQ(GridStepGuess(c.n, c.m), c.step) << c.n << " " << c.m;
}

TEST_F(FreeFormDialogTest, ThreeCurvesWriteTheSurfaceThroughEverySupportPoint) {
    for (const bool keep : {true, false}) {
        ClearModel();
        // Both rounds count objects and read the last lines, so the second must not see what the
        // first left behind.
        ClearProtocolAndHistory();
        Choose({AddCurve(0, 5), AddCurve(1, 5), AddCurve(2, 5)});
        SupportChoice choice;
        ASSERT_TRUE(TakeSupportChoice(4, choice).ok);
        EXPECT_EQ(choice.polygonCount, 3);
        EXPECT_EQ(choice.pointsPerPolygon, 5);
        // The text counts segments, not points: five points per polygon appear as 4.
        EXPECT_EQ(SupportChoiceText(choice), " \n3" + MessageText(281) + "\n4" + MessageText(283) + "\n");
        ASSERT_TRUE(WriteFreeFormSurface(keep, 3, "3").ok);

        const std::vector<std::string> lines = ProtocolLines();
        ASSERT_GE(lines.size(), 2u);
        const Preferences& p = prefs();
        EXPECT_EQ(lines[lines.size() - 2], "FREIFORM " + p.ColourNames[static_cast<size_t>(p.CurrentColourIndex)] +
                                               "," + std::to_string(p.CurrentLineWidth) + "," + p.ActiveGroupName);
        const std::string& def = lines.back();
        // The support is named by a stored text that starts with '~', and the subdivision closes
        // the line.
        EXPECT_EQ(def.rfind("  DEF(~", 0), 0u) << def;
        EXPECT_EQ(def.substr(def.size() - 3), ",3)");
        // Kept, the three curves and the surface make 4 objects; otherwise the surface stands
        // alone.
        EXPECT_EQ(model().ObjectCount, keep ? 4 : 1) << "the curves stay only when kept";

        Objektdaten* surface = FreeFormSurface();
        ASSERT_NE(surface, nullptr);
        int32_t n = 0, m = 0;
        TriangulatedGridSize(surface, n, m);
        // Four segments along a polygon, each divided by 3, give 12; the two gaps between three
        // polygons give 6.
        EXPECT_EQ(n, 12);
        EXPECT_EQ(m, 6);
        // Support point (i, j) lies at mesh row 3 * i and column 3 * j. The last one, (2, 4), is
        // row 6 and column 12, the far corner of the mesh.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 5; ++j) EXPECT_TRUE(PointsEqual(MeshPoint(surface, 3 * i, 3 * j), Sheet(i, j)));
    }
}

TEST_F(FreeFormDialogTest, CurvesOfOtherCountsAreResampledAndMarked) {
    Objektdaten* four = AddCurve(0, 4);
    Objektdaten* six = AddCurve(1, 6);
    // The positions are copied now, because the resampling replaces the objects they are read
    // from.
    const Vector3 ends[] = {four->firstPoint->position, four->lastPoint->position, six->firstPoint->position,
                            six->lastPoint->position};
    Choose({four, six});
    SupportChoice choice;
    ASSERT_TRUE(TakeSupportChoice(5, choice).ok);
    EXPECT_TRUE(choice.modified);
    // Six points are the five segments asked for; the curve of four points has only three and must
    // be divided anew.
    EXPECT_EQ(choice.pointsPerPolygon, 6);
    // This fixture sets no language, so the word is chosen by the current one.
    EXPECT_NE(SupportChoiceText(choice).find(prefs().CurrentLanguage == 1 ? "modifiziert" : "modified"),
              std::string::npos);
    EXPECT_EQ(model().ObjectCount, 2) << "the originals gave way to the resampled curves";
    // The selection now names the resampled curves, so the surface can be written from it
    // directly.
    const Objektdaten* a = model().SelectionHead->object;
    const Objektdaten* b = model().SelectionTail->object;
    EXPECT_EQ(a->pointCount, 6);
    EXPECT_EQ(b->pointCount, 6);
    // Resampling may shift the inner points but not the ends of a curve.
    EXPECT_TRUE(PointsEqual(a->firstPoint->position, ends[0]) && PointsEqual(a->lastPoint->position, ends[1]));
    EXPECT_TRUE(PointsEqual(b->firstPoint->position, ends[2]) && PointsEqual(b->lastPoint->position, ends[3]));
    ASSERT_TRUE(WriteFreeFormSurface(true, 2, "2").ok);
    EXPECT_NE(FreeFormSurface(), nullptr);
}

TEST_F(FreeFormDialogTest, RefusedChoicesEmptyTheSelection) {
    // A lone curve is no support set; coprime edge counts would need too many samples.
    struct Case {
        // A refusal gives its reason either as a message number or, with the number 0, as literal
        // text.
        std::vector<int> points;
        int message;
        bool literal;
    };
    // Curves of 150 and 152 points have 149 and 151 edges. These share no divisor, so a division
    // fitting both would need 149 * 151 = 22499 steps.
    for (const Case& c : {Case{{5}, 282, false}, Case{{150, 152}, 0, true}}) {
        ClearModel();
        std::vector<Objektdaten*> curves;
        for (size_t i = 0; i < c.points.size(); ++i) curves.push_back(AddCurve(static_cast<int>(i), c.points[i]));
        Choose(curves);
        SupportChoice choice;
        const ChoiceOutcome outcome = TakeSupportChoice(5, choice);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(!outcome.refusal.empty(), c.literal);
        // The curves themselves stay in the model; only their selection is dropped.
        EXPECT_EQ(model().SelectionHead, nullptr);
        EXPECT_EQ(model().ObjectCount, static_cast<int32_t>(c.points.size())) << "nothing resampled";
    }
}

TEST_F(FreeFormDialogTest, NoRestoresTheProtocolAndYesKeepsTheMoveThroughARerun) {
    ASSERT_NE(BuildSurface(), nullptr);
    const std::vector<std::string> before = ProtocolLines();
    // Sheet(1, 2) is (2, 2, 0), so the point is lifted to (2, 2, 1.5).
    const Vector3 moved = Sheet(1, 2) + Vector3{0, 0, 1.5L};
    // The refusal comes first: it has to bring back the original state, from which the second
    // round makes the same move and keeps it.
    for (const bool save : {false, true}) {
        SupportEdit edit;
        edit.found = FindSupportGrid(FreeFormSurface());
        ASSERT_NE(edit.found.grid, nullptr);
        EXPECT_EQ(edit.found.step, 3);
        EXPECT_EQ(edit.found.segments, 4);
        std::string error;
        // The number counts from 1 through the polygons of five points each, so this is point 8.
        ASSERT_TRUE(MoveSupportPoint(edit, 5 + 2 + 1, moved, error)) << error;  // polygon 1, point 2
        EXPECT_TRUE(PointsEqual(MeshPoint(FreeFormSurface(), 3, 6), moved)) << "the surface follows at once";
        FinishSupportEdit(edit, save);
        if (!save) {
            EXPECT_EQ(ProtocolLines(), before);
            EXPECT_TRUE(PointsEqual(MeshPoint(FreeFormSurface(), 3, 6), Sheet(1, 2)));
        }
    }
    const std::vector<std::string> after = ProtocolLines();
    ASSERT_EQ(after.size(), before.size());
    // The line count is unchanged, but the DEF line differs, while its subdivision stays 3.
    EXPECT_NE(after.back(), before.back());
    EXPECT_EQ(after.back().substr(after.back().size() - 3), ",3)");
    // The rerun builds the model from the protocol alone, so it shows that the move was written
    // there and not just made in the mesh.
    ASSERT_TRUE(RerunWholeProtocol()) << model().ErrorText;
    EXPECT_TRUE(PointsEqual(MeshPoint(FreeFormSurface(), 3, 6), moved));
    EXPECT_TRUE(PointsEqual(MeshPoint(FreeFormSurface(), 0, 0), Sheet(0, 0)));
}

// A moved surface whose grid left the model: its support read back from the
// stored text, or taken from its mesh, stands where the surface was moved.
TEST_F(FreeFormDialogTest, AChangeOfAMovedSurfaceTakesItsStoredSupportMovedAlong) {
    // Without the curves the protocol holds only the surface's lines, so the T line appended next
    // belongs to the surface.
    Objektdaten* surface = BuildSurface(false);
    ASSERT_NE(surface, nullptr);
    AppendTextLine("  T(1,0,5)", model().ProtocolHead, model().ProtocolTail);
    // The line was appended to the list directly, so the count has to be raised by hand.
    ++model().ProtocolLineCount;
    ASSERT_TRUE(RerunWholeProtocol()) << model().ErrorText;
    surface = FreeFormSurface();
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->lastLine->line, "  T(1,0,5)");
    // The stored text the DEF line names is there to be read back.
    const std::string def = surface->firstLine->next->line;
    // The name runs from behind the opening bracket to the first comma and includes the '~'.
    const std::string support = def.substr(def.find('(') + 1, def.find(',') - def.find('(') - 1);
    ASSERT_GE(FindCachedObjectFile(support), 0) << def;
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "stored support" : "from the mesh");
        const SupportGridOfSurface found = FindSupportGrid(surface, stored);
        ASSERT_NE(found.grid, nullptr);
        // Three polygons of five points each.
        ASSERT_EQ(found.grid->pointCount, 15);
        EXPECT_EQ(found.step, 3);
        int k = 0;
        for (const PointNode* p : Walk(found.grid->firstPoint, found.grid->lastPoint)) {
            // The points follow polygon by polygon: k = 7 is polygon 1, point 2.
            EXPECT_TRUE(PointsEqual(p->position, Sheet(k / 5, k % 5) + Vector3{1, 0, 5})) << k;
            ++k;
        }
        // The grid read back is stored as it stands: a rerun builds it there again.
        const Texte* header = found.grid->firstLine;
        ASSERT_TRUE(RerunWholeProtocol()) << model().ErrorText;
        const Objektdaten* again = nullptr;
        for (const Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail))
            if (o->firstLine == header) again = o;
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(PointsEqual(again->firstPoint->position, Sheet(0, 0) + Vector3{1, 0, 5}));
        surface = FreeFormSurface();
        // The grid is removed so that the next round starts with the surface alone. The loop is
        // left at once, because the walk cannot go on from a deleted object.
        for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail))
            if (o->firstLine == header) {
                DeleteObject(1, o);
                break;
            }
    }
}

TEST_F(FreeFormDialogTest, ASurfaceWithoutStructureOrWithAZeroSubdivisionHasNoGrid) {
    Objektdaten* curve = AddCurve(0, 4);
    EXPECT_EQ(FindSupportGrid(curve).message, 286);
    Objektdaten* surface = BuildSurface();
    // The line ends in ",3)", so the last character but one is the subdivision. Replacing one
    // character suffices only because it has a single digit.
    surface->lastLine->line.replace(surface->lastLine->line.size() - 2, 1, "0");  // a subdivision now 0
    const SupportGridOfSurface found = FindSupportGrid(surface);
    EXPECT_EQ(found.message, 286);
    // A failed search leaves no grid for the caller to work with.
    EXPECT_EQ(found.grid, nullptr);
}

TEST_F(FreeFormDialogTest, TheParallelSurfaceStandsAtTheDistance) {
    // A flat sheet: the parallel surface lies 1 above or below it.
    ClearModel();
    std::vector<Objektdaten*> curves;
    for (int i = 0; i < 3; ++i) {
        // All points have z = 0, so every normal runs along z and the distance can be read from z
        // alone.
        matrix x{0, 1, 2, 3}, y(4, 2.0L * i), z(4, 0);
        curves.push_back(CreateOpenPolylineObject("rot", 1, "", x, y, z, nullptr, nullptr));
    }
    Choose(curves);
    ASSERT_TRUE(WriteFreeFormSurface(false, 2, "2").ok);
    SupportGridOfSurface found = FindSupportGrid(FreeFormSurface());
    ASSERT_NE(found.grid, nullptr);
    ASSERT_TRUE(WriteOffsetSurface(found, 1, "2"));
    ASSERT_EQ(model().ObjectCount, 2);
    const Objektdaten* offset = model().ObjectListTail;
    EXPECT_TRUE(IsFreeFormObject(offset));
    // The absolute value leaves open to which side of the sheet the parallel surface lies.
    for (const PointNode* p : Walk(offset->firstPoint, offset->lastPoint))
        EXPECT_NEAR(static_cast<double>(std::fabs(p->position.z)), 1.0, 1e-9);
}

TEST_F(FreeFormDialogTest, AnOpenSurfaceHasFourBoundaryCurves) {
    Objektdaten* surface = BuildSurface(false);
    const int32_t objects = model().ObjectCount;
    // None of the four sides of the sheet meets another, so each gives a curve of its own.
    EXPECT_EQ(MakeBoundaryCurves(surface), 4);
    EXPECT_EQ(model().ObjectCount, objects + 4);
    // The surface is the only object before the call, so the next in the list is the first curve
    // made.
    const Objektdaten* firstRow = surface->next;
    // Four segments divided by 3 make 12 steps and 13 points, running along polygon 0 from its
    // first support point to its last.
    EXPECT_EQ(firstRow->pointCount, 13);
    EXPECT_TRUE(PointsEqual(firstRow->firstPoint->position, Sheet(0, 0)));
    EXPECT_TRUE(PointsEqual(firstRow->lastPoint->position, Sheet(0, 4)));
}

}  // namespace
}  // namespace kiv::test
