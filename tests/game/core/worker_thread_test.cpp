/*
 * Queues jobs on the shared worker thread manager and runs engine frames until their callbacks
 * have come back. A job has two halves: the work, which runs on the worker thread, and a finisher,
 * which runs on the main thread and so needs frames to pass. The last test uses the manager only
 * to host a waiting routine.
 */
#include <atomic>
#include <thread>

#include "game/core/async_command.h"
#include "game/core/worker_thread_manager.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Worker : public EngineTest {
public:
    bool WaitUntil(const std::function<bool()>& done) {
        return RunUntil([&] {
            // Sleeps in real time before each look, so the worker gets to run while the main
            // thread polls.
            std::this_thread::sleep_for(2ms);
            return done();
        });
    }

    WorkerThreadManager& manager = WorkerThreadManager::Instance();
};

TEST_F(Worker, JobsRunInOrderOffTheMainThreadAndFinishOnItEvenAfterAFailure) {
    manager.AddFileOpJob([] { ADD_FAILURE(); }, [] { ADD_FAILURE(); });
    EXPECT_EQ(Logged("Warning! Worker Thread Manager not initialized."), 1);
    manager.Initialize();
    manager.Initialize();
    EXPECT_EQ(Logged("Worker Thread Manager initialized."), 1);

    const auto mainThread = std::this_thread::get_id();
    std::vector<int> ran;
    std::vector<int> finished;
    manager.AddFileOpJob({}, {});
    for (const int job : {1, 2, 3}) {
        const auto run = [&, job] {
            // A half that runs on the wrong thread adds nothing and shows up below as a missing
            // number. The push comes before the throw, so a failing job is still listed.
            if (std::this_thread::get_id() != mainThread) ran.push_back(job);
            if (job == 2) throw std::runtime_error("disk on fire");
        };
        manager.AddFileOpJob(run, [&, job] {
            if (std::this_thread::get_id() == mainThread) finished.push_back(job);
            if (job == 1) throw std::runtime_error("careless caller");
        });
    }
    ExpectCaught(2);

    ASSERT_TRUE(WaitUntil([&] { return finished.size() == 3; }));
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
    EXPECT_THAT(finished, ElementsAre(1, 2, 3));
    EXPECT_EQ(Logged("Exception in thread job for thread Worker Thread: disk on fire"), 1);
}

TEST_F(Worker, DestroyingTheManagerLetsEveryQueuedJobRunToItsEnd) {
    manager.Initialize();
    std::atomic<int> completed = 0;
    for (int job = 0; job < 5; ++job) {
        manager.AddFileOpJob([&] {
            std::this_thread::sleep_for(20ms);
            ++completed;
        });
    }
    // No frames run between queueing and this call, so the destruction itself has to wait for the
    // five sleeps of 20 ms.
    DestroyImmediate(manager.SceneObject());
    EXPECT_EQ(completed, 5);
}

TEST_F(Worker, WaitForConditionCallsBackOnceInTheFrameItHolds) {
    int looks = 0;
    int calls = 0;
    manager.StartRoutine(AsyncCommand::WaitForCondition([&] { return ++looks >= 3; }, [&] { ++calls; }));
    // The condition is tried once on starting, so the third look, which holds, falls in the second
    // frame after it.
    EXPECT_EQ(looks, 1);
    RunFrames(10);
    EXPECT_EQ(looks, 3);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tarnwick
