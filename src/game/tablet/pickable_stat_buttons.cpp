/*
 * Fills the book's statistics pages from the main user's save and runs the two-step reset of it.
 * The figure buttons keep no copies: their Update looks values up by name through StatFigures and
 * writes them into the texts, so a change in the save shows in the next visible frame. Lines for
 * one animal or level use the enum's value as the index into the save's arrays and hide while that
 * entry is locked. The parts of the reset question work together through two static flags, set by
 * a press in OnAccept and read in Update by the parts that they show.
 */
#include "game/tablet/pickable_stat_buttons.h"

#include "engine/physics/collider.h"
#include "engine/text/localization.h"
#include "engine/text/numbers.h"
#include "engine/ui/text.h"
#include "game/character/character.h"
#include "game/core/game_state.h"
#include "game/save/save_file_data.h"
#include "game/save/stat.h"
#include "game/save/stat_figures.h"
#include "game/save/stat_tracker.h"
#include "game/tablet/tablet_stats_screen.h"

namespace tarnwick {
namespace {

const SaveFileData& StatSave() { return StatTracker::Instance().GetSaveFileDataForMainUser(); }

int StatCountOf(const char* name) { return StatFigures::CountOf(StatSave(), name); }
float StatFloatOf(const char* name) { return StatFigures::AmountOf(StatSave(), name); }
int StatSum(const char* name) { return StatFigures::SumOf(StatSave(), name); }
template <class Array>
auto StatEntry(const char* name, int index) {
    return StatFigures::EntryOf<Array>(StatSave(), name, index);
}

void WriteStat(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void ShowStatTexts(bool show, std::initializer_list<Ref<Text>> texts) {
    for (const Ref<Text>& text : texts) {
        if (text) text->SetEnabled(show);
    }
}

}  // namespace

std::string StatShare(int part, int whole) {
    if (whole < 1) return "0%";
    // 100.0 makes the calculation floating point: 3 of 8 games give 37.5%, where whole numbers
    // would cut it to 37.
    return FixedToText(100.0 * part / whole, 1) + "%";
}

// Animals and play

void PickableCharacterStatButton::ShowLine(bool show) {
    Show(show);
    ShowStatTexts(show, {winsText, goalsText, deathsText});
    // The line goes altogether, so that the lines under it close up; its sheet shows it again when it opens.
    SceneObject().SetActive(show);
}

void PickableCharacterStatButton::Update() {
    PickableButton::Update();
    if (!visible || !initialized) return;
    using enum CharacterStatButtonJobs;
    std::string shown;
    switch (job) {
        case AnimalStat: {
            const int animal = static_cast<int>(animalName);
            ShowLine(StatEntry<StatBoolArray>("CharactersUnlocked", animal));
            WriteStat(winsText, std::to_string(StatEntry<StatCountArray>("CharacterWins", animal)));
            WriteStat(goalsText, std::to_string(StatEntry<StatCountArray>("CharacterSuccess", animal)));
            WriteStat(deathsText, std::to_string(StatEntry<StatCountArray>("CharacterDeaths", animal)));
            // An animal's line has its own three texts, so it must not reach the write to
            // buttonText below, where shown would still be empty.
            return;
        }
        case Jumps: shown = std::to_string(StatCountOf("Jumps") + StatCountOf("WallJumps")); break;
        case DistanceRun: shown = FixedToText(StatFloatOf("DistanceRun"), 1); break;
        // Wins and successes are summed over the animals' entries, while deaths are read from a
        // count of their own.
        case TotalWins: shown = std::to_string(StatSum("CharacterWins")); break;
        case TotalSuccess: shown = std::to_string(StatSum("CharacterSuccess")); break;
        case TotalDeaths: shown = std::to_string(StatCountOf("TotalDeaths")); break;
        case PostMortemWins: shown = std::to_string(StatCountOf("PostmortemVictories")); break;
        case SoloPoints: shown = std::to_string(StatCountOf("SoloPointsEarned")); break;
        case Comebackpoints: shown = std::to_string(StatCountOf("ComebackPointsEarned")); break;
    }
    WriteStat(buttonText, shown);
}

// Items

namespace {

// A button picks its row by index, so a row added anywhere but at the end changes what buttons
// with later indices show. A null term marks a label that is not translated.
constexpr PickableItemStatButton::Line kItemStatLines[] = {
    {"PiecesPlaced", "Stats/PiecesPlaced"},
    {"PiecesDestroyed", "Stats/Pieces Destroyed"},
    {"TrapsPlaced", "Stats/Traps Placed"},
    {"BombsPlaced", "Stats/BombsExploded"},
    {"PiecesGlued", "Stats/PiecesGlued"},
    {"LargeContraptionsMade", "Stats/LargeContraptions"},
    {"TimesTeleported", "Stats/Teleports"},
    {"SpringBounces", "Stats/Spring Bounces"},
    {"DeathsBySpikeBall", "Stats/SpikeBall"},
    {"DeathsByBarbedWire", "Stats/Barbwire"},
    {"DeathsByArrow", "Stats/Arrow"},
    {"DeathsByTennisBall", "Stats/Flaming Tennisball"},
    {"DeathsBySpinningSaw", "Stats/Spinning Saw"},
    {"DeathsByLinearSaw", "Stats/Linear Saw"},
    {"DeathsByPropeller", "Stats/Fan Propeller"},
    {"DeathsByFlippingBlock", "Stats/Flipping block"},
    {"DeathsByBlackHole", "Stats/Black Hole"},
    {"DeathsByHockeyPuck", "Stats/HockeyPuck"},
    {"DeathsByPunchingPlant", "Stats/Punching Plant"},
    {"CoinsCollected", "Stats/CoinsCollect"},
    {"TrapPointsEarned", "Stats/Trap points"},
    {"DeathsByPressureTriggerSpikes", nullptr},
    {"DeathsByWreckingBall", nullptr},
};

}  // namespace

std::span<const PickableItemStatButton::Line> PickableItemStatButton::Lines() { return kItemStatLines; }

const PickableItemStatButton::Line& PickableItemStatButton::Shown() const {
    // An index outside the table falls to the nearest row: -3 gives row 0 and 40 gives row 22, the
    // last of 23. The max comes before the cast, since a negative int cast to size_t would become
    // huge and pick the last row.
    return kItemStatLines[std::min(static_cast<std::size_t>(std::max(line, 0)), std::size(kItemStatLines) - 1)];
}

std::string PickableItemStatButton::SetName() {
    const char* term = Shown().term;
    if (labelText && term) labelText->text = Translate(term);
    // Without a term the label's present text is returned, without a label an empty string.
    return labelText ? labelText->text : std::string();
}

void PickableItemStatButton::Enable(bool on) {
    PickableButton::Enable(on);
    SetName();
    if (labelText) labelText->SetEnabled(on);
}

void PickableItemStatButton::Update() {
    PickableButton::Update();
    if (!visible || !initialized) return;
    WriteStat(buttonText, std::to_string(StatCountOf(Shown().stat)));
    // The label follows a change of language.
    SetName();
}

// Levels and games

void PickableLevelStatButton::ShowLine(bool show) {
    Show(show);
    ShowStatTexts(show, {gamesPlayText, timePlayedText, numRoundPlayedText});
    SceneObject().SetActive(show);
}

void PickableLevelStatButton::Update() {
    PickableButton::Update();
    if (!visible || !initialized) return;
    using enum LevelStatButtonJobs;
    // Whole hours, as the tablet shows them: a day's play is not "00:05".
    const auto time = [](float seconds) { return TabletStatsScreen::SecondsToHoursAndMinutes(seconds); };
    switch (job) {
        case LevelStat: {
            const int level = static_cast<int>(levelName);
            ShowLine(StatEntry<StatBoolArray>("LevelsUnlocked", level));
            WriteStat(gamesPlayText, std::to_string(StatEntry<StatCountArray>("LevelsPlayed", level)));
            WriteStat(timePlayedText, time(StatEntry<StatFloatArray>("TotalLevelTime", level)));
            WriteStat(numRoundPlayedText, std::to_string(StatEntry<StatCountArray>("TotalLevelRounds", level)));
            break;
        }
        case TotalStat:
            // Totals come from statistics of their own, not from summing the level arrays.
            WriteStat(gamesPlayText, std::to_string(StatCountOf("GamesPlayed")));
            WriteStat(timePlayedText, time(StatFloatOf("TotalMatchTime")));
            WriteStat(numRoundPlayedText, std::to_string(StatCountOf("TotalRounds")));
            break;
        case PartyPercentage:
            WriteStat(buttonText, StatShare(StatCountOf("PartyModeGamesPlayed"), StatCountOf("GamesPlayed")));
            break;
        case CreativePercentage:
            WriteStat(buttonText, StatShare(StatCountOf("CreativeModeGamesPlayed"), StatCountOf("GamesPlayed")));
            break;
    }
}

// Starting again

void PickableStatButton::OnAccept(Ref<PickCursor> cursor) {
    PickableButton::OnAccept(cursor);
    // Both flags fall first, so a press for which the switch does not raise them again, such as a
    // No, closes both questions.
    showClearGameMessage = showClearGameMessageConfirm = false;
    using enum StatButtonJobs;
    switch (job) {
        case ResetAllStats: showClearGameMessage = true; break;
        // Both flags are up, so the first question stays in view beside the second.
        case ResetAllStatsConfirmMessageYes: showClearGameMessage = showClearGameMessageConfirm = true; break;
        case ResetAllStatsConfirmMessageConfirmAgainYes:
            // The clearing must come before the save, which would otherwise keep the old
            // statistics.
            StatTracker::Instance().ClearStatsAndUnlocks(StatTracker::kMainUser);
            StatTracker::Instance().SaveGameForAllUsers();
            break;
        default: break;
    }
}

void PickableStatButton::Enable(bool on) {
    PickableButton::Enable(on);
    // Turning any part on or off drops the question for all parts, so it does not stay half
    // answered.
    showClearGameMessage = showClearGameMessageConfirm = false;
}

void PickableStatButton::Update() {
    PickableButton::Update();
    if (!visible || !initialized) return;
    const int index = static_cast<int>(job);
    // These tests rest on the order of StatButtonJobs: 1 to 4 are the first question's parts, 5 to
    // 8 the second's. Job 0, the button that asks, is left as it is. A new job placed among them
    // would move the bounds.
    if (index >= 1 && index <= 4) Show(showClearGameMessage);
    if (index >= 5) Show(showClearGameMessageConfirm);
}

}  // namespace tarnwick
