#pragma once
// A stop for work that once hung or grew without end: when the scope has not
// been left within the limit, the test program ends with a message naming the
// test. The limit is minutes, far beyond what a slow or busy machine needs
// under the sanitizers; the speed of the work is measured in bench/.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace kiv::test {

class HangLimit {
public:
    explicit HangLimit(std::chrono::minutes limit);
    ~HangLimit();
    HangLimit(const HangLimit&) = delete;
    HangLimit& operator=(const HangLimit&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable left_;
    bool done_ = false;
    std::thread watch_;  // last: it starts once the rest is made
};

}  // namespace kiv::test
