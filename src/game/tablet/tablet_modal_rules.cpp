// What the rule dialog shows and does for each setting.

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "game/browser/tablet_online_players_screen.h"
#include "game/core/session_start.h"
#include "game/frame/game_tuning.h"
#include "game/frame/modifiers.h"
#include "game/input/touch_pannel.h"
#include "game/input/zoom_camera.h"
#include "game/net/lobby_manager.h"
#include "game/rules/room_rules.h"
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
    {TabletRule::PointsToWin, "RuleBook/Points to Win"},
    {TabletRule::LengthLimit, "RuleBook/Length Limit"},
    {TabletRule::PlacementTimer, "RuleBook/Placement Timer"},
    {TabletRule::RunTimeLimit, "RuleBook/RunTimerLimit"},
    {TabletRule::DoublePartyBox, "RuleBook/DoublePartyBoxText"},
    {TabletRule::PiecesPerRound, "RuleBook/PiecePerRound"},
    {TabletRule::PointEnabled, "RuleBook/Presets/EnablePoint"},
    {TabletRule::GameMode, "RuleBook/GameModeTitle"},
    {TabletRule::RespawnMode, "RuleBook/Presets/Respawn"},
    {TabletRule::PartyBoxMode, "RuleBook/Presets/PartyBoxMode"},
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
    switch (rule) {
        case PointsToWin:
        case PlacementTimer:
        case RunTimeLimit:
        case PiecesPerRound:
        case OptionResolution:
        case OptionQuality:
        case OnlineSettingsAFKKickTime:
        case ModifierDoomsdayMeteors:
        case ModifierDoomsdayLava: return true;
        default: return false;
    }
}

bool HasOkButton(TabletRule rule) {
    return HasPlusMinus(rule) || rule == TabletRule::LengthLimit || rule == TabletRule::RespawnMode ||
           rule == TabletRule::SimpleMessage;
}

}  // namespace

