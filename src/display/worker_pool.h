#pragma once
// A few threads kept from job to job, so that a job split across the cores
// costs no thread creation. The calling thread works as worker 0.

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kiv {

class WorkerPool {
public:
    WorkerPool() = default;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    // Runs task(0) .. task(workers - 1) at once, task(0) on the calling thread,
    // and returns when every one has returned; the first exception thrown is
    // thrown again here. Fewer run when the system gives no more threads, so
    // the tasks share out the work among themselves. Not to be called from
    // within a task.
    void Run(int workers, const std::function<void(int)>& task);

private:
    void Serve(int worker);

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<std::thread> threads_;  // thread i is worker i + 1
    const std::function<void(int)>* task_ = nullptr;
    uint64_t round_ = 0;
    int workers_ = 0;
    int running_ = 0;
    bool stopping_ = false;
    std::exception_ptr failure_;
};

// The cores of the machine, at least 1.
int MachineCores();

// The pool the display's passes share; used from the thread that owns the model.
WorkerPool& DisplayWorkers();

}  // namespace kiv
