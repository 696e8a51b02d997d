// A slim prism of many sides standing through the bottom face of a cube: the
// cube's face keeps a hole of as many corners, and on the prism's base and that
// face every ray of the point-in-face test runs along some short edge. The
// search for a point inside such a face once tried a ray test beside every edge
// and took minutes; the union must come back at once, closed (its volume by
// the stored normals, NaN where a face does not close), of the volume the
// regular polygon gives.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "core/model_state.h"
#include "core/object_lists.h"
#include "kernel/boolean_operation.h"
#include "protocol/object_store.h"
#include "support/boolean_fixture.h"
#include "support/protocol_lines.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

class ManySidedPrismThroughCube : public BooleanModelTest {
protected:
    static Outcome<BooleanRecord> Unite(int sides) {
        ClearModel();
        ClearProtocolAndHistory();
        ClearSelection();
        ResetBooleanEngineState();
        if (!RunProtocolLines({"PR" + std::to_string(sides) + "G2 rot,1,Projekt", "  S(0.1,0.1,1)"}) ||
            !RunProtocolLines({"EW blau,1,Projekt", "  T(-0.5,-0.5,0.5)"}))
            return Fail(Fault::BadOperands);
        SelectAll();
        return RunBooleanOnSelection({BooleanUnion, "rot", 1, 1}, {});
    }
};

// The cube, and the prism's half below it: a regular polygon of circumradius
// 0.1 over a height of 0.5.
Extended ExpectedVolume(int sides) {
    const Extended pi = 3.14159265358979323846L;
    return 1 + 0.5L * 0.5L * sides * 0.01L * std::sin(2 * pi / sides);
}

TEST_F(ManySidedPrismThroughCube, UnionIsClosedAndOfTheRightVolumeAtOnce) {
    for (const int sides : {24, 600}) {
        SCOPED_TRACE(std::to_string(sides) + " sides");
        const auto start = std::chrono::steady_clock::now();
        const Outcome<BooleanRecord> done = Unite(sides);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ASSERT_TRUE(done.ok());
        Objektdaten& result = *done.value().result;
        EXPECT_EQ(result.faceCount, sides + 7);
        EXPECT_NEAR(OrientedLoopVolume(result), ExpectedVolume(sides), 1e-9L);
        EXPECT_EQ(ShellCount(result), 1);
        // Far above the time the search now takes under the sanitizers, far
        // below the minutes a ray test beside every edge costs.
        EXPECT_LT(seconds, 30.0);
    }
}

}  // namespace
}  // namespace kiv::test