void TabletModalOverlay::FillRow(TabletRule rule, DataModel& model) {
    using enum TabletRule;
    const RoomRules& rules = RoomRules::Instance();
    const GameTuning& tuning = GameTuning::Instance();
    const Modifiers& mods = Modifiers::GetInstance();
    if (const char* title = TitleOf(rule)) titleText->SetTerm(title);
    okButtonContainer->SetActive(HasOkButton(rule));
    plusMinusContainer->SetActive(HasPlusMinus(rule));
    const auto choose = [&](std::string key, std::vector<Choice> choices) {
        choiceKey = key;
        const int current = model.GetInt(key);
        ShowChoices(std::move(choices), current);
    };

    switch (rule) {
        case PointsToWin: model.Set("MaxScore", rules.MaxScore()); break;
        case LengthLimit:
            roundsTimeContainer->SetActive(true);
            model.Set("GameLimitType", static_cast<int>(rules.gameLimitType));
            model.Set("MaxRounds", rules.MaxRounds());
            model.Set("MaxTime", rules.MaxTime());
            break;
        case PlacementTimer: model.Set("PlaceTime", static_cast<int>(rules.PlaceTime)); break;
        case RunTimeLimit: model.Set("RunTimerLimit", rules.RunTimerLimit); break;
        case PiecesPerRound: model.Set("CreativePiecesPerRound", rules.CreativePiecesPerRound); break;
        case RespawnMode:
            respawnModeContainer->SetActive(true);
            model.Set("RespawnMode", static_cast<int>(rules.respawnMode));
            model.Set("NumRespawns", rules.numRespawns);
            break;
        case DoublePartyBox:
            model.Set("DoublePartyBox", static_cast<int>(rules.DoublePartyBox));
            choose("DoublePartyBox", {{"RuleBook/Off", 0}, {"RuleBook/TwoPlayers", 1}, {"RuleBook/Always", 2}});
            break;
        case PartyBoxMode:
            model.Set("PartyBoxMode", static_cast<int>(rules.partyBoxMode));
            choose(
                "PartyBoxMode",
                {{"RuleBook/Presets/Standard", 0}, {"RuleBook/Presets/Disabled", 1}, {"RuleBook/Presets/AutoPick", 2}});
            break;
        case GameMode:
            model.Set("GameMode", static_cast<int>(rules.gameMode));
            choose("GameMode", {{"RuleBook/PartyModeText", static_cast<int>(GameMode::PARTY)},
                                {"RuleBook/CreativeModeText", static_cast<int>(GameMode::CREATIVE)},
                                {"RuleBook/FreePlayText", static_cast<int>(GameMode::FREEPLAY)},
                                {"RuleBook/ChallengeModeText", static_cast<int>(GameMode::CHALLENGE)}});
            break;
        case PointEnabled: {
            const int state = !rules.PointTypeEnabled(currentPointType)      ? 0
                              : rules.AlwaysAwardPointType(currentPointType) ? 2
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
            model.Set("NameVisibility", static_cast<int>(tuning.OnlinePlayerNames));
            choose("NameVisibility",
                   {{"Network/NamesAlwaysOn", 0}, {"Network/NamesAuto", 1}, {"Network/NamesAlwaysOff", 2}});
            break;
        case OnlineSettingsEmotes:
            model.Set("ChatAndEmotes", static_cast<int>(tuning.OnlineChatEmotes));
            choose("ChatAndEmotes",
                   {{"Network/ChatAndEmotesOn", 0}, {"Network/EmotesOnly", 1}, {"Network/ChatAndEmotesOff", 2}});
            break;
        case LobbyOptionsTag:
            model.Set("LobbyTag", static_cast<int>(SessionStart::Instance().lobbyTag));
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
            model.Set("CrossPlatformToggle", tuning.CrossPlatformToggle);
            choose("CrossPlatformToggle", OnOffChoices());
            break;
        case TwitchVotingEnabled:
            model.Set("TwitchVoting", tuning.enableTwitchVoting);
            choose("TwitchVoting", OnOffChoices());
            break;
        case TwitchChatDisplay:
            model.Set("TwitchChatDisplay", tuning.showTwitchChat);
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
    const GameTuning& tuning = GameTuning::Instance();
    switch (rule) {
        case PointsToWin:
            model.IncrementIntClamped("MaxScore", 50 * direction, tuning.minMaxScore, tuning.maxMaxScore);
            return true;
        case LengthLimit:
            switch (static_cast<GameLimitType>(model.GetInt("GameLimitType"))) {
                case GameLimitType::TIME:
                    model.IncrementIntClamped("MaxTime", 60 * direction, tuning.minMaxTime, tuning.maxMaxTime);
                    return true;
                case GameLimitType::ROUNDS:
                    model.IncrementIntClamped("MaxRounds", direction, tuning.minMaxRounds, tuning.maxMaxRounds);
                    return true;
                default: return false;
            }
        case PlacementTimer:
            model.IncrementIntClamped("PlaceTime", 5 * direction, 0, tuning.MaxPlaceTime);
            return true;
        case RunTimeLimit: {
            const int now = model.GetInt("RunTimerLimit");
            const int step = direction > 0 ? (now > 59 ? 30 : 15) : (now < 61 ? -15 : -30);
            model.IncrementIntClamped("RunTimerLimit", step, tuning.minRunTimer, tuning.maxRunTimer);
            return true;
        }
        case PiecesPerRound:
            model.IncrementIntClamped("CreativePiecesPerRound", direction, 1, tuning.MaxCreativePieces);
            return true;
        case RespawnMode:
            if (model.GetInt("RespawnMode") == 0) return false;
            model.IncrementIntClamped("NumRespawns", direction, tuning.minRespawns, tuning.maxRespawns);
            return true;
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
    switch (rule) {
        case PointsToWin: return std::to_string(model.GetInt("MaxScore") / 50);
        case LengthLimit: {
            const int time = model.GetInt("MaxTime");
            switch (static_cast<GameLimitType>(model.GetInt("GameLimitType"))) {
                case GameLimitType::ROUNDS: {
                    const int rounds = model.GetInt("MaxRounds");
                    return Translate(rounds == 1 ? "RuleBook/RoundSingular" : "RuleBook/RoundPlural", rounds);
                }
                case GameLimitType::TIME:
                    return Translate(time >= 60 && time < 120 ? "RuleBook/MinuteSingular" : "RuleBook/MinutePlural",
                                     time / 60);
                default: return "";
            }
        }
        case PlacementTimer: {
            const int seconds = model.GetInt("PlaceTime");
            return seconds < 1 ? Translate("RuleBook/NoLimit") : SecondsLabel(seconds);
        }
        case RunTimeLimit: {
            const int seconds = model.GetInt("RunTimerLimit");
            return seconds < 1 ? Translate("RuleBook/Off") : SecondsLabel(seconds);
        }
        case PiecesPerRound: return std::to_string(model.GetInt("CreativePiecesPerRound"));
        case RespawnMode: {
            const int count = model.GetInt("NumRespawns");
            if (model.GetInt("RespawnMode") == 0) return "";
            return std::to_string(count) + " " +
                   Translate(count == 1 ? "RuleBook/Presets/RespawnSingular" : "RuleBook/Presets/RespawnPlural");
        }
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
    RoomRules& rules = RoomRules::Instance();
    GameTuning& tuning = GameTuning::Instance();
    Modifiers& mods = Modifiers::GetInstance();
    SaveFileData& save = StatTracker::Instance().GetSaveFileDataForMainUser();
    std::optional<std::tuple<int, int, bool>> sent;
    switch (rule) {
        case PointsToWin:
            rules.SetMaxScore(model.GetInt("MaxScore"));
            sent = {rules.MaxScore(), 0, false};
            break;
        case LengthLimit: {
            const auto type = static_cast<GameLimitType>(model.GetInt("GameLimitType"));
            rules.gameLimitType = type;
            int second = 0;
            if (type == GameLimitType::TIME) {
                rules.SetMaxTime(model.GetInt("MaxTime"));
                second = rules.MaxTime();
            } else if (type == GameLimitType::ROUNDS) {
                rules.SetMaxRounds(model.GetInt("MaxRounds"));
                second = rules.MaxRounds();
            }
            sent = {static_cast<int>(type), second, false};
            break;
        }
        case PlacementTimer: {
            const int seconds = model.GetInt("PlaceTime");
            rules.PlaceTime = static_cast<float>(seconds);
            rules.UsePlaceTimer = seconds > 0;
            sent = {seconds, 0, false};
            break;
        }
        case RunTimeLimit:
            rules.RunTimerLimit = model.GetInt("RunTimerLimit");
            sent = {rules.RunTimerLimit, 0, false};
            break;
        case DoublePartyBox:
            rules.DoublePartyBox = static_cast<tarnwick::DoublePartyBox>(model.GetInt("DoublePartyBox"));
            sent = {model.GetInt("DoublePartyBox"), 0, false};
            break;
        case PiecesPerRound:
            rules.CreativePiecesPerRound = model.GetInt("CreativePiecesPerRound");
            sent = {rules.CreativePiecesPerRound, 0, false};
            break;
        case RespawnMode: {
            const int mode = model.GetInt("RespawnMode");
            rules.respawnMode = static_cast<tarnwick::RespawnMode>(mode);
            if (mode != 0) rules.numRespawns = model.GetInt("NumRespawns");
            sent = {mode, mode != 0 ? rules.numRespawns : 0, false};
            break;
        }
        case PartyBoxMode:
            rules.partyBoxMode = static_cast<tarnwick::PartyBoxMode>(model.GetInt("PartyBoxMode"));
            sent = {model.GetInt("PartyBoxMode"), 0, false};
            break;
        case GameMode:
            if (rulesScreen) rulesScreen->OnSelectGameMode(static_cast<tarnwick::GameMode>(model.GetInt("GameMode")));
            return;
        case PointEnabled: {
            const int state = model.GetInt("PointEnabled");
            rules.SetPointTypeEnabled(currentPointType, state > 0);
            rules.SetAlwaysAwardPointType(currentPointType, state == 2);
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
            tuning.OnlinePlayerNames = static_cast<OnlinePlayerNames>(Clamp(model.GetInt("NameVisibility"), 0, 2));
            if (optionsScreen) optionsScreen->OnOptionChanged();
            return;
        case OnlineSettingsEmotes:
            tuning.OnlineChatEmotes = static_cast<OnlineChatEmotes>(Clamp(model.GetInt("ChatAndEmotes"), 0, 2));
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
            tuning.CrossPlatformToggle = model.GetBool("CrossPlatformToggle");
            save.CrossPlatformToggle = tuning.CrossPlatformToggle;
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
