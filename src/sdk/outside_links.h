#pragma once

#include "engine/input/desktop.h"
#include "sdk/launch.h"

/// Web pages that the settings file may name. A button whose page is not set is hidden.
namespace tarnwick::outside_links {

struct Link {
    const char* setting;

    bool IsSet() const { return !SettingsFile::Text(setting).empty(); }
    void Open() const {
        if (IsSet()) Desktop::OpenUrl(SettingsFile::Text(setting));
    }
};

inline constexpr Link kPrivacyPolicy{"links.privacyPolicy"};
inline constexpr Link kUserAgreement{"links.userAgreement"};
inline constexpr Link kSiteRegistration{"links.siteRegistration"};
inline constexpr Link kChatGroup{"links.chatGroup"};
inline constexpr Link kCommunity{"links.community"};
inline constexpr Link kStudio{"links.studio"};

}  // namespace tarnwick::outside_links
