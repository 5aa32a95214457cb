#pragma once

#include "game/cursors/pickable_button.h"

namespace tarnwick {

class OnlinePlayerUI;
class OnlinePlayerUISystem;

/// A button of the book's panels of online players. Its job says what a press asks of its panel or of the panels'
/// owner; a job that neither answers only sounds.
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
    Ref<OnlinePlayerUI> relatedOnlinePlayerUI;
    Ref<OnlinePlayerUISystem> relatedOnlinePlayerUISystem;

    void OnAccept(Ref<PickCursor> cursor) override;
};

}  // namespace tarnwick
