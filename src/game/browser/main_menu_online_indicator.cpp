/*
 * Drives the play-online plate from what the back end knows of the player. Start greys the plate
 * and then waits for an answer with the spinner turning, up to a time limit; that answer and each
 * later change of player go through ShowPlayer, which either frees the plate or shows the ban. A
 * press runs its own check, with the book's buttons masked until it ends.
 */
#include "game/browser/main_menu_online_indicator.h"

#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/browser/pickable_network_button.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/pickable_button.h"
#include "game/services/backend_instance.h"

namespace tarnwick {

void MainMenuOnlineIndicator::EnsureMainUserOnlinePermissionsValid(
    OnResponse onResponse, TabletMainMenuOnlineIndicator::BeforeChecksCallback before,
    TabletMainMenuOnlineIndicator::AfterChecksCallback after, Component& runner) {
    // Runs at once, before the routine starts, so the spinner and the mask are in place for the
    // whole wait. The routine belongs to `runner`.
    if (before) before();
    // Without an answer the press would leave every button of the book masked.
    runner.StartRoutine(TabletMainMenuOnlineIndicator::WaitForBackend(std::move(onResponse), std::move(after)));
}

void MainMenuOnlineIndicator::Start() {
    // Must come before the first SetPlayOnlineButtonState, which paints the text grey; read later,
    // the grey would be kept as the enabled colour.
    if (playOnlineText) enabledTextColor = playOnlineText->color;
    SetPlayOnlineButtonState(false, false);
    HideBan();
    // A new visit of the main menu starts the online sheet afresh, and no join is under way any more.
    PickableNetworkButton::OnMainMenuStarted();
    BackendInstance::Instance().playerChanged.Connect(*this, &MainMenuOnlineIndicator::OnPlayerChanged);
    StartRoutine(ShowWhenKnown());
}

void MainMenuOnlineIndicator::OnDestroy() { BackendInstance::Instance().playerChanged.Disconnect(*this); }

Routine MainMenuOnlineIndicator::ShowWhenKnown() {
    SetPlayOnlineButtonState(true, false);
    const float until = Time::Real() + TabletMainMenuOnlineIndicator::kBackendWaitLimit;
    // Looks again every tenth of a second. When the limit passes without an answer, the player
    // known so far is shown, so the spinner does not turn for ever.
    while (TabletMainMenuOnlineIndicator::WaitingForBackend() && Time::Real() < until) {
        BackendInstance::SignInAgainIfUnanswered();
        co_await RealSeconds(0.1f);
    }
    ShowPlayer(BackendInstance::Instance().Player());
}

void MainMenuOnlineIndicator::OnPlayerChanged(const BackendPlayer& player) { ShowPlayer(player); }

// Can run more than once, from the wait and from the signal, so each branch sets the plate and the
// ban mark anew.
void MainMenuOnlineIndicator::ShowPlayer(const BackendPlayer& player) {
    if (!player.banned) {
        HideBan();
        return SetPlayOnlineButtonState(false, true);
    }
    EnableBanMessage();
    ShowBan(player.banHoursLeft, player.banReason);
}

// The colour is only the look; the collider is what stops a press.
void MainMenuOnlineIndicator::SetPlayOnlineButtonState(bool spinnerActive, bool buttonActive) {
    if (spinnerSprite) spinnerSprite->SceneObject().SetActive(spinnerActive);
    if (playOnlineText) playOnlineText->color = buttonActive ? enabledTextColor : greyedTextColor;
    if (playOnlineCollider) playOnlineCollider->SetEnabled(buttonActive);
}

void MainMenuOnlineIndicator::HideBan() {
    if (!bannedMessage) return;
    bannedMessage->Enable(false);
    bannedMessage->SceneObject().SetActive(false);
}

// Puts the tip into its waiting state, with the spinner in place of the text, until ShowBan fills
// it in.
void MainMenuOnlineIndicator::EnableBanMessage() {
    if (bannedMessage) {
        bannedMessage->SceneObject().SetActive(true);
        bannedMessage->Enable(true);
    }
    if (banTipTextContainer) banTipTextContainer->SetActive(false);
    if (banTipSpinnerContainer) banTipSpinnerContainer->SetActive(true);
}

void MainMenuOnlineIndicator::ShowBan(int hoursToGo, const std::string& banReason) {
    if (banTipTextContainer) banTipTextContainer->SetActive(true);
    if (banTipSpinnerContainer) banTipSpinnerContainer->SetActive(false);
    // Negative hours stand for a ban without end: -1 shows the permanent text, while 0 or 48 show
    // the timed one.
    const bool permanent = hoursToGo < 0;
    if (banTipPermanentText) banTipPermanentText->SceneObject().SetActive(permanent);
    if (banTipText) {
        banTipText->SceneObject().SetActive(!permanent);
        if (!permanent) banTipText->text = TabletMainMenuOnlineIndicator::BanTimeText(hoursToGo);
    }
    if (banReasonText) banReasonText->text = banReason;
    SetPlayOnlineButtonState(false, false);
}

void MainMenuOnlineIndicator::OnClickPlayOnlineButton(OnResponse onResponse) {
    // The callbacks can outlive this component, so they hold a Ref and test it before use.
    const auto self = Ref<MainMenuOnlineIndicator>(*this);
    const auto before = [self] {
        if (!self) return;
        self->SetPlayOnlineButtonState(true, false);
        PickableButton::maskAll = true;
    };
    // A failed check frees the plate for another try unless the player is banned; then it stays
    // grey.
    const auto after = [self](bool result) {
        if (!self) return;
        PickableButton::ResetMasks();
        // A passed check leaves the plate as it was too, for when the player turns back to it.
        self->SetPlayOnlineButtonState(false, result || !TabletMainMenuOnlineIndicator::Banned());
    };
    EnsureMainUserOnlinePermissionsValid(std::move(onResponse), before, after, *this);
}

}  // namespace tarnwick
