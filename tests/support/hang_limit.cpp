/*
 * A guard for a scope: its thread sleeps on a condition variable until the destructor raises the
 * flag, or aborts the whole process once the limit has passed.
 */
#include "support/hang_limit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kiv::test {

namespace {

std::string CurrentTestName() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return test ? std::string(test->test_suite_name()) + "." + test->name() : "the test program";
}

}  // namespace

HangLimit::HangLimit(std::chrono::minutes limit)
    : watch_([this, limit, name = CurrentTestName()] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (left_.wait_for(lock, limit, [this] { return done_; })) return;
          std::fprintf(stderr, "%s did not finish within %d minutes: stopped as hung\n", name.c_str(),
                       static_cast<int>(limit.count()));
          std::fflush(stderr);
          std::abort();
      }) {}

HangLimit::~HangLimit() {
    {
        // The flag changes under the mutex, so the watcher cannot miss it between testing the flag
        // and going to sleep.
        const std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
    }
    left_.notify_one();
    watch_.join();
}

}  // namespace kiv::test
