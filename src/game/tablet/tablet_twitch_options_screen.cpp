/*
 * Lets the player set the Twitch channel, voting and chat display, and shows how joining the
 * channel is going. Changes are written to GameTuning and saved at once. Each update reads the
 * state of the current TwitchChatLink, from which RefreshCheckMark derives one state that
 * RefreshConnectedText then puts into words, so the two run in that order. A separate component at
 * the end hides settings according to voting and to who is host.
 */
#include "game/tablet/tablet_twitch_options_screen.h"

#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/easings.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_event_manager.h"
#include "game/frame/game_tuning.h"
#include "game/frame/twitch_settings.h"
#include "game/net/lobby_manager.h"
#include "game/platform/analytic_event.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_color_scheme.h"
#include "game/tablet/tablet_modal_overlay.h"
#include "game/tablet/tablet_simple_animator.h"
#include "game/tablet/tablet_styled_object.h"
#include "game/tablet/tablet_text_label.h"
#include "game/tablet/twitch_chat_link.h"
#include "sdk/chat_client.h"
#include "sdk/outside_links.h"

namespace tarnwick {
namespace {

constexpr float kFieldFadeSeconds = 0.25f;
constexpr outside_links::Link kPartyBoxPage{"links.partyBoxVoting"};

const char* OnOff(bool on) { return on ? "RuleBook/On" : "RuleBook/Off"; }

}  // namespace

void TabletTwitchOptionsScreen::Awake() { GameEventManager::ChangeListener<LanguageChangeEvent>(*this, true); }

void TabletTwitchOptionsScreen::HandleEvent(GameEvent& e) {
    if (e.As<LanguageChangeEvent>()) UpdateAllSettingsButtons();
}

// Handles the two Twitch rules and ignores any other, so it can be called with whichever rule an
// overlay was opened for.
void TabletTwitchOptionsScreen::UpdateButtonValue(TabletRule overlayType) {
    const GameTuning& tuning = GameTuning::Instance();
    if (overlayType == TabletRule::TwitchChatDisplay && chatDisplayValue)
        chatDisplayValue->SetTerm(OnOff(tuning.showTwitchChat));
    if (overlayType == TabletRule::TwitchVotingEnabled && votingEnabledValue) {
        votingEnabledValue->SetTerm(OnOff(tuning.enableTwitchVoting));
    }
}

void TabletTwitchOptionsScreen::UpdateAllSettingsButtons() {
    UpdateButtonValue(TabletRule::TwitchChatDisplay);
    UpdateButtonValue(TabletRule::TwitchVotingEnabled);
}

void TabletTwitchOptionsScreen::OnTransitionInBegin() {
    // The marks go off first because, without a chat link, the rest is skipped and nothing else
    // would clear them.
    for (const auto& mark : {successMark, crossMark, ellipsisMark}) {
        if (mark) mark->SetActive(false);
    }
    if (!TwitchChatLink::current) return;
    const GameTuning& tuning = GameTuning::Instance();
    if (channelNameField) channelNameField->SetValue(tuning.twitchChannelName, false);
    UpdateAllSettingsButtons();
    // The channel name can be edited only while voting is on.
    if (channelNameDisableGroup) channelNameDisableGroup->SetDisabled(!tuning.enableTwitchVoting);
    RefreshCheckMark();
    RefreshConnectedText();
}

void TabletTwitchOptionsScreen::Update() {
    TabletScreen::Update();
    if (!TwitchChatLink::current) return;
    // Joining goes on while the page is open, so the link is asked again at every update.
    RefreshCheckMark();
    RefreshConnectedText();
}

void TabletTwitchOptionsScreen::RefreshCheckMark() {
    const Ref<TwitchChatLink> link = TwitchChatLink::current;
    CheckMarkState state = CheckMarkState::Hidden;
    // A refused name is not kept in the tuning, which leaves the channel name empty. Without the
    // second test a refusal would look like no name at all and show no cross.
    if (link && (!GameTuning::Instance().twitchChannelName.empty() || link->ChannelNameRefused())) {
        // Joined takes precedence over joining, and whatever is neither counts as a failure.
        state = link->ChannelJoined()    ? CheckMarkState::Success
                : link->JoiningChannel() ? CheckMarkState::Connecting
                                         : CheckMarkState::Failure;
    }
    checkMarkState = state;
    if (successMark) successMark->SetActive(state == CheckMarkState::Success);
    if (crossMark) crossMark->SetActive(state == CheckMarkState::Failure);
    if (ellipsisMark) ellipsisMark->SetActive(state == CheckMarkState::Connecting);
}

void TabletTwitchOptionsScreen::RefreshConnectedText() {
    if (!successText) return;
    switch (checkMarkState) {
        case CheckMarkState::Success: successText->SetTerm("Options/Twitch/Joined Successfully"); break;
        case CheckMarkState::Connecting:
            // Connecting has two texts, so that a chat that was lost reads differently from a
            // first attempt.
            successText->SetTerm(TwitchChatLink::current && TwitchChatLink::current->ChatWentAway()
                                     ? "Options/Twitch/Chat Lost"
                                     : "Options/Twitch/Connecting");
            break;
        case CheckMarkState::Failure: successText->SetTerm("Options/Twitch/Could Not Join"); break;
        case CheckMarkState::Hidden: successText->SetTerm("Options/Twitch/Awaiting Valid Channel"); break;
    }
}

void TabletTwitchOptionsScreen::SetTwitchVotingEnabled(bool val) {
    GameTuning& tuning = GameTuning::Instance();
    tuning.enableTwitchVoting = val;
    // Turning voting off also forgets the channel, in the field and in the tuning. This comes
    // before the save, so the name does not come back with the stored settings.
    if (!val) {
        if (channelNameField) channelNameField->SetValue("", false);
        tuning.twitchChannelName.clear();
    }
    if (channelNameDisableGroup) channelNameDisableGroup->SetDisabled(!val);
    twitch_settings::Save();
    UpdateButtonValue(TabletRule::TwitchVotingEnabled);
    RefreshCheckMark();
    RefreshConnectedText();
}

void TabletTwitchOptionsScreen::SetTwitchChatDisplay(bool val) {
    GameTuning::Instance().showTwitchChat = val;
    twitch_settings::Save();
    UpdateButtonValue(TabletRule::TwitchChatDisplay);
}

void TabletTwitchOptionsScreen::OnClickChannelNameInput(Ref<PickCursor> cursor) {
    if (!channelNameField || !GameTuning::Instance().enableTwitchVoting) return;
    if (channelNameField->placeholder) channelNameField->placeholder->text = Translate("Network/Twitch Channel Name");
    // Each click connects a handler, so the one from the last click is removed first or they would
    // pile up.
    channelNameField->onValueChanged.Disconnect(*this);
    // Editing the name withdraws an earlier refusal, so the cross for the old name does not stay
    // while a new one is typed.
    channelNameField->onValueChanged.Connect(*this, [](const std::string&) {
        if (TwitchChatLink::current) TwitchChatLink::current->SetChannelNameRefused(false);
    });
    // The colour is kept from before the highlight, so that the callback can fade back to it.
    const Color before = channelNameBackground ? channelNameBackground->color : Color{};
    const Color highlight = colorScheme ? colorScheme->buttonBgColorTransparentHighlight : highlightColor;
    if (channelNameInputAnimator) {
        channelNameInputAnimator->FadeColor(before, highlight, kFieldFadeSeconds, Easings::Functions::CubicEaseOut);
    }
    Tablet::ActivateInputField(
        channelNameField,
        [self = Ref<TabletTwitchOptionsScreen>(*this), before](const std::string& typed) {
            if (!self) return;
            // The chat's protocol cannot carry blanks, commas or line breaks in a name: such a name is refused here.
            const std::string name = twitch_settings::ChannelOf(typed);
            // An empty name passes this test and is stored, which is how a player clears the
            // channel.
            if (!name.empty() && !ChatClient::IsValidChannelName(name)) {
                if (TwitchChatLink::current) TwitchChatLink::current->SetChannelNameRefused(true);
                // The previous channel is dropped too, so a refused entry does not leave the old
                // name in force.
                GameTuning::Instance().twitchChannelName.clear();
            } else {
                GameTuning::Instance().twitchChannelName = typed;
            }
            twitch_settings::Save();
            // The field keeps what was typed even if it was refused, so the player can correct it.
            if (self->channelNameField) self->channelNameField->SetValue(typed, false);
            if (self->channelNameInputAnimator && self->channelNameBackground) {
                self->channelNameInputAnimator->FadeColor(self->channelNameBackground->color, before, kFieldFadeSeconds,
                                                          Easings::Functions::CubicEaseOut);
            }
        },
        cursor);
}

void TabletTwitchOptionsScreen::OnClickPartyBoxURL(Ref<PickCursor> /*cursor*/) {
    // With no address configured, a click opens nothing and reports nothing.
    if (!kPartyBoxPage.IsSet()) return;
    kPartyBoxPage.Open();
    AnalyticEvent::LinkClickedEvent(AnalyticEvent::SocialLink::Twitch, SettingsFile::Text(kPartyBoxPage.setting));
}

void TabletTwitchOptionsScreen::OpenModalOverlay(TabletRule rule) {
    // OnModalOverlayClosed is not told which rule was edited, so it is remembered here to refresh
    // the right button.
    openRule = rule;
    TabletScreen::OpenModalOverlay(rule);
}

bool TabletTwitchOptionsScreen::OnPressBack(Ref<PickCursor> /*cursor*/) {
    const auto overlay = tablet ? tablet->modalOverlay : nullptr;
    // An overlay still opening counts as open. Back then cancels it and returns true; otherwise
    // false tells the caller that the press was not used here.
    if (overlay && (overlay->IsOpen() || overlay->IsOpening())) {
        overlay->OnCancel();
        return true;
    }
    return false;
}

void TabletTwitchOptionsScreen::OnModalOverlayClosed() {
    TabletScreen::OnModalOverlayClosed();
    UpdateButtonValue(openRule);
}

// Runs at every update but calls SetActive just where the state differs. Empty entries are
// skipped.
void TwitchSettingsVisibilityToggler::Update() {
    const bool voting = GameTuning::Instance().enableTwitchVoting;
    for (const auto& object : settingsToHideIfVotingOff) {
        if (object && object->ActiveSelf() != voting) object->SetActive(voting);
    }
    // Without a lobby manager the player counts as host and sees the settings pane.
    const bool host = !LobbyManager::Instance() || LobbyManager::Instance()->isHost;
    if (settingsPane && settingsPane->ActiveSelf() != host) settingsPane->SetActive(host);
    // This pane is the opposite of the one above, so being active while hosting is the mismatch to
    // correct.
    if (hostOnlyPane && hostOnlyPane->ActiveSelf() == host) hostOnlyPane->SetActive(!host);
}

}  // namespace tarnwick
