#pragma once

#include <readerwriterqueue/readerwriterqueue.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "game/core/thread_job.h"

namespace tarnwick {

/// A background thread that runs either a queue of jobs or one callback over and over.
class WorkerThread {
public:
    using FinishedHandler = std::function<void(ThreadJob)>;

    /// Runs DoWork. `onJobRun` gets each job, on the worker, after it has run or failed.
    explicit WorkerThread(FinishedHandler onJobRun);
    /// Runs RepeatCallback.
    WorkerThread(std::function<void()> callback, int sleepMsTimeout);
    /// Waits until every queued job has run.
    ~WorkerThread();

    /// From any thread.
    void AddJob(ThreadJob job);

private:
    void DoWork(const FinishedHandler& onJobRun);
    void RepeatCallback(const std::function<void()>& callback, int sleepMsTimeout);
    void RunGuarded(const ThreadJob& job) const;

    const std::string name = "Worker Thread";
    std::atomic<bool> stopping = false;
    moodycamel::BlockingReaderWriterQueue<ThreadJob> jobQueue;
    std::mutex producerTurn;  // the queue admits one producer at a time; the worker never takes this
    std::thread threadReference;
};

}  // namespace tarnwick
