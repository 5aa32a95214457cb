#pragma once

#include "sdk/later.h"
#include "sdk/outside_links.h"
#include "sdk/quib_login.h"

namespace tarnwick {

/// The platform's pages and its update check.
class QuibAuxsSDK {
public:
    static constexpr int kCommunityPage = 2;

    /// No update is ever forced.
    static void Init(const std::string& /*gameId*/, ScreenOrientation, const QuibV2InitListener& listener) {
        if (listener.onSuccess) AnswerLater(listener.onSuccess);
    }

    static void JoinQqGroup() { outside_links::kChatGroup.Open(); }
    /// The other pages go nowhere.
    static void OpenPageDetail(int page) {
        if (page == kCommunityPage) outside_links::kCommunity.Open();
    }
};

}  // namespace tarnwick
