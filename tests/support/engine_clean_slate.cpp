// Every test program links this: after each test, whatever static state the engine and the game keep is forgotten,
// also when the test made no engine of its own, so that tests pass alone, together and in any order.

#include <gtest/gtest.h>

#include "engine/core/resets.h"

namespace tarnwick {
namespace {

class CleanSlate : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { Resets::End(Resets::Engine); }
};

const bool listening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
    return true;
}();

}  // namespace
}  // namespace tarnwick
