/*
 * Checks the free play fullness meter, from the events for placed and destroyed pieces to the text
 * and colour it shows, and the rule that picks the next game mode. The meter keeps its own tally
 * of piece costs and compares it with the limit in the game tuning. That tuning is shared, so a
 * test sets the limit first and then sends an event that makes the meter read it.
 */
#include "engine/ui/text.h"
#include "game/blocks/placeable.h"
#include "game/core/events/match_events.h"
#include "game/core/events/piece_events.h"
#include "game/frame/game_tuning.h"
#include "game/match/freeplay_full_message.h"
#include "game/match/freeplay_mode_switch_button.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

class FullnessMeterTest : public GameTest {
protected:
    FullnessMeterTest() {
        GameObject& root = GameObject::Create("Meter");
        GameObject& holder = root.AddChild("Texts");
        root.SetActive(false);  // wired up before it wakes, as its template does
        // The meter sits on the root and not on the text holder, because it switches the holder
        // off outside the placing phase and must still hear events then.
        meter = root.AddComponent<FreeplayFullMessage>();
        meter->textHolder = holder;
        meter->messageText = holder.AddChild("Message").AddComponent<Text>();
        meter->percentText = holder.AddChild("Percent").AddComponent<Text>();
        meter->percentShadow = holder.AddChild("Shadow").AddComponent<Text>();
        meter->percentShadow->color = kShadow;
        root.SetActive(true);
    }

    Placeable& Piece(int cost) {
        GameObject& object = GameObject::Create("Piece");
        // The piece stays asleep, so it takes no part in the level by itself; the meter sees it
        // only through the events a test sends.
        object.SetActive(false);
        auto& piece = object.AddComponent<Placeable>();
        piece.placementCost = cost;
        return piece;
    }

    void Place(Placeable& piece) { GameEventManager::SendEvent(PiecePlacedEvent(1, piece)); }

    static constexpr Color kShadow{0.2f, 0.1f, 0.3f, 1};
    Ref<FreeplayFullMessage> meter;
};

TEST_F(FullnessMeterTest, ReadsTheShareOfTheLimitAndTurnsToTheAlertColourWhenFull) {
    GameTuning& tuning = GameTuning::Instance();
    const Color alert = tuning.systemAlertColor;
    EXPECT_EQ(meter->percentText->text, "0%");
    EXPECT_FALSE(meter->textHolder->ActiveSelf());
    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLACE));
    EXPECT_TRUE(meter->textHolder->ActiveSelf());

    tuning.levelFullnessScoreLimit = 1000;
    Placeable& big = Piece(998);
    Place(big);
    // 998 of 1000 is 99.8 %, which is cut down and not rounded up: 100% is kept for a level that
    // has reached its limit.
    EXPECT_EQ(meter->percentText->text, "99%");  // 99.8 % is not yet full
    EXPECT_EQ(meter->percentText->color, colors::kWhite);

    Placeable& small = Piece(2);
    // 998 + 2 reaches the limit exactly, and that already counts as full.
    Place(small);
    EXPECT_EQ(meter->percentShadow->text, "100%");
    EXPECT_EQ(meter->percentText->color, alert);
    EXPECT_EQ(meter->messageText->color, alert);
    // The shadow takes the new text but keeps its own colour, or it would vanish against the alert
    // colour of the text.
    EXPECT_EQ(meter->percentShadow->color, kShadow);

    // Taking a piece away lowers it at once; a piece still in a cursor's hands was never counted.
    GameEventManager::SendEvent(DestroyPieceEvent(small, 1));
    EXPECT_EQ(meter->percentText->text, "99%");
    // Marks the piece as held, so the event must change nothing. Were it subtracted, the tally
    // would fall from 998 to 0 and the text to 0%.
    big.pickedUp = true;
    GameEventManager::SendEvent(DestroyPieceEvent(big, 1));
    EXPECT_EQ(meter->percentText->text, "99%");

    // Without a limit the level counts as full.
    tuning.levelFullnessScoreLimit = 0;
    // A piece that costs nothing leaves the tally alone; it is placed to make the meter work out
    // its text again with the new limit.
    Place(Piece(0));
    EXPECT_EQ(meter->percentText->text, "100%");
    EXPECT_EQ(meter->percentText->color, alert);

    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLAY));
    EXPECT_FALSE(meter->textHolder->ActiveSelf());
}

TEST_F(FullnessMeterTest, AnythingInTheLevelReadsAsSomethingAndOnlyTheLimitAsFull) {
    // One log of a limit of 500 is 0.2 %, which the tablet counts as 1/500: the meter must not say 0% beside it.
    const struct {
        // Shares are cut down to whole percents, with two bounds: anything above zero gives at
        // least 1, so 1/500 and 4/500 both read 1, and nothing exceeds 100, so 501/500 reads 100.
        // A limit of zero or less gives 100 whatever the level holds.
        int fullness, limit, percent;
    } cases[] = {{0, 500, 0},    {1, 500, 1},     {4, 500, 1},     {5, 500, 1}, {10, 500, 2},
                 {499, 500, 99}, {500, 500, 100}, {501, 500, 100}, {0, 0, 100}, {3, -1, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(FreeplayFullMessage::Percent(c.fullness, c.limit), c.percent) << c.fullness << "/" << c.limit;
    }
    GameTuning::Instance().levelFullnessScoreLimit = 500;
    Place(Piece(1));
    EXPECT_EQ(meter->percentText->text, "1%");
}

TEST(FreeplayModeSwitch, AlonePlayersChooseChallengeOrFreePlayAndCompanyPartyOrCreative) {
    using enum GameMode;
    // Alone, challenge leads to free play and the other modes lead to challenge. For any other
    // number, party leads to creative and the rest to party. Zero players falls under that second
    // rule, as the last row shows.
    const struct {
        GameMode from;
        int players;
        GameMode to;
    } cases[]{
        {FREEPLAY, 1, CHALLENGE}, {CHALLENGE, 1, FREEPLAY}, {PARTY, 1, CHALLENGE},
        {CREATIVE, 1, CHALLENGE}, {FREEPLAY, 2, PARTY},     {PARTY, 2, CREATIVE},
        {CREATIVE, 4, PARTY},     {CHALLENGE, 3, PARTY},    {FREEPLAY, 0, PARTY},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(FreeplayModeSwitchButton::NextModeFor(each.from, each.players), each.to)
            << EnumName(each.from) << " with " << each.players;
    }
}

}  // namespace
}  // namespace tarnwick
