#pragma once

#include "game/cursors/pickable_button.h"

namespace tarnwick {

/// A button of the book's panels of online players. Its panel acts on it; a press only sounds.
class PickableOnlineSettingButton : public PickableButton {
public:
    enum class OnlineSettingsButtonJobs {
        NameVisibilityButton,
        ChatAndEmotesButton,
        PlayerMute,
        PlayerKick,
        AreYouSureYes,
        AreYouSureNo,
        AreYouSureSlash,
        AreYouSureText,
        PlayerName,
        PlayerReport,
        AFKKicker,
        AFKKickerLabel,
        CameraFollow,
    };

    OnlineSettingsButtonJobs job = OnlineSettingsButtonJobs::NameVisibilityButton;
};

}  // namespace tarnwick
