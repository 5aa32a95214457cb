/*
 * Drives the play-online key and its tip from what the back end says of this player. A press runs
 * from `OnClickPlayOnlineButton` through `EnsureMainUserOnlinePermissionsValid` to the
 * `WaitForBackend` routine, which answers through two callbacks. Meanwhile `recheckingPermissions`
 * keeps `Update` from resetting the key, which it otherwise does each frame from `Banned` and
 * `Refused`. `banMessageEnabled` says that the tip has been set up; `HideBan` clears it, and the
 * next `Update` builds the tip afresh.
 */
#include "game/tablet/tablet_main_menu_online_indicator.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/core/events/menu_events.h"
#include "game/cursors/pickable_button.h"
#include "game/platform/platform_feature_restrictions.h"
#include "game/services/backend_instance.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_styled_object.h"
#include "game/tablet/tablet_text_label.h"
#include "sdk/launch.h"

namespace tarnwick {

// Class-wide

std::string TabletMainMenuOnlineIndicator::BanTimeText(int hoursToGo) {
    // In its last hour a ban still has that hour to go.
    const int hours = hoursToGo == 0 ? 1 : hoursToGo % 24;
    // 51 hours read as 2 days and 3 hours, 24 as 1 day and 0 hours, and 0 as 0 days and 1 hour.
    // Negative values must not come here; `ShowBan` sorts them out first.
    return Translate("Options/Start/BannedTipText", hoursToGo / 24, hours);
}

// Without a configured address this is false at once, so a game with no back end does not sit out
// the wait.
bool TabletMainMenuOnlineIndicator::WaitingForBackend() {
    return !SettingsFile::Text("backend.address").empty() && BackendInstance::Instance().Player().userId.empty();
}

bool TabletMainMenuOnlineIndicator::Banned() { return BackendInstance::Instance().Player().banned; }

bool TabletMainMenuOnlineIndicator::Refused() { return !BackendInstance::Instance().SignInRefusal().empty(); }

void TabletMainMenuOnlineIndicator::EnsureMainUserOnlinePermissionsValid(OnResponse onResponse,
                                                                         BeforeChecksCallback before,
                                                                         AfterChecksCallback after, Component& runner,
                                                                         bool force) {
    if (before) before();
    Log::Info("Is UGC restricted: {}", PlatformFeatureRestrictions::IsUGCRestricted() ? "True" : "False");
    if (!force) {
        Log::Info("Online permissions valid");
        if (after) after(false);
        return;
    }
    Log::Info("Forcing permission check");
    // The check answers within this call, so the reference to `runner` is still good when the
    // lambda uses it. A check that answered later would have to make sure that the runner still
    // exists.
    PerformMultiplayerChecks([&runner, onResponse, after](bool passed) {
        if (passed) {
            runner.StartRoutine(WaitForBackend(onResponse, after));
            return;
        }
        Log::Info("Multiplayer checks failed... ");
        if (after) after(false);
        if (onResponse) onResponse(false);
    });
}

// Both waits below share one deadline: if the sign-in takes 7 of the 10 seconds, the second
// question has 3 left. Running out of time is no refusal in itself; the answer then rests on the
// ban and refusal known so far.
Routine TabletMainMenuOnlineIndicator::WaitForBackend(OnResponse onResponse, AfterChecksCallback after) {
    Log::Info("Waiting for backend");
    PickableButton::ResetMasks();
    const float until = Time::Real() + kBackendWaitLimit;
    while (WaitingForBackend() && Time::Real() < until) {
        // The spinner's words say that the account is being asked after, so a sign-in that came to nothing is tried
        // again while the player waits.
        BackendInstance::SignInAgainIfUnanswered();
        co_await RealSeconds(0.1f);
    }
    // What the sign-in said may be old: a ban may have come, or gone, since.
    BackendInstance& backend = BackendInstance::Instance();
    if (backend.Authenticated()) {
        // The flag is shared with the callback because the answer may come after the deadline,
        // when this routine has gone on and its locals may be gone.
        const auto heard = std::make_shared<bool>(false);
        backend.AskAgain([heard](const BackendPlayer&) { *heard = true; });
        while (!*heard && Time::Real() < until) co_await RealSeconds(0.1f);
    }
    const bool mayPlay = !Banned() && !Refused();
    Log::Info("Done waiting for backend: {}", mayPlay ? "True" : "False");
    // `after` goes first, so the key's hold is already released when `onResponse` acts on the
    // answer.
    if (after) after(mayPlay);
    if (onResponse) onResponse(mayPlay);
}

// Lifecycle

void TabletMainMenuOnlineIndicator::Awake() { GameEventManager::ChangeListener<PlayerInGameRuleEvent>(*this, true); }

// A ban that was known before this connection raises no event here; `Update` finds it when it sets
// up the tip.
void TabletMainMenuOnlineIndicator::Start() {
    HideBan();
    BackendInstance::Instance().playerChanged.Connect(*this, &TabletMainMenuOnlineIndicator::OnPlayerChanged);
}

void TabletMainMenuOnlineIndicator::OnDestroy() {
    GameEventManager::ChangeListener<PlayerInGameRuleEvent>(*this, false);
    BackendInstance::Instance().playerChanged.Disconnect(*this);
}

void TabletMainMenuOnlineIndicator::HandleEvent(GameEvent& e) {
    if (const auto* rules = e.As<PlayerInGameRuleEvent>(); rules && !rules->entered) HideBan();
}

// `HideBan` also takes down a refusal's words, but `Update` puts them back while the refusal
// stands, since it sees the container hidden.
void TabletMainMenuOnlineIndicator::OnPlayerChanged(const BackendPlayer& player) {
    if (player.banned) return ShowBanOf(player);
    // A lifted ban takes its words with it.
    HideBan();
}

void TabletMainMenuOnlineIndicator::ShowBanOf(const BackendPlayer& player) {
    ShowBan(player.banHoursLeft, player.banReason);
}

void TabletMainMenuOnlineIndicator::Update() {
    // A banned player's key stays grey: the ban outlasts the frame that told of it.
    if (!recheckingPermissions) SetPlayOnlineButtonState(false, !Banned() && !Refused());
    // Runs once after each `HideBan`. `EnableBanMessage` has to come first: it hides the text
    // container, which `ShowBanOf` then shows again for a banned player.
    if (!banMessageEnabled) {
        EnableBanMessage();
        if (Banned()) ShowBanOf(BackendInstance::Instance().Player());
    }
    // A refused sign-in is told in the ban's place, and goes once a sign-in succeeds.
    const std::string refusal = BackendInstance::Instance().SignInRefusal();
    const bool showing = banTextContainer && banTextContainer->SceneObject().ActiveSelf();
    // A ban takes precedence over a refusal. The labels are written again only if the words have
    // changed or the container was hidden, not on every frame.
    if (!Banned() && !refusal.empty() && (!showing || refusal != shownRefusal)) {
        shownRefusal = refusal;
        ShowRefusal(refusal);
    } else if (refusal.empty() && !shownRefusal.empty()) {
        shownRefusal.clear();
        if (!Banned()) HideBan();
    }
    if (!banMessageCanvasGroup) return;
    // The tip speaks of a ban, or of the back end being asked; for anybody else it has nothing to say.
    const bool hovered = playOnlineButton && playOnlineButton->HasTrackedCursors();
    const bool hasWords = (banTextContainer && banTextContainer->SceneObject().ActiveSelf()) || recheckingPermissions;
    const float alpha = hovered && hasWords ? 1 : 0;
    // Compared before the new alpha is stored, so the sound plays on the step from 0 to 1 and not
    // while the tip stays up.
    if (alpha > banMessageCanvasGroup->alpha) Audio::PostEvent("UI_BanTip_Show");
    banMessageCanvasGroup->alpha = alpha;
}

// The key and its tip

void TabletMainMenuOnlineIndicator::SetPlayOnlineButtonState(bool spinnerActive, bool buttonActive) {
    if (playOnlineSpinner) playOnlineSpinner->SceneObject().SetActive(spinnerActive);
    // `disabled` and `buttonActive` are opposites, so equal values mean that the group is out of
    // step: disabled true with active true leads to `SetDisabled(false)`. When they already differ
    // nothing is called, which matters as `Update` comes here every frame.
    if (playOnlineDisableGroup && playOnlineDisableGroup->disabled == buttonActive) {
        playOnlineDisableGroup->SetDisabled(!buttonActive);
    }
}

// Without the flag, the next `Update` would hide the spinner and set the key from the ban and
// refusal again.
void TabletMainMenuOnlineIndicator::ForceSetOnlineButtonState(bool spinnerActive, bool buttonActive) {
    recheckingPermissions = true;
    SetPlayOnlineButtonState(spinnerActive, buttonActive);
}

void TabletMainMenuOnlineIndicator::ShowTipSpinner(bool show) {
    if (banTipSpinner) banTipSpinner->SetEnabled(show);
    if (banTipWaitingText) banTipWaitingText->SetActive(show);
}

// Puts the tip in its waiting state but does not make it visible: `Update` raises the alpha only
// for a hovered key, and with no ban or refusal shown, only during a recheck.
void TabletMainMenuOnlineIndicator::EnableBanMessage() {
    banMessageEnabled = true;
    if (banTextContainer) banTextContainer->SceneObject().SetActive(false);
    ShowTipSpinner(true);
}

void TabletMainMenuOnlineIndicator::HideBan() {
    banMessageEnabled = false;
    if (banTextContainer) banTextContainer->SceneObject().SetActive(false);
    ShowTipSpinner(false);
}

// The permanent text and the timed text exclude each other: -1 shows the first, 0 or more the
// second.
void TabletMainMenuOnlineIndicator::ShowBan(int hoursToGo, const std::string& banReason) {
    if (banTextContainer) banTextContainer->SceneObject().SetActive(true);
    ShowTipSpinner(false);
    const bool permanent = hoursToGo < 0;
    if (banTipPermanentText) banTipPermanentText->SceneObject().SetActive(permanent);
    if (banTipText) {
        banTipText->SceneObject().SetActive(!permanent);
        if (!permanent) banTipText->SetText(BanTimeText(hoursToGo));
    }
    if (banReasonText) {
        banReasonText->SceneObject().SetActive(true);
        banReasonText->SetText(banReason);
    }
    // Greys the key once the tip is set up. Before that the key stays active here, and `Update`
    // greys it on its next pass outside a recheck.
    SetPlayOnlineButtonState(false, !banMessageEnabled);
}

// Borrows the label of the ban's time for the refusal and hides the other two, which may still
// hold a ban's words. The key is left to `Update`, which greys it through `Refused`.
void TabletMainMenuOnlineIndicator::ShowRefusal(const std::string& refusal) {
    if (banTextContainer) banTextContainer->SceneObject().SetActive(true);
    ShowTipSpinner(false);
    if (banTipPermanentText) banTipPermanentText->SceneObject().SetActive(false);
    if (banTipText) {
        banTipText->SceneObject().SetActive(true);
        banTipText->SetText(refusal);
    }
    if (banReasonText) banReasonText->SceneObject().SetActive(false);
}

void TabletMainMenuOnlineIndicator::OnClickPlayOnlineButton(OnResponse onResponse) {
    // The answer can come seconds after the press, so the callbacks hold a `Ref` and test it
    // instead of relying on `this`.
    const auto self = Ref<TabletMainMenuOnlineIndicator>(*this);
    const auto before = [self] {
        if (!self) return;
        self->recheckingPermissions = true;
        self->SetPlayOnlineButtonState(true, false);
    };
    const auto after = [self](bool result) {
        if (!self) return;
        self->recheckingPermissions = false;
        // After a success nothing is set here: with the flag cleared, the next `Update` hides the
        // spinner and frees the key.
        if (!result) self->SetPlayOnlineButtonState(false, !self->banMessageEnabled);
    };
    EnsureMainUserOnlinePermissionsValid(std::move(onResponse), before, after, *this, true);
}

}  // namespace tarnwick
