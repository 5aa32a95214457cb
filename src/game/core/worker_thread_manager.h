#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/core/thread_job.h"

namespace tarnwick {

class WorkerThread;

/// Runs file jobs in order on one background thread, and their finish functions on the main thread.
class WorkerThreadManager : public Component {
public:
    /// Created on first use, and kept across scenes.
    static WorkerThreadManager& Instance();

    WorkerThreadManager();
    ~WorkerThreadManager() override;

    void Initialize();
    bool IsInitialized() const { return fileOpThread != nullptr; }

    /// `runFunc` must leave scene objects alone. `onFinish` runs even when `runFunc` threw. Before Initialize the job
    /// is dropped.
    void AddFileOpJob(std::function<void()> runFunc, std::function<void()> onFinish = {});

    /// For the worker only.
    void AddFinishedJob(ThreadJob job);

    /// Returns once every queued job has run.
    void StopAllThreads();

private:
    struct FinishedJobs;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    std::unique_ptr<FinishedJobs> finishedJobs;
    std::unique_ptr<WorkerThread> fileOpThread;
};

}  // namespace tarnwick
