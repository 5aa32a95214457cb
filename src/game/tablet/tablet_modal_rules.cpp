// What the rule dialog shows and does for each setting.

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "game/browser/tablet_online_players_screen.h"
#include "game/frame/game_settings.h"
#include "game/frame/modifiers.h"
#include "game/input/touch_pannel.h"
#include "game/input/zoom_camera.h"
#include "game/net/lobby_manager.h"
#include "game/rules/rule_rows.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/tablet/modifier_rows.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_lobby_options_screen.h"
#include "game/tablet/tablet_modal_overlay.h"
#include "game/tablet/tablet_options_screen.h"
#include "game/tablet/tablet_rules_screen.h"
#include "game/tablet/tablet_text_label.h"
#include "game/tablet/tablet_twitch_options_screen.h"

namespace tarnwick {
namespace {

using Choice = TabletModalOverlay::Choice;

struct RuleTitle {
    TabletRule rule;
    const char* term;
};

constexpr RuleTitle kRuleTitles[] = {
    {TabletRule::PointEnabled, "RuleBook/Presets/EnablePoint"},
    {TabletRule::GameMode, "RuleBook/GameModeTitle"},
    {TabletRule::OptionResolution, "Options/Options/Resolution"},
    {TabletRule::OptionQuality, "Options/Options/Quality"},
    {TabletRule::OptionVsync, "Options/Options/vsync"},
    {TabletRule::OptionWindowed, "Options/Options/windowed"},
    {TabletRule::OptionShowVersion, "Options/Options/ShowVersion"},
    {TabletRule::OptionBackgroundAudio, "Options/Options/BackgroundAudio"},
    {TabletRule::OnlineSettingsAFKKickTime, "Network/AFKKicker"},
    {TabletRule::PlayerReportReason, "Network/ReportPlayerSelectReason"},
    {TabletRule::OnlineSettingsCameraFollows, "Network/CameraFollows"},
    {TabletRule::OnlineSettingsNameDisplay, "Network/Name Visibility"},
    {TabletRule::OnlineSettingsEmotes, "Network/ChatAndEmotes"},
    {TabletRule::LobbyOptionsTag, "Network/LobbyTag"},
    {TabletRule::LobbyOptionsPrivacy, "Network/Privacy"},
    {TabletRule::CrossPlatformToggle, "Options/CrossPlatformPlay"},
    {TabletRule::TwitchVotingEnabled, "Options/Twitch/Enable Twitch Voting"},
    {TabletRule::TwitchChatDisplay, "Options/Twitch/Show Twitch Chat"},
    {TabletRule::OptionControl, "Pelmar/Control"},
};

const char* TitleOf(TabletRule rule) {
    if (const RuleRow* row = RuleRow::Find(rule)) return row->titleTerm;
    for (const auto& [row, term] : kRuleTitles) {
        if (row == rule) return term;
    }
    if (const ModifierRow* row = ModifierRow::Find(rule)) return row->titleTerm;
    return nullptr;
}

std::string SecondsLabel(int seconds) {
    return std::to_string(seconds) + " " + Translate("RuleBook/secondsAbbreviation");
}

std::vector<Choice> OnOffChoices() { return {{"RuleBook/On", 1}, {"RuleBook/Off", 0}}; }

int WrapStep(int value, int count) { return ((value % count) + count) % count; }

int KickTimeIndex(std::span<const int> values, int value) {
    const auto place = std::find(values.begin(), values.end(), value);
    return place == values.end() ? 0 : static_cast<int>(place - values.begin());
}

int ResolutionIndex(const DataModel& model) {
    const auto resolutions = Screen::Resolutions();
    for (std::size_t index = 0; index < resolutions.size(); ++index) {
        if (resolutions[index].width == model.GetInt("ResX") && resolutions[index].height == model.GetInt("ResY")) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

bool HasPlusMinus(TabletRule rule) {
    using enum TabletRule;
    if (const RuleRow* row = RuleRow::Find(rule)) return row->kind == RuleRow::Kind::Number;
    switch (rule) {
        case OptionResolution:
        case OptionQuality:
        case OnlineSettingsAFKKickTime:
        case ModifierDoomsdayMeteors:
        case ModifierDoomsdayLava: return true;
        default: return false;
    }
}

bool HasOkButton(TabletRule rule) {
    if (const RuleRow* row = RuleRow::Find(rule)) return row->kind != RuleRow::Kind::Choice;
    return HasPlusMinus(rule) || rule == TabletRule::SimpleMessage;
}

// A match rule's values in the dialog are kept under the names of its fields.

int ModeIn(const RuleRow& row, const DataModel& model) {
    return row.kind == RuleRow::Kind::Number ? 0 : model.GetInt(row.choiceField);
}

const RuleNumber* NumberIn(const RuleRow& row, const DataModel& model) { return row.NumberIn(ModeIn(row, model)); }

RuleValue DraftOf(const RuleRow& row, const DataModel& model) {
    const RuleNumber* number = NumberIn(row, model);
    const int amount = number ? model.GetInt(number->field) : 0;
    return row.kind == RuleRow::Kind::Number ? RuleValue{amount} : RuleValue{ModeIn(row, model), amount};
}

}  // namespace

void TabletModalOverlay::FillRow(TabletRule rule, DataModel& model) {
    using enum TabletRule;
    const GameSettings& settings = GameSettings::GetInstance();
    const Modifiers& mods = Modifiers::GetInstance();
    if (const char* title = TitleOf(rule)) titleText->SetTerm(title);
    okButtonContainer->SetActive(HasOkButton(rule));
    plusMinusContainer->SetActive(HasPlusMinus(rule));
    const auto choose = [&](std::string key, std::vector<Choice> choices) {
        choiceKey = key;
        const int current = model.GetInt(key);
        ShowChoices(std::move(choices), current);
    };

    if (const RuleRow* row = RuleRow::Find(rule)) {
        if (row->kind != RuleRow::Kind::Number) model.Set(row->choiceField, row->ChoiceField().number(settings));
        for (const RuleNumber& number : row->numbers) {
            model.Set(number.field, RuleField::Named(number.field).number(settings));
        }
        if (row->kind == RuleRow::Kind::ModeAndNumber) ModeTogglesOf(rule)->SceneObject().SetActive(true);
        if (row->kind == RuleRow::Kind::Choice) {
            std::vector<Choice> choices;
            for (int mode = 0; mode < std::ssize(row->modes); ++mode) choices.push_back({row->modes[mode].term, mode});
            choose(row->choiceField, std::move(choices));
        }
        return;
    }

    switch (rule) {
        case GameMode:
            model.Set("GameMode", static_cast<int>(settings.gameMode));
            choose("GameMode", {{"RuleBook/PartyModeText", static_cast<int>(GameMode::PARTY)},
                                {"RuleBook/CreativeModeText", static_cast<int>(GameMode::CREATIVE)},
                                {"RuleBook/FreePlayText", static_cast<int>(GameMode::FREEPLAY)},
                                {"RuleBook/ChallengeModeText", static_cast<int>(GameMode::CHALLENGE)}});
            break;
        case PointEnabled: {
            const int state = !settings.PointTypeEnabled(currentPointType)      ? 0
                              : settings.AlwaysAwardPointType(currentPointType) ? 2
                                                                                : 1;
            model.Set("PointEnabled", state);
            choiceKey = "PointEnabled";
            ShowChoices({{"RuleBook/On", 1, currentPointType != pointBlockType::coin},
                         {"RuleBook/Off", 0},
                         {"RuleBook/AlwaysAward", 2, currentPointType != pointBlockType::soloWin}},
                        std::nullopt);
            break;
        }
        case OptionResolution: {
            const auto resolution = Screen::CurrentResolution();
            model.Set("ResX", resolution.width);
            model.Set("ResY", resolution.height);
            break;
        }
        case OptionQuality: model.Set("Quality", Screen::TextureQualityLimit()); break;
        case OptionVsync:
            model.Set("VSync", Screen::VSync() ? 1 : 0);
            choose("VSync", OnOffChoices());
            break;
        case OptionWindowed:
            model.Set("Windowed", !Screen::FullScreen());
            choose("Windowed", OnOffChoices());
            break;
        case OptionShowVersion:
            model.Set("ShowVersion", !StatTracker::Instance().GetSaveFileDataForMainUser().HideVersion);
            choose("ShowVersion", OnOffChoices());
            break;
        case OptionBackgroundAudio:
            model.Set("BackgroundAudio", StatTracker::Instance().GetSaveFileDataForMainUser().BackgroundAudio);
            choose("BackgroundAudio", OnOffChoices());
            break;
        case OnlineSettingsAFKKickTime:
            model.Set("AFKKicker", KickTimeIndex(afkKickerTimes, TabletOptionsScreen::CurrentAFKKickTime()));
            break;
        case PlayerReportReason: {
            // It starts from the reason already chosen, so that choosing the first one again is not lost.
            const auto& report = playersScreen ? playersScreen->reportInformation : std::nullopt;
            model.Set("ReportReason", report ? static_cast<int>(report->reportReason) : 0);
            choose("ReportReason", {{"Network/ReportUserReasons/OffensiveMessage", 0},
                                    {"Network/ReportUserReasons/OffensiveUsername", 1},
                                    {"Network/ReportUserReasons/DisruptiveBehaviour", 2},
                                    {"Network/ReportUserReasons/Cheating", 3},
                                    {"Network/ReportUserReasons/Other", 4}});
            break;
        }
        case OnlineSettingsCameraFollows:
            model.Set("CameraFollows", ZoomCamera::LocalOnly());
            choose("CameraFollows", {{"Network/CameraFollowsLocal", 1}, {"Network/CameraFollowsAll", 0}});
            break;
        case OnlineSettingsNameDisplay:
            model.Set("NameVisibility", static_cast<int>(settings.OnlinePlayerNames));
            choose("NameVisibility",
                   {{"Network/NamesAlwaysOn", 0}, {"Network/NamesAuto", 1}, {"Network/NamesAlwaysOff", 2}});
            break;
        case OnlineSettingsEmotes:
            model.Set("ChatAndEmotes", static_cast<int>(settings.OnlineChatEmotes));
            choose("ChatAndEmotes",
                   {{"Network/ChatAndEmotesOn", 0}, {"Network/EmotesOnly", 1}, {"Network/ChatAndEmotesOff", 2}});
            break;
        case LobbyOptionsTag:
            model.Set("LobbyTag", static_cast<int>(settings.lobbyTag));
            choose("LobbyTag", {{"Network/Tag/Fun", 0},
                                {"Network/Tag/Competitive", 1},
                                {"Network/Tag/Beginner", 2},
                                {"Network/Tag/CustomLevels", 3}});
            break;
        case LobbyOptionsPrivacy:
            // It has no value of its own yet: nothing is styled as chosen.
            choiceKey = "LobbyPrivacy";
            ShowChoices({{"Network/PrivacyPublic", 0}, {"Network/PrivacyFriends", 1}, {"Network/PrivacyInvite", 2}},
                        std::nullopt);
            break;
        case CrossPlatformToggle:
            model.Set("CrossPlatformToggle", settings.CrossPlatformToggle);
            choose("CrossPlatformToggle", OnOffChoices());
            break;
        case TwitchVotingEnabled:
            model.Set("TwitchVoting", settings.enableTwitchVoting);
            choose("TwitchVoting", OnOffChoices());
            break;
        case TwitchChatDisplay:
            model.Set("TwitchChatDisplay", settings.showTwitchChat);
            choose("TwitchChatDisplay", OnOffChoices());
            break;
        case OptionControl:
            model.Set("Control", !TouchPannel::instance || TouchPannel::instance->IsDyanamicJoystick ? 2 : 1);
            choose("Control", {{"Pelmar/StaticJoystick", 1}, {"Pelmar/DynamicJoystick", 2}});
            break;
        case SimpleMessage:
            simpleMessageContainer->SetActive(true);
            okButton->clickSound = "UI_Tablet_Button_Click_Generic";
            break;
        case PlayerButton: titleText->SetText("操作"); break;
        default: {
            const ModifierRow* row = ModifierRow::Find(rule);
            if (!row) break;
            model.Set(row->key, row->Get(mods));
            if (row->kind == ModifierRow::Kind::Doomsday) break;
            std::vector<Choice> choices;
            if (row->kind == ModifierRow::Kind::Flag) {
                choices = OnOffChoices();
            } else {
                for (int mode = 0; mode < row->modeCount; ++mode) choices.push_back({row->text(mode), mode});
            }
            choose(row->key, std::move(choices));
        }
    }
}

bool TabletModalOverlay::StepRow(TabletRule rule, DataModel& model, int direction) const {
    using enum TabletRule;
    const GameSettings& settings = GameSettings::GetInstance();
    if (const RuleRow* row = RuleRow::Find(rule)) {
        const RuleNumber* number = NumberIn(*row, model);
        if (!number) return false;
        const RuleField& field = RuleField::Named(number->field);
        model.IncrementIntClamped(number->field, number->step(model.GetInt(number->field), direction),
                                  field.low.Of(settings), field.high.Of(settings));
        return true;
    }
    switch (rule) {
        case OptionResolution: {
            const auto resolutions = Screen::Resolutions();
            if (resolutions.empty()) return false;
            const int now = ResolutionIndex(model);
            const int next = now < 0 ? 0 : WrapStep(now + direction, static_cast<int>(resolutions.size()));
            model.Set("ResX", resolutions[next].width);
            model.Set("ResY", resolutions[next].height);
            return true;
        }
        case OptionQuality: model.Set("Quality", WrapStep(model.GetInt("Quality") - direction, 3)); return true;
        case OnlineSettingsAFKKickTime:
            model.Set("AFKKicker", WrapStep(model.GetInt("AFKKicker") + direction, std::ssize(afkKickerTimes)));
            return true;
        case ModifierDoomsdayMeteors:
        case ModifierDoomsdayLava: {
            const ModifierRow& row = *ModifierRow::Find(rule);
            model.Set(row.key, WrapStep(model.GetInt(row.key) + direction, row.modeCount));
            return true;
        }
        default: return false;
    }
}

std::string TabletModalOverlay::ValueText(TabletRule rule, const DataModel& model) const {
    using enum TabletRule;
    if (const RuleRow* row = RuleRow::Find(rule)) {
        const RuleNumber* number = NumberIn(*row, model);
        return number ? number->text(model.GetInt(number->field)) : "";
    }
    switch (rule) {
        case OptionResolution:
            return TabletOptionsScreen::GetFormattedResolutionString(model.GetInt("ResX"), model.GetInt("ResY"));
        case OptionQuality: return TabletOptionsScreen::GetQualityString(model.GetInt("Quality"));
        case OnlineSettingsAFKKickTime: {
            const int seconds = afkKickerTimes[WrapStep(model.GetInt("AFKKicker"), std::ssize(afkKickerTimes))];
            return seconds < 1 ? Translate("RuleBook/NoLimit") : SecondsLabel(seconds);
        }
        case ModifierDoomsdayMeteors:
        case ModifierDoomsdayLava: {
            const int index = model.GetInt(ModifierRow::Find(rule)->key);
            const auto& times = Modifiers::GetInstance().DoomsdayModifierTimes;
            if (index == 0) return Translate("RuleBook/Off");
            return SecondsLabel(times.at(Modifiers::ClampMode(index, times.size()))) + " " +
                   Translate("RuleBook/Delay");
        }
        default: return "";
    }
}

void TabletModalOverlay::AcceptRow(TabletRule rule, const DataModel& model) {
    using enum TabletRule;
    GameSettings& settings = GameSettings::GetInstance();
    if (const RuleRow* row = RuleRow::Find(rule)) {
        row->Put(settings, DraftOf(*row, model));
        const RuleValue kept = row->Get(settings);
        BroadcastRuleChange(rule, kept.value, kept.value2, false);
        if (rulesScreen) rulesScreen->MarkRulesDirty(false);
        return;
    }
    Modifiers& mods = Modifiers::GetInstance();
    SaveFileData& save = StatTracker::Instance().GetSaveFileDataForMainUser();
    std::optional<std::tuple<int, int, bool>> sent;
    switch (rule) {
        case GameMode:
            if (rulesScreen) rulesScreen->OnSelectGameMode(static_cast<tarnwick::GameMode>(model.GetInt("GameMode")));
            return;
        case PointEnabled: {
            const int state = model.GetInt("PointEnabled");
            settings.SetPointTypeEnabled(currentPointType, state > 0);
            settings.SetAlwaysAwardPointType(currentPointType, state == 2);
            sent = {static_cast<int>(currentPointType), state, false};
            break;
        }
        case OptionResolution:
            if (optionsScreen) optionsScreen->OnApplyResolution(model.GetInt("ResX"), model.GetInt("ResY"));
            return;
        case OptionQuality:
            if (optionsScreen) optionsScreen->SetQuality(model.GetInt("Quality"));
            return;
        case OptionVsync:
            save.VSync = model.GetBool("VSync");
            Screen::SetVSync(save.VSync);
            if (optionsScreen) optionsScreen->OnOptionChanged();
            return;
        case OptionWindowed:
            if (optionsScreen) optionsScreen->SetWindowed(model.GetBool("Windowed"));
            return;
        case OptionShowVersion:
            save.HideVersion = !model.GetBool("ShowVersion");
            if (optionsScreen) optionsScreen->OnOptionChanged();
            return;
        case OptionBackgroundAudio:
            save.BackgroundAudio = model.GetBool("BackgroundAudio");
            if (optionsScreen) optionsScreen->OnOptionChanged();
            return;
        case PlayerReportReason:
            if (playersScreen) {
                playersScreen->SetReportReason(
                    static_cast<UserReports::ReportReason>(Clamp(model.GetInt("ReportReason"), 0, 4)));
            }
            return;
        case OnlineSettingsCameraFollows: ZoomCamera::SetLocalOnly(model.GetInt("CameraFollows") == 1); return;
        case OnlineSettingsNameDisplay:
            settings.OnlinePlayerNames = static_cast<OnlinePlayerNames>(Clamp(model.GetInt("NameVisibility"), 0, 2));
            if (optionsScreen) optionsScreen->OnOptionChanged();
            return;
        case OnlineSettingsEmotes:
            settings.OnlineChatEmotes = static_cast<OnlineChatEmotes>(Clamp(model.GetInt("ChatAndEmotes"), 0, 2));
            if (optionsScreen) optionsScreen->OnOptionChanged();
            return;
        case LobbyOptionsTag:
            if (lobbyOptionsScreen) {
                lobbyOptionsScreen->SetLobbyTag(static_cast<LobbyTags>(Clamp(model.GetInt("LobbyTag"), 0, 3)));
            }
            return;
        case LobbyOptionsPrivacy: return;
        case TwitchVotingEnabled:
            if (twitchScreen) twitchScreen->SetTwitchVotingEnabled(model.GetBool("TwitchVoting"));
            return;
        case TwitchChatDisplay:
            if (twitchScreen) twitchScreen->SetTwitchChatDisplay(model.GetBool("TwitchChatDisplay"));
            return;
        case OptionControl:
            TabletOptionsScreen::SetDynamicJoystick(model.GetInt("Control"));
            if (optionsScreen) optionsScreen->OnOptionChanged();
            return;
        case CrossPlatformToggle:
            settings.CrossPlatformToggle = model.GetBool("CrossPlatformToggle");
            save.CrossPlatformToggle = settings.CrossPlatformToggle;
            if (optionsScreen) optionsScreen->OnOptionChanged();
            return;
        case OnlineSettingsAFKKickTime:
            if (!TabletOptionsScreen::MayChooseAFKKickTime()) return;
            TabletOptionsScreen::SetAFKKickTime(
                afkKickerTimes[WrapStep(model.GetInt("AFKKicker"), std::ssize(afkKickerTimes))], true);
            if (optionsScreen) optionsScreen->OnOptionChanged();
            return;
        default: {
            const ModifierRow* row = ModifierRow::Find(rule);
            if (!row) return;
            row->Set(mods, model.GetInt(row->key));
            sent = row->kind == ModifierRow::Kind::Flag ? std::tuple{0, 0, row->Stored(mods)}
                                                        : std::tuple{row->Get(mods), 0, false};
            if (rule == ModifierGameSpeed) Time::SetScale(mods.GameSpeed());
        }
    }
    if (!sent) return;
    BroadcastRuleChange(rule, std::get<0>(*sent), std::get<1>(*sent), std::get<2>(*sent));
    if (rulesScreen) rulesScreen->MarkRulesDirty(false);
    if (rule == ModifierRateOfFire || rule == ModifierCharacterSize) mods.OnModifiersDynamicChange();
}

}  // namespace tarnwick
