/*
 * Checks the group text that SignIns::AddressGroup gives for IPv4, IPv4-mapped and IPv6 addresses.
 */
#include "server/sign_in.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TEST(SignIns, OneStrangerHoldsAnIpv6NetworkAsEasilyAsOneAddress) {
    // Rows three and four differ only past their first 64 bits, so they share a group; row five's
    // fourth piece, 3, starts another.
    const std::pair<const char*, const char*> cases[] = {
        {"192.0.2.7", "192.0.2.7"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
    };
    for (const auto& [address, group] : cases) EXPECT_EQ(SignIns::AddressGroup(address), group) << address;
}

}  // namespace
}  // namespace tarnwick
