// Which refusal a Boolean gives where its tries are refused: a common part too
// thin to be a solid (62) is the answer only once every try of both orders of
// the operands is refused. A try that settles twice as far as the tolerance
// may close a gap the others leave open and find too thin what the other
// order makes; its results never stand, and nor may its refusal stand
// against a result of the other order.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "geometry/face_shells.h"
#include "kernel/boolean_engine.h"
#include "protocol/object_store.h"
#include "support/boolean_fixture.h"
#include "support/protocol_lines.h"

namespace kiv::test {
namespace {

// [0,2]^3, and a bar [1,2.000015] x [1,2.000004] x [1,3]: its side 4e-6 from
// the cube's, which every try settles, and its end 1.5e-5 beyond the cube's,
// which only the try that reaches twice as far closes. Their common part is
// the unit cube [1,2]^3.
const std::vector<std::string> Cube{"EW rot,1,Projekt", "  S(2,2,2)"};
const std::vector<std::string> Bar{"EW blau,1,Projekt", "  S(1.000015,1.000004,2)", "  T(1,1,1)"};

// Whether the operands still hold corners both at the cube's end and at the
// bar's, 1.5e-5 beyond it (at the engine's scale).
bool GapOpen(Extended scale) {
    bool cube = false, bar = false;
    for (const PointNode* p : Walk(model().PointListHead, model().PointListTail)) {
        cube = cube || std::fabs(p->position.x - 2 * scale) < 5e-6L * scale;
        bar = bar || std::fabs(p->position.x - 2.000015L * scale) < 5e-6L * scale;
    }
    return cube && bar;
}

class BooleanRefusalChoice : public BooleanModelTest {
protected:
    // The intersection of the cube and the bar, each run handed at the start
    // of its settling to `tamper`, told whether the cube was taken first and
    // whether the run closed the gap.
    static Outcome<BooleanRunResult> Intersect(const std::function<void(bool cubeFirst, bool closed)>& tamper) {
        ClearModel();
        EXPECT_TRUE(RunProtocolLines(Cube));
        EXPECT_TRUE(RunProtocolLines(Bar));
        SelectAll();
        const Objektdaten* cube = model().ObjectListHead;
        const Extended scale = model().BooleanFactor;
        RunControl control;
        control.stepBegun = [&](int step) {
            if (step == BooleanSettlingStep) tamper(model().ObjectListHead == cube, !GapOpen(scale));
        };
        return RunBooleanEngine({BooleanIntersection, scale}, control);
    }
};

// The cube taken first is refused in every try, the one that closes the gap
// finding the common part too thin, made so inside the engine just before its
// check; the bar taken first makes the common part. The other order is tried,
// and its result stands.
TEST_F(BooleanRefusalChoice, AThickResultIsNeverRefusedAsTooThin) {
    int closedRuns = 0, otherOrderRuns = 0;
    const Outcome<BooleanRunResult> run = Intersect([&](bool cubeFirst, bool closed) {
        if (!cubeFirst) {
            ++otherOrderRuns;
        } else if (closed) {
            ++closedRuns;
            ScaleModel(1e-7L);  // too thin to be a solid
        } else {
            ScaleModel(3);  // a volume no common part may have
        }
    });
    EXPECT_GT(closedRuns, 0);
    EXPECT_GT(otherOrderRuns, 0);
    ASSERT_TRUE(run.ok()) << run.failure().message;
    const Extended scale = model().BooleanFactor;
    Extended volume = 0, area = 0;
    ASSERT_TRUE(MeasureFaces(model().FaceListHead, model().FaceListTail, Epsilon * scale, volume, area));
    EXPECT_NEAR(double(volume / (scale * scale * scale)), 1.0, 1e-4);
}

// Where the other order is refused too, the common part too thin is the answer.
TEST_F(BooleanRefusalChoice, TooThinIsTheAnswerWhereBothOrdersAreRefused) {
    const Outcome<BooleanRunResult> run =
        Intersect([](bool cubeFirst, bool closed) { ScaleModel(cubeFirst && closed ? 1e-7L : 3); });
    ASSERT_FALSE(run.ok());
    EXPECT_EQ(run.failure().message, 62);
}

}  // namespace
}  // namespace kiv::test
