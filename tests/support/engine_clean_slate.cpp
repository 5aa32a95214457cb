// Every test program links this: after each test, whatever static state the engine and the game keep is forgotten,
// also when the test made no engine of its own, so that tests pass alone, together and in any order.

#include <gtest/gtest.h>

#include "engine/core/resets.h"
#include "engine/scene/world.h"

namespace tarnwick {
namespace {

class CleanSlate : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& test) override {
        // Objects outlive a test only when it made them with no engine running, whose end would have destroyed
        // them: the next test would meet them, in whichever order the tests run. The program fails for it whatever
        // the order, naming the test.
        if (!World::Roots().empty()) {
            ADD_FAILURE() << test.test_suite_name() << "." << test.name() << " left " << World::Roots().size()
                          << " objects behind, the first \"" << World::Roots().front()->Name()
                          << "\": a test that makes objects needs an engine fixture";
            World::Clear();
        }
        Resets::End(Resets::Engine);
    }
};

const bool listening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
    return true;
}();

}  // namespace
}  // namespace tarnwick
