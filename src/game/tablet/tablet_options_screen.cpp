/*
 * Shows the player's own options on the tablet and applies changes to them. A change goes first to
 * the object that uses it, such as Screen, GameTuning or TouchPanel, and Refresh then rebuilds the
 * sliders, keys and lines from that live state and the save. Display and joystick choices are kept
 * in StoredSettings, while volumes, idle time and the cross-platform choice go into the main
 * user's save. That save changes in memory first and reaches storage through OnOptionChanged or
 * when the screen begins to close.
 */
#include "game/tablet/tablet_options_screen.h"

#include "engine/core/time.h"
#include "engine/input/touch_stick.h"
#include "engine/render/screen.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/localization.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/core/game_event_manager.h"
#include "game/frame/game_tuning.h"
#include "game/frame/modifiers.h"
#include "game/input/touch_panel.h"
#include "game/input/zoom_camera.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"
#include "game/net/scene_manager_wrapper.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_keyboard_config.h"
#include "game/tablet/tablet_modal_overlay.h"
#include "game/tablet/tablet_slider_button.h"
#include "game/tablet/tablet_subdialog_controller.h"
#include "game/tablet/tablet_text_label.h"

namespace tarnwick {
namespace {

// Returns a reference, so assignments through it change the user's save in memory. Writing it to
// storage takes a separate SaveGameForAllUsers.
SaveFileData& Save() { return StatTracker::Instance().GetSaveFileDataForMainUser(); }

// Adding 0.5 before the cast rounds to the nearest whole number: 0.666 becomes 66.6, then 67.1,
// and shows as 67% instead of 66%.
std::string Percent(float value) { return std::to_string(static_cast<int>(value * 100 + 0.5f)) + "%"; }

// Words the live value of a setting for its line. A rule without a case here gives an empty text.
std::string OptionLine(TabletRule rule) {
    const SaveFileData& save = Save();
    switch (rule) {
        case TabletRule::OptionWindowed: return Modifiers::GetOnOffValueString(!Screen::FullScreen());
        case TabletRule::OptionVsync: return Modifiers::GetOnOffValueString(Screen::VSync());
        case TabletRule::OptionShowVersion: return Modifiers::GetOnOffValueString(!save.hideVersion);
        case TabletRule::OptionBackgroundAudio: return Modifiers::GetOnOffValueString(save.backgroundAudio);
        case TabletRule::OptionQuality: return TabletOptionsScreen::GetQualityString(Screen::TextureQualityLimit());
        case TabletRule::OnlineSettingsAFKKickTime: {
            const int seconds = TabletOptionsScreen::CurrentAFKKickTime();
            return seconds < 1 ? Translate("RuleBook/NoLimit")
                               : std::to_string(seconds) + " " + Translate("RuleBook/secondsAbbreviation");
        }
        case TabletRule::OnlineSettingsCameraFollows:
            return Translate(ZoomCamera::LocalOnly() ? "Network/LocalPlayers" : "Network/AllPlayers");
        case TabletRule::OnlineSettingsNameDisplay: {
            // Indexed by the enum's number, so the order must stay always on, auto, always off, as
            // in the dialog's choices 0 to 2.
            constexpr const char* kTerms[] = {"Network/Always On", "Network/NameAuto", "Network/Always Off"};
            return Translate(kTerms[static_cast<int>(GameTuning::Instance().onlinePlayerNames)]);
        }
        case TabletRule::OnlineSettingsEmotes: {
            // The order follows the enum here too: 0 for chat and emotes, 1 for emotes only, 2 for
            // neither.
            constexpr const char* kTerms[] = {"Network/ChatOn", "Network/ChatEmotesOnly", "Network/ChatOff"};
            return Translate(kTerms[static_cast<int>(GameTuning::Instance().onlineChatEmotes)]);
        }
        case TabletRule::CrossPlatformToggle:
            return Modifiers::GetOnOffValueString(GameTuning::Instance().crossPlatformToggle);
        case TabletRule::OptionControl: {
            const bool dynamic = !TouchPanel::Instance() || TouchPanel::Instance()->isDynamicJoystick;
            return Translate(dynamic ? "Pelmar/DynamicJoystick" : "Pelmar/StaticJoystick");
        }
        case TabletRule::OptionResolution:
            return TabletOptionsScreen::GetFormattedResolutionString(Screen::Width(), Screen::Height(),
                                                                     Screen::CurrentResolution().refreshRate);
        default: return {};
    }
}

}  // namespace

// The rate is added only when it is above zero, so 1920, 1080 and 60 give "1920 × 1080 @60" with
// the translated unit, while a rate of 0 leaves just the size.
std::string TabletOptionsScreen::GetFormattedResolutionString(int width, int height, int refreshRate) {
    std::string text = std::to_string(width) + " × " + std::to_string(height);
    if (refreshRate > 0) text += " @" + std::to_string(refreshRate) + Translate("Options/hertz");
    return text;
}

std::string TabletOptionsScreen::GetQualityString(int quality) {
    // A lower limit keeps more detail.
    switch (quality) {
        case 0: return Translate("Options/Options/QualityHi");
        case 1: return Translate("Options/Options/QualityMed");
        default: return Translate("Options/Options/QualityLo");
    }
}

// Puts the stored display choices back into effect. A key that was never stored leaves the quality
// or the size as the engine has it, and a missing window mode counts as windowed. The width key
// stands for both sizes because ApplyResolution stores them together.
void TabletOptionsScreen::ApplyStoredDisplaySettings() {
    if (StoredSettings::HasKey(kQualityKey)) Screen::SetTextureQualityLimit(StoredSettings::GetInt(kQualityKey));
    const bool fullScreen = StoredSettings::GetInt(kWindowedKey, 1) == 0;
    if (StoredSettings::HasKey(kResolutionXKey)) {
        Screen::SetResolution(StoredSettings::GetInt(kResolutionXKey), StoredSettings::GetInt(kResolutionYKey),
                              fullScreen);
    } else if (fullScreen) {
        Screen::SetFullScreen(true);
    }
}

// Inside a lobby the room's time counts; outside one it is the player's own default.
int TabletOptionsScreen::CurrentAFKKickTime() {
    const GameTuning& tuning = GameTuning::Instance();
    return LobbyManager::Instance() ? tuning.currentLobbyAfkAutoKickTime : tuning.afkAutoKickTime;
}

bool TabletOptionsScreen::MayChooseAFKKickTime() {
    return !LobbyManager::Instance() || LobbyManager::Instance()->IsOnlineHomeOwnerOrOfflineHost();
}

// Sets the idle time for the current room. With asHost it also becomes this player's own default,
// goes into the save and, in an online game, is sent out. Without asHost it stops after the room's
// value, so another host's choice does not replace the player's own.
void TabletOptionsScreen::SetAFKKickTime(int seconds, bool asHost) {
    GameTuning& tuning = GameTuning::Instance();
    tuning.currentLobbyAfkAutoKickTime = seconds;
    if (!asHost) return;
    tuning.afkAutoKickTime = seconds;
    Save().afkAutoKickTime = seconds;
    // Through the host, which passes it on to every machine and takes it itself.
    if (LobbyManager::Instance() && LobbyManager::Instance()->isInOnlineGame) SendToHost(MsgAFKTimerChanged{seconds});
}

// Both sliders lead to the same handler, which reads the two of them together. The event listeners
// added here are removed in OnDestroy.
void TabletOptionsScreen::Awake() {
    GameEventManager::ChangeListener<LanguageChangeEvent>(*this, true);
    GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, true);
    musicSlider->onValueChange.Connect(*this, [this] { OnVolumeChanged(); });
    soundSlider->onValueChange.Connect(*this, [this] { OnVolumeChanged(); });
}

