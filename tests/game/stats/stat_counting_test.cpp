/*
 * Sends game events and checks which numbers change in the save of the main user. Two players sit
 * at one device: the owner of the save and a guest. Events go either through GameEventManager, as
 * in play, or straight to the counter. TakeCounts returns what has gathered and resets it, so each
 * check starts from zero, and values it does not return have to be read before it is called.
 */
#include "game/blocks/placeable.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/core/events/piece_events.h"
#include "game/core/events/progress_events.h"
#include "game/core/game_state.h"
#include "game/input/controller_monitor.h"
#include "game/input/pad_controller.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/player_manager.h"
#include "game/rules/room_rules.h"
#include "game/save/save_layout.h"
#include "game/save/save_system_protector.h"
#include "game/save/stat_tracker.h"
#include "game/stats/stat_counter.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

using Counts = std::map<std::string, int>;

class StatCounting : public HostedTest {
public:
    /// Seats the owner of the save, with network number 3, and a guest on another pad, with 4.
    StatCounting() {
        HostLocally(2);
        tracker.CreateSaveFileDataForMainUser();
        const auto players = PlayerManager::Instance().Players();
        // The controller of the first player decides whose save is the main one. The guest then
        // gets a pad of their own, so the two are not taken for the same person.
        ControllerMonitor::Instance().SetMainMenuController(players.at(0)->controller);
        players.at(1)->SetUseController(Spawn<PadController>());
        for (const Ref<Player>& player : players) {
            // Player numbers start at 1 and lobby members at 0, hence the subtraction. Network
            // numbers become 3 and 4, apart from the local 1 and 2, so code that mixes up the two
            // kinds fails.
            player->assocLobbyPlayer = lobby->MemberAt(player->number - 1).As<LobbyPlayer>();
            player->assocLobbyPlayer->networkNumber = player->number + 2;
            counter.OnLocalPlayerAdded(player->number);
        }
    }

    SaveFileData& Main() { return tracker.GetSaveFileDataForMainUser(); }

    /// Every count that is not zero; all are then reset.
    Counts TakeCounts() {
        Counts counts;
        for (const auto& group : SaveLayout::StatGroups()) {
            for (const auto& field : group.fields) {
                // Takes in plain counts alone. The cast gives null for other kinds, such as the
                // arrays kept per level, and those are passed over here.
                const auto* stat = dynamic_cast<StatCount*>(Main().GetStat(field.stat));
                if (stat && stat->count != 0) counts[field.stat] = stat->count;
            }
        }
        // Resets every stat, including the arrays that the returned counts leave out.
        Main().ResetStats();
        return counts;
    }

    // Declared below the constructor but initialised before its body runs, which already uses both
    // references.
    StatTracker& tracker = StatTracker::Instance();
    /// The game's wiring gives every tracker one.
    StatCounter& counter = dynamic_cast<StatCounter&>(*tracker.Follower());
};

TEST_F(StatCounting, OnlyACompletedGameCountsWithTheTimeSpentInItsLevel) {
    // Time spent before the level is entered. It must not turn up in the level's total, which is
    // expected near 2 seconds and not 5.
    RunSeconds(3);
    EnterLevel();
    RunSeconds(2);
    // The fourth argument says that the game was not completed. Nothing is counted, yet the
    // protector is switched on.
    GameEventManager::SendEvent(GameEndEvent(GameMode::PARTY, LevelName::WATERFALL, true, false, 5));
    EXPECT_EQ(TakeCounts(), Counts{});
    EXPECT_TRUE(SaveSystemProtector::Protected());

    GameEventManager::SendEvent(GameEndEvent(GameMode::PARTY, LevelName::WATERFALL, true, true, 5));
    // The two arrays are read before TakeCounts, which would reset them.
    EXPECT_EQ(Main().Stat<StatCountArray>("LevelsPlayed").At(LevelName::WATERFALL), 1);
    EXPECT_NEAR(Main().Stat<StatFloatArray>("TotalLevelTime").At(LevelName::WATERFALL), 2, 0.5);
    EXPECT_EQ(TakeCounts(), (Counts{{"GamesPlayed", 1},
                                    {"GamesSinceLastLevelUnlocked", 1},
                                    {"GamesSinceLastCharacterLevelUnlocked", 1},
                                    {"PartyModeGamesPlayed", 1},
                                    {"OnlineGamesPlayed", 1}}));

    // With the time scale at zero the protection still runs out, so it is measured in real time:
    // in force after 4.9 seconds and gone after 5.1.
    Time::SetScale(0);
    RunSeconds(4.9);
    EXPECT_TRUE(SaveSystemProtector::Protected());
    RunSeconds(0.2);
    EXPECT_FALSE(SaveSystemProtector::Protected());
}

TEST_F(StatCounting, RoundsCountInPartyAndCreativeModeOnly) {
    for (const GameMode mode : {GameMode::FREEPLAY, GameMode::CREATIVE, GameMode::PARTY, GameMode::CHALLENGE}) {
        RoomRules::Instance().gameMode = mode;
        for (const GamePhase phase : {GamePhase::PLACE, GamePhase::PLAY, GamePhase::SUDDENDEATH}) {
            StartPhaseEvent start(phase);
            // Goes straight to the counter, so other listeners do not act on phases that no match
            // is in.
            counter.HandleEvent(start);
        }
    }
    // Twelve events give four counts: one round and one sudden death each for party and creative
    // mode.
    EXPECT_EQ(TakeCounts(), (Counts{{"TotalRounds", 2}, {"TotalSuddenDeaths", 2}}));
}

