#pragma once
// A test that starts from the start-up state and frees the model afterwards.

#include <gtest/gtest.h>

#include "start/start_up.h"

namespace kiv::test {

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { InitialiseAll(); }
    void TearDown() override { FinaliseAll(); }
};

}  // namespace kiv::test
