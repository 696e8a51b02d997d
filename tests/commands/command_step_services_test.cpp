// A kernel that has stored an edited object: a change of its own is an undo
// step, any other is not; without the command layer nothing is recorded.

#include "commands/command_step_services.h"

#include <gtest/gtest.h>

#include "core/model_state.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

class CommandStepServicesTest : public test::ModelTest {
protected:
    void TearDown() override {
        setStepServices(&commandStepServices());
        ModelTest::TearDown();
    }
};

TEST_F(CommandStepServicesTest, OnlyAChangeOfItsOwnIsAnUndoStep) {
    EXPECT_EQ(&stepServices(), &commandStepServices());
    const int32_t before = model().SnapshotCount;
    stepServices().objectStored(false);
    EXPECT_EQ(model().SnapshotCount, before);
    stepServices().objectStored(true);
    EXPECT_EQ(model().SnapshotCount, before + 1);
}

TEST_F(CommandStepServicesTest, WithoutTheCommandLayerNothingIsRecorded) {
    setStepServices(nullptr);
    const int32_t before = model().SnapshotCount;
    stepServices().objectStored(true);
    EXPECT_EQ(model().SnapshotCount, before);
}

}  // namespace
}  // namespace kiv
