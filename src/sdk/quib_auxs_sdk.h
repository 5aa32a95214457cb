#pragma once

#include "sdk/outside_links.h"

namespace tarnwick {

/// The platform's pages and its update check.
// TODO(sdk): the update check.
class QuibAuxsSDK {
public:
    static constexpr int kCommunityPage = 2;

    static void joinQQGroup() { outside_links::kChatGroup.Open(); }
    /// The other pages go nowhere.
    static void openPageDetail(int page) {
        if (page == kCommunityPage) outside_links::kCommunity.Open();
    }
};

}  // namespace tarnwick
