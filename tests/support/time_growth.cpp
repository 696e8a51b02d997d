/*
 * Times the same work at two sizes, five times each in alternation, and divides the smallest
 * times. Time spent waiting or in other threads is not counted.
 */
#include "support/time_growth.h"

#include <time.h>

#include <algorithm>

namespace kiv::test {

namespace {

constexpr int Timings = 5;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double SecondsOf(const std::function<void(int)>& work, int size) {
    const double begin = ThreadSeconds();
    work(size);
    return ThreadSeconds() - begin;
}

}  // namespace

double TimeGrowth(const std::function<void(int size)>& work, int smaller, int larger) {
    double small = SecondsOf(work, smaller), large = SecondsOf(work, larger);
    for (int k = 1; k < Timings; ++k) {
        small = std::min(small, SecondsOf(work, smaller));
        large = std::min(large, SecondsOf(work, larger));
    }
    // The smaller size must take measurable time, since it is the divisor.
    return large / small;
}

}  // namespace kiv::test
