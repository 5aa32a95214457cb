#pragma once

#include <span>

#include "engine/core/resets.h"
#include "game/core/animals.h"
#include "game/core/level_name.h"
#include "game/cursors/pickable_button.h"

namespace tarnwick {

// The figures of the book's statistics sheets. Each rewrites its texts from the main save in every frame in which it
// shows, and takes no press but the reset's.

/// A line of an animal, hidden while the animal is locked, or one of the totals of play.
class PickableCharacterStatButton : public PickableButton {
public:
    enum class CharacterStatButtonJobs {
        AnimalStat,
        Jumps,
        DistanceRun,
        TotalWins,
        TotalSuccess,
        TotalDeaths,
        PostMortemWins,
        SoloPoints,
        Comebackpoints,
    };

    CharacterStatButtonJobs job = CharacterStatButtonJobs::AnimalStat;
    Animals animalName = Animals::RACCOON;
    Ref<Text> winsText;
    Ref<Text> goalsText;
    Ref<Text> deathsText;

protected:
    void Update() override;

private:
    void ShowLine(bool show);
};

/// A count of pieces, or of deaths by one kind of piece, with its label.
class PickableItemStatButton : public PickableButton {
public:
    /// A line of the items' sheet: the statistic that it shows, and the term of its label; a line without one keeps
    /// the label that it was built with.
    struct Line {
        const char* stat;
        const char* term;
    };
    /// The sheet's lines, in order.
    static std::span<const Line> Lines();

    int line = 0;  // of Lines()
    Ref<Text> labelText;

    /// The label's text, in the current language; two kinds keep the label they were built with.
    std::string SetName();
    void Enable(bool on = true) override;

protected:
    void Update() override;

private:
    const Line& Shown() const;
};

/// A line of a level, hidden while the level is locked, the totals of all games, or the share of a mode.
class PickableLevelStatButton : public PickableButton {
public:
    enum class LevelStatButtonJobs { LevelStat, TotalStat, PartyPercentage, CreativePercentage };

    LevelStatButtonJobs job = LevelStatButtonJobs::LevelStat;
    LevelName levelName = LevelName::FARM;
    Ref<Text> gamesPlayText;
    Ref<Text> timePlayedText;
    Ref<Text> numRoundPlayedText;

protected:
    void Update() override;

private:
    void ShowLine(bool show);
};

/// A part of the question that starts every statistic and unlock again from nothing: asked, then asked again.
class PickableStatButton : public PickableButton {
public:
    enum class StatButtonJobs {
        ResetAllStats,
        ResetAllStatsConfirmMessage,
        ResetAllStatsConfirmMessageYes,
        ResetAllStatsConfirmMessageNo,
        ResetAllStatsConfirmMessageSlash,
        ResetAllStatsConfirmMessageConfirmAgain,
        ResetAllStatsConfirmMessageConfirmAgainYes,
        ResetAllStatsConfirmMessageConfirmAgainNo,
        ResetAllStatsConfirmMessageConfirmAgainSlash,
    };

    StatButtonJobs job = StatButtonJobs::ResetAllStats;
    static inline bool showClearGameMessage = false;
    static inline bool showClearGameMessageConfirm = false;
    static inline const bool forgetsClearMessages =
        Resets::Add(Resets::Engine, [] { showClearGameMessage = showClearGameMessageConfirm = false; });

    void OnAccept(Ref<PickCursor> cursor) override;
    void Enable(bool on = true) override;

protected:
    void Update() override;
};

/// One decimal and the percent sign; "0%" without a whole.
std::string StatShare(int part, int whole);

}  // namespace tarnwick
