// What the rule dialog shows and does for each setting.

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "game/core/session_start.h"
#include "game/frame/game_tuning.h"
#include "game/frame/modifiers.h"
#include "game/input/touch_panel.h"
#include "game/input/zoom_camera.h"
#include "game/net/lobby_manager.h"
#include "game/rules/room_rules.h"
#include "game/rules/rule_rows.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/tablet/modifier_rows.h"
#include "game/tablet/report_form.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_lobby_options_screen.h"
#include "game/tablet/tablet_modal_overlay.h"
#include "game/tablet/tablet_options_screen.h"
#include "game/tablet/tablet_rules_screen.h"
#include "game/tablet/tablet_text_label.h"
#include "game/tablet/tablet_toggle_button_group.h"
#include "game/tablet/tablet_twitch_options_screen.h"

namespace tarnwick {
namespace {

using Choice = TabletModalOverlay::Choice;

// Titles for settings that have neither a RuleRow nor a ChoiceSetting. TitleOf searches this table
// after those two and before the modifier rows.
struct RuleTitle {
    TabletRule rule;
    const char* term;
};

constexpr RuleTitle kRuleTitles[] = {
    {TabletRule::PointEnabled, "RuleBook/Presets/EnablePoint"},
    {TabletRule::OptionResolution, "Options/Options/Resolution"},
    {TabletRule::OptionQuality, "Options/Options/Quality"},
    {TabletRule::OnlineSettingsAFKKickTime, "Network/AFKKicker"},
};

// Formats the number as it stands, so 30 gives "30" and the translated abbreviation. ValueText
// deals with 0, which means no limit or off, before it calls this.
std::string SecondsLabel(int seconds) {
    return std::to_string(seconds) + " " + Translate("RuleBook/secondsAbbreviation");
}

// The values 1 and 0 are what the model holds, so a row built on these choices compares the
// accepted value with 0 to get its bool.
std::vector<Choice> OnOffChoices() { return {{"RuleBook/On", 1}, {"RuleBook/Off", 0}}; }

// Wraps an index into 0 to count - 1 in both directions. In C++ the remainder of a negative number
// is negative, so -1 % 3 is -1; adding 3 gives 2, and the second remainder brings larger sums back
// in range. The count must be above zero, as a remainder by zero is undefined.
int WrapStep(int value, int count) { return ((value % count) + count) % count; }

SaveFileData& MainUserSave() { return StatTracker::Instance().GetSaveFileDataForMainUser(); }

// OnOptionChanged both writes the save to storage and redraws the option lines from the live
// state, so a row has to store its new value before it calls this.
void NotifyOptionsScreen(TabletModalOverlay& modal) {
    if (modal.optionsScreen) modal.optionsScreen->OnOptionChanged();
}

/// A setting of the tablet's other screens that the dialog offers as a key for each choice, and keeps at once.
struct ChoiceSetting {
    // The key that FindChoiceSetting searches by; the first row with it wins.
    TabletRule rule;
    const char* titleTerm;
    /// The key of its value in the dialog.
    const char* key;
    // The value in a choice is what the model holds under the key and what keep receives. It must
    // therefore mean the same to current, keep and this list.
    std::vector<Choice> choices;
    /// The choice that is styled as chosen, if any.
    std::optional<int> (*current)(const TabletModalOverlay& modal);
    // Called by AcceptRow with the value from the model. It does all the storing for its row,
    // since AcceptRow returns straight after it without a broadcast of its own.
    void (*keep)(TabletModalOverlay& modal, int value);
};

// Builds the table at the first call and keeps it for the rest of the program, so the pointers
// that FindChoiceSetting hands out stay valid. The lambdas become plain function pointers and so
// can capture nothing; whatever they need comes through the modal or a global instance.
const std::vector<ChoiceSetting>& ChoiceSettings() {
    using enum TabletRule;
    using Modal = TabletModalOverlay;
    using Chosen = std::optional<int>;
    static const std::vector<ChoiceSetting> rows = {
        {GameMode,
         "RuleBook/GameModeTitle",
         "GameMode",
         {{"RuleBook/PartyModeText", static_cast<int>(GameMode::PARTY)},
          {"RuleBook/CreativeModeText", static_cast<int>(GameMode::CREATIVE)},
          {"RuleBook/FreePlayText", static_cast<int>(GameMode::FREEPLAY)},
          {"RuleBook/ChallengeModeText", static_cast<int>(GameMode::CHALLENGE)}},
         [](const Modal&) -> Chosen { return static_cast<int>(RoomRules::Instance().gameMode); },
         [](Modal& modal, int value) {
             // The enumerator GameMode, brought in by the using enum above, hides the type of the
             // same name here, so the cast needs the qualified name. Before a double colon only
             // types and namespaces are looked up, which is why GameMode::PARTY works unqualified.
             if (modal.rulesScreen) modal.rulesScreen->OnSelectGameMode(static_cast<tarnwick::GameMode>(value));
         }},
        {OptionVsync, "Options/Options/vsync", "VSync", OnOffChoices(),
         [](const Modal&) -> Chosen { return Screen::VSync() ? 1 : 0; },
         [](Modal& modal, int value) {
             // Both places are set because they serve different readers: the save is what gets
             // written to storage, while this dialog and the option line read Screen. Both must be
             // done before the notification, which saves and redraws.
             MainUserSave().vSync = value != 0;
             Screen::SetVSync(value != 0);
             NotifyOptionsScreen(modal);
         }},
        {OptionWindowed, "Options/Options/windowed", "Windowed", OnOffChoices(),
         [](const Modal&) -> Chosen { return Screen::FullScreen() ? 0 : 1; },
         [](Modal& modal, int value) {
             // The options screen stores the window mode and redraws itself, so no notification
             // follows. The row speaks of windowed while Screen speaks of full screen, hence the
             // swapped 0 and 1 in current.
             if (modal.optionsScreen) modal.optionsScreen->SetWindowed(value != 0);
         }},
        {OptionShowVersion, "Options/Options/ShowVersion", "ShowVersion", OnOffChoices(),
         [](const Modal&) -> Chosen { return MainUserSave().hideVersion ? 0 : 1; },
         [](Modal& modal, int value) {
             // The save holds the opposite of what the row shows: On arrives as 1 and stores
             // false, Off arrives as 0 and stores true.
             MainUserSave().hideVersion = value == 0;
             NotifyOptionsScreen(modal);
         }},
        {OptionBackgroundAudio, "Options/Options/BackgroundAudio", "BackgroundAudio", OnOffChoices(),
         [](const Modal&) -> Chosen { return MainUserSave().backgroundAudio ? 1 : 0; },
         [](Modal& modal, int value) {
             MainUserSave().backgroundAudio = value != 0;
             NotifyOptionsScreen(modal);
         }},
        // It starts from the reason already chosen, so that choosing the first one again is not lost.
        {PlayerReportReason,
         "Network/ReportPlayerSelectReason",
         "ReportReason",
         {{"Network/ReportUserReasons/OffensiveMessage", 0},
          {"Network/ReportUserReasons/OffensiveUsername", 1},
          {"Network/ReportUserReasons/DisruptiveBehaviour", 2},
          {"Network/ReportUserReasons/Cheating", 3},
          {"Network/ReportUserReasons/Other", 4}},
         [](const Modal& modal) -> Chosen {
             return modal.reportForm ? modal.reportForm->ReportReasonChosen().value_or(0) : 0;
         },
         [](Modal& modal, int value) {
             if (modal.reportForm) modal.reportForm->ChooseReportReason(value);
         }},
        {OnlineSettingsCameraFollows,
         "Network/CameraFollows",
         "CameraFollows",
         {{"Network/CameraFollowsLocal", 1}, {"Network/CameraFollowsAll", 0}},
         [](const Modal&) -> Chosen { return ZoomCamera::LocalOnly() ? 1 : 0; },
         [](Modal&, int value) { ZoomCamera::SetLocalOnly(value == 1); }},
        {OnlineSettingsNameDisplay,
         "Network/Name Visibility",
         "NameVisibility",
         {{"Network/NamesAlwaysOn", 0}, {"Network/NamesAuto", 1}, {"Network/NamesAlwaysOff", 2}},
         [](const Modal&) -> Chosen { return static_cast<int>(GameTuning::Instance().onlinePlayerNames); },
         [](Modal& modal, int value) {
             // The clamp matters beyond this line: the options screen uses this enum as an index
             // into an array of three terms, so a value outside 0 to 2 would read past its end.
             GameTuning::Instance().onlinePlayerNames = static_cast<OnlinePlayerNames>(Clamp(value, 0, 2));
             NotifyOptionsScreen(modal);
         }},
        {OnlineSettingsEmotes,
         "Network/ChatAndEmotes",
         "ChatAndEmotes",
         {{"Network/ChatAndEmotesOn", 0}, {"Network/EmotesOnly", 1}, {"Network/ChatAndEmotesOff", 2}},
         [](const Modal&) -> Chosen { return static_cast<int>(GameTuning::Instance().onlineChatEmotes); },
         [](Modal& modal, int value) {
             // Clamped for the same reason as the name display: the option line indexes three
             // terms with it.
             GameTuning::Instance().onlineChatEmotes = static_cast<OnlineChatEmotes>(Clamp(value, 0, 2));
             NotifyOptionsScreen(modal);
         }},
        {LobbyOptionsTag,
         "Network/LobbyTag",
         "LobbyTag",
         {{"Network/Tag/Fun", 0},
          {"Network/Tag/Competitive", 1},
          {"Network/Tag/Beginner", 2},
          {"Network/Tag/CustomLevels", 3}},
         [](const Modal&) -> Chosen { return static_cast<int>(SessionStart::Instance().lobbyTag); },
         [](Modal& modal, int value) {
             if (modal.lobbyOptionsScreen)
                 modal.lobbyOptionsScreen->SetLobbyTag(static_cast<LobbyTags>(Clamp(value, 0, 3)));
         }},
        // It has no value of its own yet: nothing is styled as chosen, and nothing kept.
        {LobbyOptionsPrivacy,
         "Network/Privacy",
         "LobbyPrivacy",
         {{"Network/PrivacyPublic", 0}, {"Network/PrivacyFriends", 1}, {"Network/PrivacyInvite", 2}},
         [](const Modal&) -> Chosen { return std::nullopt; },
         [](Modal&, int) {}},
        {CrossPlatformToggle, "Options/CrossPlatformPlay", "CrossPlatformToggle", OnOffChoices(),
         [](const Modal&) -> Chosen { return GameTuning::Instance().crossPlatformToggle ? 1 : 0; },
         [](Modal& modal, int value) {
             // The tuning value is the one read back by this dialog and by the option line; the
             // copy in the save is what the notification then writes to storage.
             GameTuning::Instance().crossPlatformToggle = value != 0;
             MainUserSave().crossPlatformToggle = value != 0;
             NotifyOptionsScreen(modal);
         }},
        {TwitchVotingEnabled, "Options/Twitch/Enable Twitch Voting", "TwitchVoting", OnOffChoices(),
         [](const Modal&) -> Chosen { return GameTuning::Instance().enableTwitchVoting ? 1 : 0; },
         [](Modal& modal, int value) {
             if (modal.twitchScreen) modal.twitchScreen->SetTwitchVotingEnabled(value != 0);
         }},
        {TwitchChatDisplay, "Options/Twitch/Show Twitch Chat", "TwitchChatDisplay", OnOffChoices(),
         [](const Modal&) -> Chosen { return GameTuning::Instance().showTwitchChat ? 1 : 0; },
         [](Modal& modal, int value) {
             if (modal.twitchScreen) modal.twitchScreen->SetTwitchChatDisplay(value != 0);
         }},
        {OptionControl,
         "Pelmar/Control",
         "Control",
         {{"Pelmar/StaticJoystick", 1}, {"Pelmar/DynamicJoystick", 2}},
         [](const Modal&) -> Chosen {
             // The choices are 1 for static and 2 for dynamic, not 0 and 1. Without a touch panel
             // the row reads as dynamic, and the option line makes the same assumption, so the two
             // agree.
             return !TouchPanel::Instance() || TouchPanel::Instance()->isDynamicJoystick ? 2 : 1;
         },
         [](Modal& modal, int value) {
             TabletOptionsScreen::SetDynamicJoystick(value);
             NotifyOptionsScreen(modal);
         }},
    };
    return rows;
}

// A null result means that the setting belongs to another table or to one of the switches below,
// and callers go on to those.
const ChoiceSetting* FindChoiceSetting(TabletRule rule) {
    for (const ChoiceSetting& setting : ChoiceSettings()) {
        if (setting.rule == rule) return &setting;
    }
    return nullptr;
}

// Finds the place of a kick time in the list. A time that is not listed gives 0, the first entry:
// in a list of 0, 30 and 60, the value 60 gives 2 while 45 gives 0.
int KickTimeIndex(std::span<const int> values, int value) {
    const auto place = std::find(values.begin(), values.end(), value);
    return place == values.end() ? 0 : static_cast<int>(place - values.begin());
}

// Finds the drafted size among the screen's resolutions by width and height. The result is -1 if
// the size is not listed, as can happen with a freely sized window; StepRow then starts from the
// first entry.
int ResolutionIndex(const DataModel& model) {
    const auto resolutions = Screen::Resolutions();
    for (std::size_t index = 0; index < resolutions.size(); ++index) {
        if (resolutions[index].width == model.GetInt("ResX") && resolutions[index].height == model.GetInt("ResY")) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// Asks the tables in turn and takes the first title found. Null tells FillRow to leave the title
// alone, which suits a setting that sets its text in another way.
const char* TitleOf(TabletRule rule) {
    if (const RuleRow* row = RuleRow::Find(rule)) return row->titleTerm;
    if (const ChoiceSetting* setting = FindChoiceSetting(rule)) return setting->titleTerm;
    for (const auto& [row, term] : kRuleTitles) {
        if (row == rule) return term;
    }
    if (const ModifierRow* row = ModifierRow::Find(rule)) return row->titleTerm;
    return nullptr;
}

// Tells whether the value is stepped with the plus and minus keys. Among match rules only a pure
// number qualifies; a row with a mode and a number gets its own mode toggles in FillRow instead. A
// setting added to this switch also needs cases in StepRow and ValueText.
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

// A stepped value is a draft that needs confirming, so it gets the OK button, as do match rules
// with a number and the plain message. Rows made only of choices get none.
bool HasOkButton(TabletRule rule) {
    if (const RuleRow* row = RuleRow::Find(rule)) return row->kind != RuleRow::Kind::Choice;
    return HasPlusMinus(rule) || rule == TabletRule::SimpleMessage;
}

// A match rule's values in the dialog are kept under the names of its fields.

int ModeIn(const RuleRow& row, const DataModel& model) {
    // A pure number row has no mode, and FillRow puts none in the model for it, so its choice
    // field must not be read; mode 0 stands in.
    return row.kind == RuleRow::Kind::Number ? 0 : model.GetInt(row.choiceField);
}

// Which number applies depends on the mode now in the draft. Null means that this mode has no
// number, and callers must check for it.
const RuleNumber* NumberIn(const RuleRow& row, const DataModel& model) { return row.NumberIn(ModeIn(row, model)); }

// Packs the draft in the form that Put expects. A pure number goes first, so 5 becomes {5};
// otherwise the mode goes first, so mode 2 with amount 5 becomes {2, 5}. A mode without a number
// gets amount 0.
RuleValue DraftOf(const RuleRow& row, const DataModel& model) {
    const RuleNumber* number = NumberIn(row, model);
    const int amount = number ? model.GetInt(number->field) : 0;
    return row.kind == RuleRow::Kind::Number ? RuleValue{amount} : RuleValue{ModeIn(row, model), amount};
}

}  // namespace

// Sets the dialog up for one setting and copies its live value into the model as a draft. StepRow
// and ValueText then work on that draft, and AcceptRow carries it back, so all four must agree on
// the keys and on what the numbers under them mean.
void TabletModalOverlay::FillRow(TabletRule rule, DataModel& model) {
    using enum TabletRule;
    const RoomRules& rules = RoomRules::Instance();
    const Modifiers& mods = Modifiers::Instance();
    if (const char* title = TitleOf(rule)) titleText->SetTerm(title);
    okButtonContainer->SetActive(HasOkButton(rule));
    plusMinusContainer->SetActive(HasPlusMinus(rule));
    // Reads the current choice from the model, so the value must have been set under the key
    // before this is called.
    const auto choose = [&](std::string key, std::vector<Choice> choices) {
        choiceKey = key;
        const int current = model.GetInt(key);
        ShowChoices(std::move(choices), current);
    };

    if (const RuleRow* row = RuleRow::Find(rule)) {
        if (row->kind != RuleRow::Kind::Number) model.Set(row->choiceField, row->ChoiceField().number(rules));
        // The numbers of all modes are filled in, not just that of the current one, so that a
        // change of mode in the dialog finds its own number ready.
        for (const RuleNumber& number : row->numbers) {
            model.Set(number.field, RuleField::Named(number.field).number(rules));
        }
        if (row->kind == RuleRow::Kind::ModeAndNumber) ModeTogglesOf(rule)->SceneObject().SetActive(true);
        if (row->kind == RuleRow::Kind::Choice) {
            std::vector<Choice> choices;
            // The value of a choice is the position of its mode in the row, so reordering the
            // modes changes what a stored number means.
            for (int mode = 0; mode < std::ssize(row->modes); ++mode) choices.push_back({row->modes[mode].term, mode});
            choose(row->choiceField, std::move(choices));
        }
        return;
    }
    if (const ChoiceSetting* setting = FindChoiceSetting(rule)) {
        choiceKey = setting->key;
        const std::optional<int> current = setting->current(*this);
        // A setting without a current value leaves its key in the model untouched, and ShowChoices
        // is given no choice to style.
        if (current) model.Set(setting->key, *current);
        ShowChoices(setting->choices, current);
        return;
    }

    switch (rule) {
        case PointEnabled: {
            // Packs two flags into one number: 0 is off, 1 is on and 2 is on with the point
            // awarded at all times. Whether the type is enabled is tested first, so a disabled
            // type reads 0 whatever its second flag says. AcceptRow unpacks it.
            const int state = !rules.PointTypeEnabled(currentPointType)      ? 0
                              : rules.AlwaysAwardPointType(currentPointType) ? 2
                                                                             : 1;
            model.Set("PointEnabled", state);
            choiceKey = "PointEnabled";
            ShowChoices({{"RuleBook/On", 1, currentPointType != PointBlockType::Coin},
                         {"RuleBook/Off", 0},
                         {"RuleBook/AlwaysAward", 2, currentPointType != PointBlockType::SoloWin}},
                        std::nullopt);
            break;
        }
        case OptionResolution: {
            const auto resolution = Screen::CurrentResolution();
            // The draft is the size itself, not its place in the list, so a size that is not
            // listed can still be shown. StepRow looks the place up again when it needs it.
            model.Set("ResX", resolution.width);
            model.Set("ResY", resolution.height);
            break;
        }
        case OptionQuality: model.Set("Quality", Screen::TextureQualityLimit()); break;
        case OnlineSettingsAFKKickTime:
            // The model holds the place in afkKickerTimes, not the seconds; ValueText and
            // AcceptRow turn it back into seconds.
            model.Set("AFKKicker", KickTimeIndex(afkKickerTimes, TabletOptionsScreen::CurrentAFKKickTime()));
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
            // Doomsday rows are stepped with plus and minus, so the value in the model is all they
            // need and no choice keys are built.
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

// Moves the draft one step and returns whether there was something to step. The live setting stays
// as it is until AcceptRow runs.
bool TabletModalOverlay::StepRow(TabletRule rule, DataModel& model, int direction) const {
    using enum TabletRule;
    const GameTuning& tuning = GameTuning::Instance();
    if (const RuleRow* row = RuleRow::Find(rule)) {
        const RuleNumber* number = NumberIn(*row, model);
        if (!number) return false;
        const RuleField& field = RuleField::Named(number->field);
        // The step is worked out from the current amount as well as the direction, so its size may
        // differ along the range. The limits are read from the tuning at the moment of the step.
        model.IncrementIntClamped(number->field, number->step(model.GetInt(number->field), direction),
                                  field.low.Of(tuning), field.high.Of(tuning));
        return true;
    }
    switch (rule) {
        case OptionResolution: {
            const auto resolutions = Screen::Resolutions();
            // An empty list has nothing to step to, and WrapStep would divide by zero.
            if (resolutions.empty()) return false;
            const int now = ResolutionIndex(model);
            // With five resolutions, a step up from place 4 gives 0 and a step down from place 0
            // gives 4.
            const int next = now < 0 ? 0 : WrapStep(now + direction, static_cast<int>(resolutions.size()));
            model.Set("ResX", resolutions[next].width);
            model.Set("ResY", resolutions[next].height);
            return true;
        }
        // The direction is subtracted because a lower limit means better quality. Plus takes
        // medium, 1, to high, 0; from high it wraps through -1 to 2, which is low.
        case OptionQuality: model.Set("Quality", WrapStep(model.GetInt("Quality") - direction, 3)); return true;
        case OnlineSettingsAFKKickTime:
            model.Set("AFKKicker", WrapStep(model.GetInt("AFKKicker") + direction, std::ssize(afkKickerTimes)));
            return true;
        case ModifierDoomsdayMeteors:
        case ModifierDoomsdayLava: {
            // Both doomsday settings must have a modifier row, since the lookup is dereferenced
            // directly here and in ValueText.
            const ModifierRow& row = *ModifierRow::Find(rule);
            model.Set(row.key, WrapStep(model.GetInt(row.key) + direction, row.modeCount));
            return true;
        }
        default: return false;
    }
}

// Words the draft in the model rather than the live setting, so the text follows the steps before
// they are accepted. It is empty for settings shown as choices and for a mode without a number.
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
            // Wrapping brings the stored place inside the list before it is used as an index. A
            // time below 1 is shown as no limit.
            const int seconds = afkKickerTimes[WrapStep(model.GetInt("AFKKicker"), std::ssize(afkKickerTimes))];
            return seconds < 1 ? Translate("RuleBook/NoLimit") : SecondsLabel(seconds);
        }
        case ModifierDoomsdayMeteors:
        case ModifierDoomsdayLava: {
            const int index = model.GetInt(ModifierRow::Find(rule)->key);
            const auto& times = Modifiers::Instance().doomsdayModifierTimes;
            // Place 0 means off, so its entry in the times is not read. Other places index the
            // list directly, without being shifted down by one.
            if (index == 0) return Translate("RuleBook/Off");
            return SecondsLabel(times.at(Modifiers::ClampMode(index, times.size()))) + " " +
                   Translate("RuleBook/Delay");
        }
        default: return "";
    }
}

// Carries the draft into the live setting. Match rules and modifiers are also broadcast and mark
// the rules screen, while display and idle time settings go through the options screen's functions
// and return early.
void TabletModalOverlay::AcceptRow(TabletRule rule, const DataModel& model) {
    using enum TabletRule;
    RoomRules& rules = RoomRules::Instance();
    if (const RuleRow* row = RuleRow::Find(rule)) {
        row->Put(rules, DraftOf(*row, model));
        // The values are read back after the write, so that the broadcast carries what the rules
        // now hold rather than what was drafted.
        const RuleValue kept = row->Get(rules);
        BroadcastRuleChange(rule, kept.value, kept.value2, false);
        if (rulesScreen) rulesScreen->MarkRulesDirty(false);
        return;
    }
    if (const ChoiceSetting* setting = FindChoiceSetting(rule)) return setting->keep(*this, model.GetInt(setting->key));
    Modifiers& mods = Modifiers::Instance();
    // Holds the first value, second value and flag for BroadcastRuleChange. The cases that reach
    // the end of the switch fill it in; the others return first.
    std::optional<std::tuple<int, int, bool>> sent;
    switch (rule) {
        case PointEnabled: {
            const int state = model.GetInt("PointEnabled");
            // Unpacks the state: 0 clears both flags, 1 sets only the first, and 2 sets both. The
            // broadcast carries the point type first and the packed state second.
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
        case OnlineSettingsAFKKickTime:
            // Only the owner or host of a lobby, or a player outside one, may set the time; for
            // others the draft is dropped.
            if (!TabletOptionsScreen::MayChooseAFKKickTime()) return;
            TabletOptionsScreen::SetAFKKickTime(
                afkKickerTimes[WrapStep(model.GetInt("AFKKicker"), std::ssize(afkKickerTimes))], true);
            // This comes after the time is set because it writes the save, where the new time has
            // just been put.
            if (optionsScreen) optionsScreen->OnOptionChanged();
            return;
        default: {
            const ModifierRow* row = ModifierRow::Find(rule);
            if (!row) return;
            row->Set(mods, model.GetInt(row->key));
            // A flag travels in the third part and a mode in the first. Both are read back after
            // Set, so the broadcast matches what is now stored.
            sent = row->kind == ModifierRow::Kind::Flag ? std::tuple{0, 0, row->Stored(mods)}
                                                        : std::tuple{row->Get(mods), 0, false};
            // The game speed takes effect through the engine's time scale, so it is applied here
            // once the new mode is stored.
            if (rule == ModifierGameSpeed) Time::SetScale(mods.GameSpeed());
        }
    }
    if (!sent) return;
    BroadcastRuleChange(rule, std::get<0>(*sent), std::get<1>(*sent), std::get<2>(*sent));
    if (rulesScreen) rulesScreen->MarkRulesDirty(false);
    // These two modifiers need a further call once their new mode has been stored and broadcast.
    if (rule == ModifierRateOfFire || rule == ModifierCharacterSize) mods.OnModifiersDynamicChange();
}

}  // namespace tarnwick
