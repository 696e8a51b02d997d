#pragma once
// A model test whose questions and messages go to the headless script.

#include "platform/headless_ui.h"
#include "support/model_fixture.h"

namespace kiv::test {

class HeadlessModelTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        setUi(&headless);
    }
    void TearDown() override {
        setUi(nullptr);
        ModelTest::TearDown();
    }
    HeadlessUi headless;
};

}  // namespace kiv::test