// Watches for a new screen size, so that the resolution line also follows changes made outside
// this screen, such as a resized window. The size is remembered first, so one change causes one
// refresh.
void TabletOptionsScreen::Update() {
    TabletScreen::Update();
    const Int2 size{Screen::Width(), Screen::Height()};
    if (size == lastScreenSize) return;
    lastScreenSize = size;
    Refresh();
}

void TabletOptionsScreen::OnDestroy() { GameEventManager::RemoveListenerFromAll(this); }

void TabletOptionsScreen::HandleEvent(GameEvent& e) {
    // Of the messages, only a new idle time for the room changes what shows here.
    if (const auto* message = e.As<NetworkMessageReceivedEvent>(); message && !MessageOf<MsgAFKTimerChanged>(e)) return;
    Refresh();
}

void TabletOptionsScreen::Refresh() {
    const SaveFileData& save = Save();
    // OnVolumeChanged copies both sliders into the save, so it must not run between these two
    // lines: the sound slider would still hold its old value and overwrite the saved one.
    musicSlider->SetValue(save.musicVolume, false);
    soundSlider->SetValue(save.soundVolume, false);
    musicValue->SetText(Percent(save.musicVolume));
    soundValue->SetText(Percent(save.soundVolume));
    RefreshLanguageButtons();
    for (const auto& [rule, label] : lines) label->SetText(OptionLine(rule));
    // A guest in a lobby sees the idle time but cannot change it, so the key is redrawn as
    // disabled whenever the right to choose may have changed.
    if (idleTimeKey) idleTimeKey->SetDisabled(!MayChooseAFKKickTime());
}

