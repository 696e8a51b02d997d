// The pool of threads kept from job to job.

#include "display/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace kiv {
namespace {

// Runs jobs with changing numbers of workers on one pool and checks which thread worker 0 uses,
// that a shared counter can split up a job, and that an exception comes back through Run while the
// pool stays usable. The tests read the results straight after Run without waiting, so they rely
// on Run returning after its workers are done.
TEST(WorkerPoolTest, EveryWorkerRunsOnceAndWorkerZeroOnTheCallingThread) {
    WorkerPool pool;
    for (const int workers : {1, 4, 2, 7, 3}) {
        SCOPED_TRACE(workers);
        std::vector<std::atomic<int>> runs(static_cast<size_t>(workers));
        std::thread::id zero;
        pool.Run(workers, [&](int worker) {
            ++runs[static_cast<size_t>(worker)];
            if (worker == 0) zero = std::this_thread::get_id();
        });
        for (const std::atomic<int>& count : runs) EXPECT_EQ(count.load(), 1);
        EXPECT_EQ(zero, std::this_thread::get_id());
    }
}

TEST(WorkerPoolTest, TasksSharingOutTheWorkCoverEveryItem) {
    WorkerPool pool;
    constexpr int Items = 10000;
    std::vector<int> done(Items, 0);
    std::atomic<int> next{0};
    pool.Run(6, [&](int) {
        // next++ hands each index to exactly one worker, so the plain ints in done need no lock.
        // Each of the six workers overshoots once, which leaves next at 10006.
        for (int i = next++; i < Items; i = next++) done[static_cast<size_t>(i)] += 1;
    });
    for (int i = 0; i < Items; ++i) ASSERT_EQ(done[static_cast<size_t>(i)], 1) << i;
}

TEST(WorkerPoolTest, AnExceptionOfAWorkerReachesTheCallerAndThePoolGoesOn) {
    WorkerPool pool;
    std::atomic<int> finished{0};
    EXPECT_THROW(pool.Run(4,
                          [&](int worker) {
                              if (worker == 2) throw std::runtime_error("worker 2");
                              ++finished;
                          }),
                 std::runtime_error);
    // The others ran to their end before the caller heard of it.
    EXPECT_EQ(finished.load(), 3);
    std::atomic<int> runs{0};
    pool.Run(4, [&](int) { ++runs; });
    EXPECT_EQ(runs.load(), 4);
}

}  // namespace
}  // namespace kiv
