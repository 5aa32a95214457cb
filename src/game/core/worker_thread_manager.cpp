/*
 * Carries file jobs to a background thread and brings their finish functions back to the main
 * thread. AddFileOpJob hands a job to the WorkerThread, which runs it and calls AddFinishedJob;
 * Update then empties that second queue and calls each OnFinish. Initialize has to come before the
 * first job.
 */
#include "game/core/worker_thread_manager.h"

#include "game/core/worker_thread.h"

namespace tarnwick {
namespace {

Ref<WorkerThreadManager> instance;

}  // namespace

struct WorkerThreadManager::FinishedJobs : moodycamel::ReaderWriterQueue<ThreadJob> {};

WorkerThreadManager& WorkerThreadManager::Instance() {
    if (!instance) {
        GameObject& object = GameObject::Create("Worker Thread Manager");
        object.MakePersistent();
        instance = object.AddComponent<WorkerThreadManager>();
    }
    return *instance;
}

// The queue exists before Initialize starts the worker that fills it.
WorkerThreadManager::WorkerThreadManager() : finishedJobs(std::make_unique<FinishedJobs>()) {}

WorkerThreadManager::~WorkerThreadManager() = default;

void WorkerThreadManager::Awake() {
    // A second manager destroys its own object and leaves the first in place.
    if (instance && instance != this) {
        Destroy(SceneObject());
        return;
    }
    instance = this;
    SceneObject().MakePersistent();
}

void WorkerThreadManager::Initialize() {
    if (IsInitialized()) return;
    fileOpThread = std::make_unique<WorkerThread>([this](ThreadJob job) { AddFinishedJob(std::move(job)); });
    Log::Info("Worker Thread Manager initialized.");
}

void WorkerThreadManager::AddFileOpJob(std::function<void()> runFunc, std::function<void()> onFinish) {
    if (!IsInitialized()) {
        Log::Warning("Warning! Worker Thread Manager not initialized.");
        return;
    }
    fileOpThread->AddJob({std::move(runFunc), std::move(onFinish)});
}

void WorkerThreadManager::AddFinishedJob(ThreadJob job) { finishedJobs->enqueue(std::move(job)); }

void WorkerThreadManager::Update() {
    for (ThreadJob job; finishedJobs->try_dequeue(job);) job.OnFinish();
}

void WorkerThreadManager::OnDestroy() { StopAllThreads(); }

// Joins the worker, which still adds its last jobs to finishedJobs; their finish functions wait
// there for an Update. Afterwards IsInitialized is false, and Initialize can start a new thread.
void WorkerThreadManager::StopAllThreads() { fileOpThread.reset(); }

}  // namespace tarnwick
