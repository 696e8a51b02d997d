/*
 * Splits a job over threads that sleep between jobs. Run stores the job under the mutex, raises
 * the round number and wakes the threads; each thread in Serve notices the new round, runs its
 * share outside the lock and counts itself off. The last one wakes Run, which waits even if its
 * own share threw.
 */
#include "display/worker_pool.h"

#include <system_error>

namespace kiv {

WorkerPool::~WorkerPool() {
    {
        // Set under the lock, so a thread about to sleep cannot miss it.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::Run(int workers, const std::function<void(int)>& task) {
    if (workers <= 1) {
        task(0);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        try {
            // Threads are only added: 3 workers need 2 threads, numbered 1 and 2.
            while (static_cast<int>(threads_.size()) < workers - 1)
                threads_.emplace_back(&WorkerPool::Serve, this, static_cast<int>(threads_.size()) + 1);
        } catch (const std::system_error&) {
            // The system gives no more threads: the job runs on those there are.
            workers = static_cast<int>(threads_.size()) + 1;
        }
        task_ = &task;
        workers_ = workers;
        running_ = workers - 1;
        failure_ = nullptr;
        ++round_;
    }
    wake_.notify_all();
    std::exception_ptr own;
    try {
        task(0);
    } catch (...) {
        // Held back until the others finish, because they still use the caller's task.
        own = std::current_exception();
    }
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return running_ == 0; });
    task_ = nullptr;
    if (!own) own = failure_;
    failure_ = nullptr;
    lock.unlock();
    if (own) std::rethrow_exception(own);
}

void WorkerPool::Serve(int worker) {
    // A thread created during round 6 sees 6 != 0 and joins at once, without needing the wake-up.
    uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
        if (stopping_) return;
        seen = round_;
        // Surplus threads are not in running_, so they must not count down.
        if (worker >= workers_) continue;
        const std::function<void(int)>* task = task_;
        lock.unlock();
        std::exception_ptr failure;
        try {
            (*task)(worker);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure && !failure_) failure_ = failure;
        if (--running_ == 0) done_.notify_one();
    }
}

int MachineCores() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

WorkerPool& DisplayWorkers() {
    static WorkerPool workers;
    return workers;
}

}  // namespace kiv
