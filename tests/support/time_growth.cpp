#include "support/time_growth.h"

#include <time.h>

namespace kiv::test {

namespace {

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
    const double small = SecondsOf(work, smaller);
    return SecondsOf(work, larger) / small;
}

}  // namespace kiv::test
