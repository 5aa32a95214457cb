/*
 * Declares texts that each show one value of the main save: a base that finds its text, reloads it
 * and routes pointer input, and a subclass for each group of values. Public selectors choose the
 * value, and GetValue turns the choice into a string. The base fills the text at Start and does
 * not poll afterwards, so whoever alters the save or a selector must call Reload.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"
#include "game/core/animals.h"
#include "game/core/level_name.h"

namespace tarnwick {

class Text;

/// A text that shows one value of the main save, read afresh whenever it is reloaded. Some change the value when
/// clicked: the primary button counts up or switches, the secondary one counts down.
class StatReader : public Component, public PointerHandler {
public:
    static constexpr int kPrimary = 0;
    // Update hands this number straight to Input::GetMouseButtonDown, so it must stay the one that
    // call uses for the secondary button.
    static constexpr int kSecondary = 1;

    /// The text on the same object.
    Ref<Text> textField;

    void Reload();
    // Shown by a subclass that does not override it.
    virtual std::string GetValue() const { return "N/A"; }
    // By default a click changes nothing, which leaves a reader display-only.
    virtual void OnClick(int /*button*/) {}

    void OnPointerEnter() override { hovered = true; }
    void OnPointerExit() override { hovered = false; }
    // The pointer is not asked for its button: whatever arrives this way counts as primary.
    void OnPointerClick(const Pointer& /*pointer*/) override { OnClick(kPrimary); }

protected:
    /// Shows the value at once.
    void Start() override;
    // Separate from Start, for a subclass that replaces Start and puts off the first reload.
    void FindText();
    /// The secondary button comes from the mouse alone, over the text.
    void Update() override;

private:
    // True between enter and exit, so that Update ignores secondary presses made elsewhere on the
    // screen.
    bool hovered = false;
};

class StatReaderGamesPlayed : public StatReader {
public:
    // The enumerator's number is the index into StatFigures::kGamesPlayed: PartyModeGamesPlayed is
    // 2 and reads the third name. Both lists must change together, or a text shows another
    // statistic.
    enum class StatToReadKind {
        GamesPlayed,
        OnlineGamesPlayed,
        PartyModeGamesPlayed,
        CreativeModeGamesPlayed,
        SandboxModeGamesPlayed,
        GamesSinceLastLevelUnlocked,
        GamesSinceLastCharacterLevelUnlocked,
    };
    StatToReadKind statToRead = StatToReadKind::GamesPlayed;

    std::string GetValue() const override;
    void OnClick(int button) override;
};

class StatReaderDeaths : public StatReader {
public:
    // Follows StatFigures::kDeaths position by position. An enumerator past the end of that list
    // would show "0".
    enum class StatToReadKind {
        TotalDeaths,
        DeathsByTrap,
        DeathsBySuicide,
        DeathsByFalling,
        DeathsByHazard,
        DeathsBySpikeBall,
        DeathsByBarbedWire,
        DeathsByArrow,
        DeathsByTennisBall,
        DeathsBySpinningSaw,
        DeathsByLinearSaw,
        DeathsByPropeller,
        DeathsByFlippingBlock,
        DeathsByBlackHole,
        DeathsByHockeyPuck,
        DeathsByPunchingPlant,
        DeathsByPressureTriggerSpikes,
        DeathsByWreckingBall,
    };
    StatToReadKind statToRead = StatToReadKind::TotalDeaths;

    std::string GetValue() const override;
};

class StatReaderPiecesPlaced : public StatReader {
public:
    // Follows StatFigures::kPieces by position. BombsPlaced has no destroyed partner, so the
    // placed and destroyed kinds do not keep to even and odd numbers.
    enum class StatToReadKind {
        PiecesPlaced,
        PiecesDestroyed,
        TrapsPlaced,
        TrapsDestroyed,
        PlatformsPlaced,
        PlatformsDestroyed,
        MovingPlatformsPlaced,
        MovingPlatformsDestroyed,
        AttachmentsPlaced,
        AttachmentsDestroyed,
        BombsPlaced,
        SpecialPlaced,
        SpecialDestroyed,
        ItemsPlaced,
        ItemsDestroyed,
        PiecesGlued,
        LargeContraptionsMade,
    };
    StatToReadKind statToRead = StatToReadKind::PiecesPlaced;

    std::string GetValue() const override;
};

class StatReaderPlayerActions : public StatReader {
public:
    // The counts must stay ahead of the distances, since GetValue takes the number of counts off
    // to index the distances.
    enum class StatToTrackKind { Jumps, WallJumps, TimesTeleported, SpringBounces, DistanceRun, DistanceSlid };
    StatToTrackKind statToTrack = StatToTrackKind::Jumps;

    std::string GetValue() const override;
};

class StatReaderPoints : public StatReader {
public:
    // Follows StatFigures::kPoints by position.
    enum class StatToTrackKind {
        CoinsCollected,
        CoinsLost,
        CoinsStolen,
        ComebackPointsEarned,
        SoloPointsEarned,
        TrapPointsEarned,
        PostmortemVictories,
    };
    StatToTrackKind statToTrack = StatToTrackKind::CoinsCollected;

    std::string GetValue() const override;
};

class StatReaderLevels : public StatReader {
public:
    enum class StatToTrackKind { Games, Rounds, Time, Unlocked };
    StatToTrackKind statToTrack = StatToTrackKind::Games;
    // Its number is the index into the per-level arrays; a level that an array lacks reads as zero
    // or "N".
    LevelName level = LevelName::FARM;

    std::string GetValue() const override;
    void OnClick(int button) override;
};

class StatReaderCharacter : public StatReader {
public:
    // Outfits shows two numbers, owned and total, as in 2/5; the other kinds show one value.
    enum class StatToTrackKind { Wins, Goals, Deaths, Unlocked, Outfits };
    StatToTrackKind statToTrack = StatToTrackKind::Wins;
    Animals animal = Animals::RACCOON;

    /// The set bits of a positive mask.
    static int CountOnes(int value);
    std::string GetValue() const override;
    // Acts on the primary button alone, and just for Unlocked and Outfits.
    void OnClick(int button) override;
};

class StatReaderCheater : public StatReader {
public:
    std::string GetValue() const override;
    void OnClick(int button) override;
};

}  // namespace tarnwick
