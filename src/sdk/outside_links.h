#pragma once

#include "engine/input/desktop.h"
#include "engine/text/localization.h"
#include "sdk/launch.h"

/// Web pages that the settings file may name. A button whose page is not set is hidden.
namespace tarnwick::outside_links {

struct Link {
    const char* setting;

    bool IsSet() const { return !SettingsFile::Text(setting).empty(); }
    void Open(const std::string& suffix = "") const {
        if (IsSet()) Desktop::OpenUrl(SettingsFile::Text(setting) + suffix);
    }
};

inline constexpr Link kPrivacyPolicy{"links.privacyPolicy"};
inline constexpr Link kUserAgreement{"links.userAgreement"};
inline constexpr Link kSiteRegistration{"links.siteRegistration"};
inline constexpr Link kChatGroup{"links.chatGroup"};
inline constexpr Link kCommunity{"links.community"};
inline constexpr Link kStudio{"links.studio"};
inline constexpr Link kForum{"links.forum"};
inline constexpr Link kSocialPage{"links.socialPage"};
inline constexpr Link kChatInvite{"links.chatInvite"};
inline constexpr Link kShop{"links.shop"};
// Where a newer version of the game can be had, in place of the address that the texts give (UpdateAddress).
inline constexpr Link kUpdate{"links.update"};
// Where a shared level's code can be posted: the forum's thread for shared levels, and a page that takes a post's
// text after "?text=".
inline constexpr Link kLevelShareThread{"links.levelShareThread"};
inline constexpr Link kPostPage{"links.postPage"};
// The game's version is appended to these two, so they should end with the form's field for it.
inline constexpr Link kFeedbackForm{"links.feedbackForm"};
inline constexpr Link kBugReportForm{"links.bugReportForm"};
// How to play online, from the book's online sheet.
inline constexpr Link kOnlineHelp{"links.onlineHelp"};

/// Where the book's version line and the tablet's update key both lead: the address that the texts give, unless the
/// settings file names another. Empty while neither does, and then neither is offered.
inline std::string UpdateAddress() {
    const std::string set = SettingsFile::Text(kUpdate.setting);
    return set.empty() ? Translate("New Version Available URL") : set;
}

}  // namespace tarnwick::outside_links
