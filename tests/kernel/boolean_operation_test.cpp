// The Boolean operation on the selection without the window: the result is
// recorded as a stored object, a failure comes back as a value after the
// caller's call has had it once, and a refused operand is told, never shown.

#include "kernel/boolean_operation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "support/boolean_fixture.h"
#include "support/protocol_lines.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

const std::vector<std::string> CubeA{"EW rot,1,Projekt", "  S(2,2,2)"};               // [0,2]^3
const std::vector<std::string> CubeB{"EW rot,1,Projekt", "  S(2,2,2)", "  T(1,1,1)"};  // [1,3]^3

// Every test starts with exactly these two cubes built and selected, so a test that changes the
// model has to set it up again before its next case.
class BooleanOperationTest : public BooleanModelTest {
protected:
    void SetUp() override {
        BooleanModelTest::SetUp();
        Build();
    }
    // The fatal assertions return only from this function, but a fatal failure during SetUp still
    // makes the test framework skip the test body.
    static void Build() {
        ASSERT_TRUE(RunProtocolLines(CubeA));
        ASSERT_TRUE(RunProtocolLines(CubeB));
        // Selecting comes after both builds so that it takes in both cubes.
        SelectAll();
        ModelState& m = model();
        // Cleared last, so that a nonzero code found by ExpectNothingShown can only come from the
        // operation under test.
        m.ErrorCode = 0;
        m.ErrorText.clear();
    }
    void ExpectNothingShown() const {
        EXPECT_TRUE(headless.messages().empty());
        EXPECT_TRUE(headless.statusHistory().empty());
        EXPECT_EQ(model().ErrorCode, 0);
    }
};

// Two cubes of volume 8 overlapping in a unit cube.
TEST_F(BooleanOperationTest, TheResultIsRecordedWithoutTheWindow) {
    // The shared cube is [1,2]^3 with volume 1, so the union is 8 + 8 - 1 = 15 and the difference
    // 8 - 1 = 7.
    const struct {
        int operation;
        Extended volume;
    } cases[] = {{BooleanUnion, 15}, {BooleanIntersection, 1}, {BooleanDifference, 7}};
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        // The framework has already run SetUp for the first case. Later cases need fresh cubes,
        // since a run leaves only its result in the model; the framework's own TearDown then pairs
        // with the last SetUp.
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        const Outcome<BooleanRecord> done = RunBooleanOnSelection({c.operation, "blau", 2, 1}, {});
        ASSERT_TRUE(done.ok());
        ModelState& m = model();
        ASSERT_EQ(m.ObjectCount, 1);
        Objektdaten* result = done.value().result;
        ASSERT_EQ(result, m.ObjectListTail);
        EXPECT_NEAR(static_cast<double>(OrientedLoopVolume(*result)), static_cast<double>(c.volume), 1e-9);
        EXPECT_EQ(result->colourName, "blau");
        EXPECT_EQ(result->lineWidth, 2);
        ASSERT_NE(result->firstLine, nullptr);
        EXPECT_EQ(result->firstLine, m.ProtocolTail);  // the operands' lines gave way to the result's
        EXPECT_EQ(done.value().warning, "");
        ExpectNothingShown();
    }
}

TEST_F(BooleanOperationTest, AFailureGoesToTheCallerOnceAndComesBack) {
    BooleanCalls calls;
    calls.runEngine = [](const BooleanOptions&) -> Outcome<BooleanRunResult> {
        return Fail(Fault::NoResult, 62, "check failed (62)");
    };
    std::vector<Failure> failed;
    calls.failed = [&](const Failure& failure) { failed.push_back(failure); };
    bool recorded = false;
    calls.recorded = [&](const BooleanRequest&, BooleanRecord&) { recorded = true; };
    const Outcome<BooleanRecord> done = RunBooleanOnSelection({BooleanUnion, "rot", 1, 1}, calls);
    ASSERT_FALSE(done.ok());
    EXPECT_EQ(done.failure().message, 62);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].message, 62);
    EXPECT_FALSE(recorded);
    ExpectNothingShown();
}

TEST_F(BooleanOperationTest, ARefusedOperandIsToldAndNotShown) {
    ModelState& m = model();
    Objektdaten* locked = m.ObjectListHead;
    // This group value alone causes the refusal: the same call succeeds below once it is set to 1.
    locked->group = -1;
    BooleanCalls calls;
    std::vector<int32_t> told;
    calls.tell = [&](const Failure& news) { told.push_back(news.message); };
    const Status chosen = SelectOperands(locked, m.ObjectListTail, BooleanDifference, calls);
    ASSERT_FALSE(chosen.ok());
    EXPECT_EQ(chosen.failure().fault, Fault::BadOperands);
    EXPECT_EQ(told, (std::vector<int32_t>{20}));
    // The refusal also drops the selection that SetUp made.
    EXPECT_EQ(m.SelectionHead, nullptr);
    locked->group = 1;
    EXPECT_TRUE(SelectOperands(locked, m.ObjectListTail, BooleanDifference, calls).ok());
    // Relies on the successful call above having already put this object in the selection; the
    // duplicate comes back as a plain code, not a Status.
    EXPECT_EQ(AppendOperand(locked, BooleanDifference), 79);  // chosen twice
    ExpectNothingShown();
}

}  // namespace
}  // namespace kiv::test
