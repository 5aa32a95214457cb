/*
 * Runs jobs or a repeated callback on a thread of its own, which starts in the constructor and is
 * joined in the destructor. Both loops watch `stopping` and send their work through RunGuarded,
 * which logs a standard exception so that the loop goes on.
 */
#include "game/core/worker_thread.h"

#include <chrono>

#include "engine/core/log.h"

namespace tarnwick {

// The thread is the last member declared, so the queue and the flag already exist when it starts.
WorkerThread::WorkerThread(FinishedHandler onJobRun)
    : threadReference(&WorkerThread::DoWork, this, std::move(onJobRun)) {}

WorkerThread::WorkerThread(std::function<void()> callback, int sleepMsTimeout)
    : threadReference(&WorkerThread::RepeatCallback, this, std::move(callback), sleepMsTimeout) {}

WorkerThread::~WorkerThread() {
    stopping = true;
    // Blocks until the loop ends; a repeating thread may first have to finish its current sleep.
    threadReference.join();
}

void WorkerThread::AddJob(ThreadJob job) {
    const std::scoped_lock lock(producerTurn);
    jobQueue.enqueue(std::move(job));
}

void WorkerThread::DoWork(const FinishedHandler& onJobRun) {
    constexpr std::chrono::milliseconds kIdleWait{32};
    // `stopping` is read first, so a job that was queued before it was set is still seen.
    while (!stopping || jobQueue.peek()) {
        ThreadJob job;
        // The timeout brings an idle worker back to the loop's condition, so it notices `stopping`
        // within about 32 ms.
        if (!jobQueue.wait_dequeue_timed(job, kIdleWait)) continue;
        RunGuarded(job);
        onJobRun(std::move(job));
    }
}

void WorkerThread::RepeatCallback(const std::function<void()>& callback, int sleepMsTimeout) {
    while (!stopping) {
        RunGuarded({callback, {}});
        std::this_thread::sleep_for(std::chrono::milliseconds(sleepMsTimeout));
    }
}

void WorkerThread::RunGuarded(const ThreadJob& job) const {
    try {
        job.Run();
    } catch (const std::exception& error) {
        Log::Caught("Exception in thread job for thread " + name + ": " + error.what());
    }
}

}  // namespace tarnwick