TEST_F(StatCounting, PiecesCountByCategoryForEverybodyAtThisDevice) {
    GameObject& object = GameObject::Create("Piece");
    object.SetActive(false);
    auto& piece = object.AddComponent<Placeable>();
    // Mind the order of arguments: the placing event takes the network number first, the
    // destroying event takes it last. Taking the counts at the end leaves zero for the next
    // category.
    const auto placeAndDestroy = [&](PieceCategory category, int networkNumber) {
        piece.category = category;
        GameEventManager::SendEvent(PiecePlacedEvent(networkNumber, piece));
        GameEventManager::SendEvent(DestroyPieceEvent(piece, networkNumber));
        return TakeCounts();
    };

    using enum PieceCategory;
    const std::pair<PieceCategory, std::string> kinds[]{
        {PLATFORM, "Platforms"},     {TRAP, "Traps"},      {MOVINGPLATFORM, "MovingPlatforms"},
        {ATTACHMENT, "Attachments"}, {SPECIAL, "Special"}, {ITEM, "Items"}};
    for (const auto& [category, name] : kinds) {
        EXPECT_EQ(placeAndDestroy(category, 3),
                  (Counts{{"PiecesPlaced", 1}, {"PiecesDestroyed", 1}, {name + "Placed", 1}, {name + "Destroyed", 1}}));
    }
    // The guest's number counts as well, since the guest plays at this device. A bomb adds to its
    // own count and to neither of the general piece counts, and its destruction adds nothing.
    EXPECT_EQ(placeAndDestroy(BOMB, 4), (Counts{{"BombsPlaced", 1}}));
    // 1 is a valid local number but nobody's network number here, so the event belongs to somebody
    // at another device.
    EXPECT_EQ(placeAndDestroy(TRAP, 1), Counts{});
    EXPECT_EQ(placeAndDestroy(TRAP, 0), Counts{});
}

TEST_F(StatCounting, OnlyTheOwnerOfTheSaveKeepsASkillAndHoldsASlot) {
    // The owner, number 3, reports 30 and the guest, number 4, reports 40. The save must keep 30,
    // and the guest's message ends in one logged line about local player 2.
    for (const int number : {3, 4}) {
        NetworkMessageReceivedEvent received({NetMsgTypes::PlayerSkillUpdated},
                                             MsgPlayerSkillUpdated{number, 10.0 * number, 2});
        counter.HandleEvent(received);
    }
    EXPECT_EQ(Main().skillMean, 30);
    EXPECT_EQ(Logged("Could not find save file data for local player 2"), 1);

    // Loading again must leave the save in slot 1. Removing a player who was not there changes
    // nothing, while clearing all players frees the slot, shown as -1.
    tracker.LoadGameForMainUser();
    EXPECT_EQ(tracker.GetSaveFileDataForLocalPlayer(1, false), &Main());
    EXPECT_FALSE(tracker.GetSaveFileDataForLocalPlayer(5, true));
    tracker.OnLocalPlayerRemoved(5);
    PlayerManager::Instance().ClearAllPlayers();
    EXPECT_EQ(tracker.GetLocalNumberForSaveFileData(Main()), -1);
}

TEST_F(StatCounting, TheSaveLetsGoOfItsSlotWhenTheMainControllerIsCleared) {
    EXPECT_EQ(tracker.GetLocalNumberForSaveFileData(Main()), 1);
    // Here the players stay and just the controllers are cleared, which is enough to free the
    // slot.
    ControllerMonitor::Instance().ClearAllJoinedControllers();
    EXPECT_EQ(tracker.GetLocalNumberForSaveFileData(Main()), -1);
    EXPECT_EQ(tracker.GetSaveFileDataForLocalPlayer(1, false), nullptr);
}

TEST_F(StatCounting, CheatsAndALanguageChangeAreSavedAtOnce) {
    EXPECT_EQ(tracker.TreehouseLevel(), 1);
    GameEventManager::SendEvent(CheatUnlockHalfEvent());
    // Reading the save back right after the event shows that the change had been written, not
    // merely made in memory. The same step follows each event below.
    tracker.LoadGameForMainUser();
    EXPECT_EQ(tracker.TreehouseLevel(), 9);
    // Unlocking half, level 9 of 18, does not mark the save; unlocking everything does.
    EXPECT_FALSE(Main().IsCheater());
    EXPECT_EQ(TakeCounts(), (Counts{{"GamesPlayed", 10}, {"TotalRounds", 10}}));

    GameEventManager::SendEvent(CheatUnlockEvent());
    tracker.LoadGameForMainUser();
    EXPECT_EQ(tracker.TreehouseLevel(), 18);
    EXPECT_TRUE(Main().IsCheater());

    GameEventManager::SendEvent(LanguageChangeEvent("English"));
    tracker.LoadGameForMainUser();
    EXPECT_EQ(Main().language, "English");
}

TEST_F(StatCounting, AFakedGameNeedsDebugModeAndAnUnlockedLevel) {
    GameEventManager::SendEvent(CheatRandomGamePlayedEvent());
    EXPECT_EQ(TakeCounts(), Counts{});

    // The same event is sent three times: without debug mode, with it but no level unlocked, and
    // with one level unlocked. The first two must leave no trace.
    GameState::debugMode = true;
    auto& unlocked = Main().Stat<StatBoolArray>("LevelsUnlocked");
    unlocked.SetAll(false);
    GameEventManager::SendEvent(CheatRandomGamePlayedEvent());
    // With a single level unlocked the random choice has one possible result, so the test can name
    // the level it expects.
    unlocked.Set(LevelName::PIER, true);
    GameEventManager::SendEvent(CheatRandomGamePlayedEvent());
    EXPECT_EQ(Main().Stat<StatCountArray>("LevelsPlayed").At(LevelName::PIER), 1);
    EXPECT_EQ(Main().Stat<StatCount>("GamesPlayed").count, 1);
}

}  // namespace
}  // namespace tarnwick