// Applies the volumes at once and updates the save in memory only. Storage is written later, by
// OnOptionChanged or OnTransitionOutBegin, which avoids a write for each movement of a slider.
void TabletOptionsScreen::OnVolumeChanged() {
    SaveFileData& save = Save();
    save.musicVolume = musicSlider->value;
    save.soundVolume = soundSlider->value;
    SaveFileData::ApplySoundVolumes(save.musicVolume, save.soundVolume);
    musicValue->SetText(Percent(save.musicVolume));
    soundValue->SetText(Percent(save.soundVolume));
}

// Changes the size and keeps the current window mode. Width and height must be stored together,
// since ApplyStoredDisplaySettings tests only for the width.
void TabletOptionsScreen::ApplyResolution(int width, int height) {
    Screen::SetResolution(width, height, Screen::FullScreen());
    StoredSettings::SetInt(kResolutionXKey, width);
    StoredSettings::SetInt(kResolutionYKey, height);
    StoredSettings::Save();
}

void TabletOptionsScreen::ApplyWindowed(bool windowed) {
    Screen::SetFullScreen(!windowed);
    // 1 means windowed and 0 full screen, matching the default of 1 that
    // ApplyStoredDisplaySettings uses when nothing is stored.
    StoredSettings::SetInt(kWindowedKey, windowed ? 1 : 0);
    StoredSettings::Save();
}

void TabletOptionsScreen::ApplyQuality(int quality) {
    Screen::SetTextureQualityLimit(quality);
    StoredSettings::SetInt(kQualityKey, quality);
    StoredSettings::Save();
}

void TabletOptionsScreen::OnApplyResolution(int width, int height) {
    ApplyResolution(width, height);
    Refresh();
}

void TabletOptionsScreen::SetWindowed(bool windowed) {
    ApplyWindowed(windowed);
    Refresh();
}

void TabletOptionsScreen::SetQuality(int quality) {
    ApplyQuality(quality);
    Refresh();
}

// Ignores a click on the current language or while an earlier change is settling. The language is
// set before the event goes out, so listeners that translate their texts in response already get
// the new one.
void TabletOptionsScreen::OnClickLanguage(const std::string& language) {
    if (changingLanguage || language == LocalizationManager::CurrentLanguage()) return;
    LocalizationManager::SetCurrentLanguage(language);
    // The save hears of it through the event, and keeps it.
    GameEventManager::SendEvent(LanguageChangeEvent(LocalizationManager::CurrentLanguage()));
    // Must be set before OnOptionChanged, whose refresh disables the language buttons by this
    // flag.
    changingLanguage = true;
    StartRoutine(SettleLanguage());
    OnOptionChanged();
}

// Keeps the language buttons locked until the frame rate recovers from the change. It waits five
// frames, then goes on while frames take longer than 0.05 seconds, for about 3 seconds at most. At
// 0.1 seconds a frame that is some 30 more frames.
Routine TabletOptionsScreen::SettleLanguage() {
    for (int frame = 0; frame < 5; ++frame) co_await NextFrame();
    constexpr float kSlowFrame = 0.05f;  // seconds
    constexpr float kLongestWait = 3;
    // Unscaled time is used because the game speed modifier changes the time scale, which would
    // distort both the test and the sum.
    for (float waited = 0; Time::UnscaledDelta() > kSlowFrame && waited < kLongestWait;
         waited += Time::UnscaledDelta()) {
        co_await NextFrame();
    }
    // Cleared before the refresh, which would otherwise leave the buttons disabled and skip their
    // styling.
    changingLanguage = false;
    RefreshLanguageButtons();
}

void TabletOptionsScreen::RefreshLanguageButtons() {
    const std::string& current = LocalizationManager::CurrentLanguage();
    for (const auto& button : languageButtons) {
        button->SetDisabled(changingLanguage);
        // While a change settles the buttons are only disabled and keep their style; the final
        // refresh marks the new language.
        if (changingLanguage) continue;
        // A button is matched by the name of its scene object, which must therefore equal the
        // language name exactly.
        const auto type = button->SceneObject().Name() == current ? TabletButton::ButtonType::Simple
                                                                  : TabletButton::ButtonType::Transparent;
        if (button->buttonType != type) button->SetButtonType(type);
    }
}

