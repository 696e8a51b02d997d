// Whatever plane slack the result check allows, a Boolean result that does not
// close around a solid is refused, never handed back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_lists.h"
#include "core/object_text_cache.h"
#include "kernel/boolean_operation.h"
#include "protocol/object_store.h"
#include "support/boolean_fixture.h"
#include "support/protocol_lines.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

// The unit cube as the object text `name`, the corner (1,1,1) raised by
// `lift`: its three faces there lie that far off their planes.
StringList CubeWithRaisedCorner(const std::string& name, Extended lift) {
    StringList text{name + " created by test", "konvex nichtmodelliert", "0.50  0.50  0.50", "8"};
    const char* corners[] = {"0 0 0", "1 0 0", "1 1 0", "0 1 0", "0 0 1", "1 0 1", nullptr, "0 1 1"};
    for (const char* corner : corners) text.push_back(corner ? corner : "1 1 " + FormatFixed(0, 6, 1 + lift));
    text.push_back("12");
    for (const char* edge : {"2 1", "2 3", "3 4", "4 1", "5 6", "6 7", "7 8", "8 5", "5 1", "2 6", "3 7", "4 8"})
        text.push_back(edge);
    text.push_back("6 blau");
    for (const StringList& face : {StringList{"1", "2", "3", "4"}, StringList{"5", "6", "7", "8"},
                                   StringList{"9", "1", "5", "10"}, StringList{"2", "11", "6", "10"},
                                   StringList{"3", "12", "7", "11"}, StringList{"4", "9", "8", "12"}}) {
        text.push_back("4 blau");
        text.insert(text.end(), face.begin(), face.end());
    }
    return text;
}

class BooleanClosedResults : public BooleanModelTest {
protected:
    // The operation on the two solids, the first chosen first, as the command runs it.
    static Outcome<BooleanRecord> Run(const std::vector<std::string>& first, const std::vector<std::string>& second,
                                      int operation) {
        ClearModel();
        ClearProtocolAndHistory();
        ClearSelection();
        ResetBooleanEngineState();
        if (!RunProtocolLines(first) || !RunProtocolLines(second)) return Fail(Fault::BadOperands);
        ModelState& m = model();
        ClearSelection();
        AppendSelectionEntry(m.ObjectListHead, m.SelectionHead, m.SelectionTail);
        AppendSelectionEntry(m.ObjectListTail, m.SelectionHead, m.SelectionTail);
        return RunBooleanOnSelection({operation, "rot", 1, 1}, {});
    }
};

// Operands whose faces lie off their planes by more than the point tolerance,
// and operands poking into each other by less.
TEST_F(BooleanClosedResults, AnOpenResultIsNeverHandedBack) {
    CacheObjectFile(CubeWithRaisedCorner("SCHIEF1", 2e-5L));
    CacheObjectFile(CubeWithRaisedCorner("SCHIEF2", 1e-4L));
    CacheObjectFile(CubeWithRaisedCorner("SCHIEF3", 3e-4L));
    using Lines = std::vector<std::string>;
    const Lines sphereAtCorner{"KUGEL12 blau,1,Projekt", "  S(0.5,0.5,0.5)", "  T(1,1,1)"};
    const Lines cubeAtCorner{"EW blau,1,Projekt", "  T(0.5,0.5,0.5)"};
    const Lines slabThroughTop{"EW blau,1,Projekt", "  S(2,2,0.5)", "  T(-0.5,-0.5,0.75)"};
    const Lines bigCube{"EW rot,1,Projekt", "  S(2,2,2)", "  T(-1,-1,0.707100781187)"};
    const struct {
        Lines first, second;
    } pairs[] = {
        {{"SCHIEF1 rot,1,Projekt"}, sphereAtCorner}, {{"SCHIEF2 rot,1,Projekt"}, sphereAtCorner},
        {{"SCHIEF3 rot,1,Projekt"}, sphereAtCorner}, {{"SCHIEF1 rot,1,Projekt"}, cubeAtCorner},
        {{"SCHIEF3 rot,1,Projekt"}, cubeAtCorner},   {{"SCHIEF2 rot,1,Projekt"}, slabThroughTop},
        {bigCube, {"OKTAEDER blau,1,Projekt", "  D(0,0,10)"}},  // its tip pokes 6e-6 into the cube
    };
    const struct {
        const char* name;
        int operation;
        bool swapped;
    } operations[] = {{"union", BooleanUnion, false},
                      {"intersection", BooleanIntersection, false},
                      {"first less second", BooleanDifference, false},
                      {"second less first", BooleanDifference, true}};
    int refused = 0, handedBack = 0;
    for (const auto& pair : pairs)
        for (const auto& o : operations) {
            SCOPED_TRACE(pair.first[0] + " and " + pair.second[0] + ": " + o.name);
            const Outcome<BooleanRecord> done =
                o.swapped ? Run(pair.second, pair.first, o.operation) : Run(pair.first, pair.second, o.operation);
            if (!done) {
                EXPECT_EQ(done.failure().fault, Fault::NoResult);
                ++refused;
                continue;
            }
            ++handedBack;
            // Solids that only touch make a result of two shells.
            const SolidShape shape{.shells = ShellCount(*done.value().result), .planeTolerance = 1e-3L,
                                   .volumeTolerance = 1e-3L};
            EXPECT_EQ(JoinedFailures(SolidCheckFailures(*done.value().result, shape)), "");
        }
    EXPECT_GT(refused, 0);
    EXPECT_GT(handedBack, 0);
}

// Three unit cubes around the z axis touch only along it: after the second
// union six faces meet at that edge, which still bounds closed shells.
TEST_F(BooleanClosedResults, ThreeSolidsAlongOneEdgeUnite) {
    const Outcome<BooleanRecord> two = Run({"EW rot,1,Projekt"}, {"EW blau,1,Projekt", "  D(0,0,120)"}, BooleanUnion);
    ASSERT_TRUE(two) << two.failure().message;
    ASSERT_TRUE(RunProtocolLines({"EW gelb,1,Projekt", "  D(0,0,240)"}));
    SelectAll();
    const Outcome<BooleanRecord> three = RunBooleanOnSelection({BooleanUnion, "rot", 1, 1}, {});
    ASSERT_TRUE(three) << three.failure().message;
    Objektdaten& result = *three.value().result;
    EXPECT_EQ(JoinedFailures(SolidCheckFailures(result, {.touchingShells = true})), "");
    EXPECT_NEAR(OrientedLoopVolume(result), 3, 1e-9);
    EXPECT_EQ(model().FaceCount, 18);
}

}  // namespace
}  // namespace kiv::test
