#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/cursors/page_types.h"
#include "game/tablet/tablet_main_menu_online_indicator.h"

namespace tarnwick {

class Collider;
class Image;
class PickableButton;
class Text;
struct BackendPlayer;

/// The same signs on the book's play-online plate: a spinner while the back end is asked, grey words and no press
/// while it may not be pressed, and beside it a mark whose tip tells a banned player of the ban.
class MainMenuOnlineIndicator : public Component {
public:
    using OnResponse = TabletMainMenuOnlineIndicator::OnResponse;

    Ref<Text> playOnlineText;
    Ref<Collider> playOnlineCollider;
    Ref<Image> spinnerSprite;
    /// The mark that holds the ban tip.
    Ref<PickableButton> bannedMessage;
    Ref<Text> banTipText;
    Ref<Text> banTipPermanentText;
    Ref<Text> banReasonText;
    Ref<GameObject> banTipTextContainer;
    Ref<GameObject> banTipSpinnerContainer;
    /// The words while the plate may not be pressed; while it may, they keep the colour they were built with.
    Color greyedTextColor = Color::Hex(0x9a8fa3);
    /// Where a press leads once the checks pass.
    PageTypes onlinePage = PageTypes::PlayOnlinePage;

    void SetPlayOnlineButtonState(bool spinnerActive, bool buttonActive);
    void EnableBanMessage();
    void HideBan();
    void ShowBan(int hoursToGo, const std::string& banReason);
    void OnClickPlayOnlineButton(OnResponse onResponse);

    /// Calls `before`, then waits for the back end as the tablet's does, and answers.
    static void EnsureMainUserOnlinePermissionsValid(OnResponse onResponse,
                                                     TabletMainMenuOnlineIndicator::BeforeChecksCallback before,
                                                     TabletMainMenuOnlineIndicator::AfterChecksCallback after,
                                                     Component& runner);

private:
    void Start() override;
    void OnDestroy() override;

    /// From the start: waits for the back end's word on this player, then shows what it says.
    Routine ShowWhenKnown();
    void OnPlayerChanged(const BackendPlayer& player);
    void ShowPlayer(const BackendPlayer& player);

    Color enabledTextColor;
};

}  // namespace tarnwick
