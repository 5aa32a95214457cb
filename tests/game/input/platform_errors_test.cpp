/*
 * Checks that platform error numbers are turned into names through a lookup table that is built
 * once and then shared.
 */
#include <gtest/gtest.h>

#include "game/input/platform_errors.h"

namespace tarnwick {
namespace {

TEST(PlatformErrors, NamesAKnownCodeAndCallsAnyOtherUnknownFromATableBuiltOnce) {
    EXPECT_EQ(PlatformErrors::GetErrorFromNumber(0x80830004), "UserCanceled");
    EXPECT_EQ(PlatformErrors::GetErrorFromNumber(0x00000000), "SUCCESS");
    EXPECT_EQ(PlatformErrors::GetErrorFromNumber(0x87CC000B), "PARTY_PartyJoinFailure");
    EXPECT_EQ(PlatformErrors::GetErrorFromNumber(0x80830009), "NoXboxLiveInfo");
    EXPECT_EQ(PlatformErrors::GetErrorFromNumber(0x87DD0019), "AM_E_XSTS_TIMEOUT");
    EXPECT_EQ(PlatformErrors::GetErrorFromNumber(0x12345678), "UNKNOWN");
    // This comes last, after six lookups, so a table built anew for each call would be counted.
    EXPECT_EQ(PlatformErrors::TablesBuilt(), 1);
}

}  // namespace
}  // namespace tarnwick