// Moves a setting to its next value directly from its line, without the dialog. The early returns
// leave everything as it was and skip the save and redraw at the end.
void TabletOptionsScreen::OnClickNextValue(TabletRule rule) {
    GameTuning& tuning = GameTuning::Instance();
    // Cycles through three values for either enum: 0, 1, 2 and back to 0, since (2 + 1) % 3 is 0.
    const auto next = [](auto value) { return static_cast<decltype(value)>((static_cast<int>(value) + 1) % 3); };
    switch (rule) {
        case TabletRule::OnlineSettingsCameraFollows: ZoomCamera::SetLocalOnly(!ZoomCamera::LocalOnly()); break;
        case TabletRule::OnlineSettingsNameDisplay: tuning.onlinePlayerNames = next(tuning.onlinePlayerNames); break;
        case TabletRule::OnlineSettingsEmotes: tuning.onlineChatEmotes = next(tuning.onlineChatEmotes); break;
        case TabletRule::CrossPlatformToggle:
            // Chosen before a room is sought, and this platform cannot leave the others out at all.
            if (!SceneManagerWrapper::IsInMainMenu()) return;
            // Turning it on works on every platform. Turning it off works only where the platform
            // permits it: otherwise the second half is true and the setting stays on.
            tuning.crossPlatformToggle = !tuning.crossPlatformToggle || !GameTuning::PlatformCanDisableCrossPlay();
            Save().crossPlatformToggle = tuning.crossPlatformToggle;
            break;
        case TabletRule::OptionControl:
            if (!TouchPanel::Instance()) return;
            // Asks for the opposite mode: 1 is static and 2 is dynamic.
            SetDynamicJoystick(TouchPanel::Instance()->isDynamicJoystick ? 1 : 2);
            break;
        default: return;
    }
    OnOptionChanged();
}

// Writes out what has so far changed only in memory, such as volumes moved with the sliders.
void TabletOptionsScreen::OnTransitionOutBegin() { StatTracker::Instance().SaveGameForAllUsers(); }

// Takes the dialog's numbers, 1 for static and 2 for dynamic. Another number keeps the present
// mode but still applies and stores it. The stored form differs from the choice: 0 for static and
// 1 for dynamic.
void TabletOptionsScreen::SetDynamicJoystick(int choice) {
    const auto touch = TouchPanel::Instance();
    if (!touch) return;
    if (choice == 1 || choice == 2) touch->isDynamicJoystick = choice == 2;
    // A stick that is not in use now takes the mode when it next shows.
    if (touch->leftJoystick && touch->leftJoystick->IsActive()) touch->SetDynamicJoystick(touch->isDynamicJoystick);
    // Written even when nothing changed, so that the stored value is always the one in use.
    StoredSettings::SetInt(TouchPanel::kDynamicJoystickKey, touch->isDynamicJoystick ? 1 : 0);
    StoredSettings::Save();
}

// The common end of a change: it saves first and then redraws, so the new value must already be in
// place when this is called.
void TabletOptionsScreen::OnOptionChanged() {
    StatTracker::Instance().SaveGameForAllUsers();
    Refresh();
}

// A request is dropped while the pages are still moving, so that a quick second press does not
// start another transition on top of the first.
void TabletOptionsScreen::OpenPage(Ref<UiRect> page) {
    if (subdialogController && page && !subdialogController->IsAnimating()) subdialogController->TransitionLeftTo(page);
}

// Closes the innermost thing that is open and returns true if the press was used. The dialog comes
// first, even while it is still opening, then the subpage; false on the main page leaves the press
// to the caller.
bool TabletOptionsScreen::OnPressBack(Ref<PickCursor> /*cursor*/) {
    const auto overlay = tablet ? tablet->modalOverlay : nullptr;
    if (overlay && (overlay->IsOpen() || overlay->IsOpening())) {
        overlay->OnCancel();
        return true;
    }
    if (!subdialogController || subdialogController->IsOnMainSubdialog()) return false;
    // A key binding still waiting for input is cancelled before its page goes away, so that it
    // does not go on listening afterwards.
    if (keyboardConfig) keyboardConfig->CancelCurrentBinding();
    subdialogController->PopSubdialog();
    return true;
}

}  // namespace tarnwick
