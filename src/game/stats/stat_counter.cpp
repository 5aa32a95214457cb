/*
 * Turns game events into statistics on the players' saves. HandleEvent is the single way in: it
 * sends each kind of event to a helper above it, which finds the saves concerned through the
 * tracker and raises named counters on them. Match ends count for the saves of all active users,
 * pieces for the one player who placed or destroyed them, and cheats and the language for the main
 * user. Achievement checks come after the counters they follow, so that they see the new numbers.
 */
#include "game/stats/stat_counter.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "game/blocks/placeable.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/core/events/piece_events.h"
#include "game/core/events/player_events.h"
#include "game/core/events/progress_events.h"
#include "game/core/game_state.h"
#include "game/core/hub_in_play.h"
#include "game/core/notices.h"
#include "game/input/controller_monitor.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/player_manager.h"
#include "game/net/player_saves.h"
#include "game/rules/room_rules.h"
#include "game/save/achievement_checker.h"
#include "game/save/save_system_protector.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {
namespace {

constexpr float kSaveGuardSeconds = 5;
constexpr int kEveryOutfit = 0xFFFF;

StatTracker& Tracker() { return StatTracker::Instance(); }
SaveFileData& MainSave() { return Tracker().GetSaveFileDataForMainUser(); }
void SaveMain() { Tracker().SaveGameForUser(StatTracker::kMainUser, MainSave()); }

// The message names a player by network number, while saves are found by local number, so the
// players are searched for the one that links the two. Players without a lobby player cannot match
// and are passed over.
void StoreSkill(const MsgPlayerSkillUpdated& skill) {
    for (const Ref<Player>& player : PlayerManager::Instance().Players()) {
        if (!player->assocLobbyPlayer || player->assocLobbyPlayer->networkNumber != skill.networkPlayerNumber) continue;
        // A missing save is logged and skipped, and the search goes on.
        const Ref<SaveFileData> save = Tracker().GetSaveFileDataForLocalPlayer(player->number, false);
        if (!save) {
            Log::Error("Could not find save file data for local player {}", player->number);
            continue;
        }
        save->skillMean = skill.skillMean;
        save->skillStdDev = skill.skillStdDev;
        Log::Info("Skill for player {} updated to: [{}, {}]", skill.networkPlayerNumber, skill.skillMean,
                  skill.skillStdDev);
    }
}

// Matches

void CountPhase(GamePhase phase) {
    const GameMode mode = RoomRules::Instance().gameMode;
    // Rounds and sudden deaths count in creative and party mode only; other modes leave these
    // statistics alone.
    if (mode != GameMode::CREATIVE && mode != GameMode::PARTY) return;
    for (const Ref<SaveFileData>& save : Tracker().GetActiveUserSaveFileDatas()) {
        if (phase == GamePhase::PLACE) {
            save->IncrementStat("TotalRounds");
            // This statistic is kept per level, with the level's number as its index, so LevelName
            // values must keep their numbers for saved counts to stay with their levels.
            save->IncrementStat("TotalLevelRounds", static_cast<int>(GameState::Instance().selectedLevel));
        } else if (phase == GamePhase::SUDDENDEATH) {
            save->IncrementStat("TotalSuddenDeaths");
            AchievementChecker::Instance().ClutchPerformerAchievementCheck(*save);
        }
    }
}

// The counters that a finished game and a faked one have in common. Callers run the achievement
// check afterwards, so a counter added here is seen by both.
void CountGameOn(int level, SaveFileData& save) {
    save.IncrementStat("GamesPlayed");
    save.IncrementStat("GamesSinceLastLevelUnlocked");
    save.IncrementStat("GamesSinceLastCharacterLevelUnlocked");
    save.IncrementStat("LevelsPlayed", level);
}

void CountGameEnd(const GameEndEvent& end) {
    // The guard comes before the test below, so a match that was broken off gets it too, although
    // it counts for nothing else.
    SaveSystemProtector::Protect(kSaveGuardSeconds);
    if (!end.gameCompleted) return;
    const int level = static_cast<int>(end.levelName);
    for (const Ref<SaveFileData>& save : Tracker().GetActiveUserSaveFileDatas()) {
        CountGameOn(level, *save);
        if (end.gameMode == GameMode::CREATIVE) save->IncrementStat("CreativeModeGamesPlayed");
        if (end.gameMode == GameMode::PARTY) save->IncrementStat("PartyModeGamesPlayed");
        if (end.online) save->IncrementStat("OnlineGamesPlayed");
        // Playing time is taken from the loading of the scene, so it includes whatever passes
        // between loading and the first phase.
        save->IncrementStat("TotalMatchTime", Scenes::TimeSinceLoad());
        save->IncrementStat("TotalLevelTime", level, Scenes::TimeSinceLoad());
        AchievementChecker::Instance().CheckAllAchievements(*save);
    }
}

// Pieces

/// Counts "Pieces" + `deed` and the category's own statistic, as in "Traps" + `deed`. Bombs are not pieces.
void CountPiece(SaveFileData& save, PieceCategory category, const std::string& deed) {
    // The category's number is the index, so this order must follow PieceCategory. Number 1 with
    // the deed "Placed" raises "PiecesPlaced" and "TrapsPlaced". A category past the seventh makes
    // at() throw, so a new one needs its plural here.
    constexpr std::array kPlurals{"Platforms", "Traps", "MovingPlatforms", "Attachments", "Bombs", "Special", "Items"};
    if (category != PieceCategory::BOMB) save.IncrementStat("Pieces" + deed);
    save.IncrementStat(kPlurals.at(static_cast<std::size_t>(category)) + deed);
}

void CountPlaced(const PiecePlacedEvent& placed) {
    // Number 0 credits nobody and is turned away before a save is looked up.
    if (placed.playerNumber == 0) return;
    const Ref<SaveFileData> save = SaveOfNetworkPlayer(placed.playerNumber, true);
    // There may be no save for this player, in which case the piece is not counted.
    if (!save) return;
    CountPiece(*save, placed.placedBlock->category, "Placed");
    if (placed.placedBlock->category == PieceCategory::TRAP) AchievementChecker::Instance().TrapAchievementCheck(*save);
}

void CountDestroyed(const DestroyPieceEvent& destroyed) {
    const Ref<SaveFileData> save = SaveOfNetworkPlayer(destroyed.playerNetworkNumber, true);
    // Bombs stop here, so a destroyed bomb raises no statistic at all, while a placed one still
    // raises "BombsPlaced".
    if (!save || destroyed.piece->category == PieceCategory::BOMB) return;
    CountPiece(*save, destroyed.piece->category, "Destroyed");
}

// Cheats

void GrowHubTree() {
    // Without a current hub there is no tree to grow, and the unlocks stand all the same.
    if (const Ref<HubInPlay> hub = HubInPlay::Current()) hub->GrowTreeTo(Tracker().TreehouseLevel());
}

// Writes the whole main save, not only the outfits, so the other cheats call it last and have
// their own changes stored by the same write.
void UnlockOutfitsAndSave() {
    MainSave().Stat<StatCountArray>("OutfitsUnlocked").SetAll(kEveryOutfit);
    SaveMain();
}

void UnlockEverything() {
    MainSave().Stat<StatBoolArray>("CharactersUnlocked").SetAll(true);
    MainSave().Stat<StatBoolArray>("LevelsUnlocked").SetAll(true);
    MainSave().Stat<StatBool>("Cheater").Set(true);
    // Comes after the unlocks, so the tracker is asked for the tree's level with them in place.
    GrowHubTree();
    UnlockOutfitsAndSave();
}

// Unlocks the animals up to and including ROBOT and the levels up to and including PIER, so the
// order of both enumerations decides what is given. Every level passed also counts as one game of
// one round: five levels would add five to "GamesPlayed" and "TotalRounds", and one to each
// level's own counts.
void UnlockHalf() {
    SaveFileData& save = MainSave();
    for (int animal = 0; animal <= static_cast<int>(Animals::ROBOT); ++animal) {
        save.Stat<StatBoolArray>("CharactersUnlocked").Set(animal, true);
    }
    for (int level = 0; level <= static_cast<int>(LevelName::PIER); ++level) {
        save.Stat<StatBoolArray>("LevelsUnlocked").Set(level, true);
        save.IncrementStat("LevelsPlayed", level);
        save.IncrementStat("TotalLevelRounds", level);
        save.IncrementStat("TotalRounds");
        save.IncrementStat("GamesPlayed");
    }
    GrowHubTree();
    UnlockOutfitsAndSave();
}

// Reads the counters back from the save, so it shows the new totals only when called after
// CountGameOn.
void AnnounceFakeGame(LevelName level, const SaveFileData& save) {
    std::string text = "Fake playthrough of level: " + GameState::GetLevelSceneName(level);
    for (const char* name : {"GamesSinceLastLevelUnlocked", "GamesSinceLastCharacterLevelUnlocked", "GamesPlayed"}) {
        text += fmt::format("\n {} ={}", name, save.Stat<StatCount>(name).count);
    }
    Notices::Show(text, 3, Notices::Priority::Hi, false);
}

// Plays through the bookkeeping of a finished game without a match, in the order of CountGameEnd:
// guard the save, count, then check achievements. Mode, online and time statistics stay as they
// are.
void FakeGameOnUnlockedLevel() {
    SaveFileData& save = MainSave();
    std::vector<int> unlocked;
    for (int level = 0; level < SaveFileData::numLevels; ++level) {
        if (save.Stat<StatBoolArray>("LevelsUnlocked").At(level)) unlocked.push_back(level);
    }
    // With no level unlocked there is nothing to pick from, and no game is counted.
    if (unlocked.empty()) return;
    const int level = Random::Pick(unlocked);
    SaveSystemProtector::Protect(kSaveGuardSeconds);
    CountGameOn(level, save);
    AnnounceFakeGame(static_cast<LevelName>(level), save);
    AchievementChecker::Instance().CheckAllAchievements(save);
}

}  // namespace

// Signs up for the events that HandleEvent tells apart. A new kind of event needs both an entry
// here and a branch there; with only one of them it has no effect.
StatCounter::StatCounter(StatTracker& tracker) : tracker(tracker) {
    GameEventManager::ChangeListener<StartPhaseEvent, GameEndEvent, PiecePlacedEvent, DestroyPieceEvent,
                                     CheatUnlockEvent, CheatUnlockHalfEvent, CheatUnlockOutFitEvent,
                                     CheatRandomGamePlayedEvent, NetworkMessageReceivedEvent, LocalPlayerAddedEvent,
                                     LocalPlayerRemovedEvent, LanguageChangeEvent>(*this, true);
    GameEventManager::ChangeListener<MainControllerClearedEvent>(*this, true);
}

void StatCounter::OnLocalPlayerAdded(int playerLocalNumber) {
    // The player is looked up because the tracker must be told whether their controller is the
    // main one. If there is no such player, the error is logged and the tracker hears nothing.
    if (const Ref<Player> player = PlayerManager::Instance().GetPlayer(playerLocalNumber)) {
        tracker.OnLocalPlayerAdded(playerLocalNumber,
                                   ControllerMonitor::Instance().IsMainController(player->controller));
    } else {
        Log::Error("StatTracker.OnLocalPlayerAdded: Could not find player with local number {}", playerLocalNumber);
    }
}

void StatCounter::HandleEvent(GameEvent& e) {
    // Each test stands alone and yields null or false for other kinds of event, so one event
    // normally passes through all of them and acts in one.
    if (const auto* skill = MessageOf<MsgPlayerSkillUpdated>(e)) StoreSkill(*skill);
    if (const auto* start = e.As<StartPhaseEvent>()) CountPhase(start->phase);
    if (const auto* end = e.As<GameEndEvent>()) CountGameEnd(*end);
    if (const auto* placed = e.As<PiecePlacedEvent>()) CountPlaced(*placed);
    if (const auto* destroyed = e.As<DestroyPieceEvent>()) CountDestroyed(*destroyed);

    if (e.Is<CheatUnlockEvent>()) UnlockEverything();
    if (e.Is<CheatUnlockHalfEvent>()) UnlockHalf();
    if (e.Is<CheatUnlockOutFitEvent>()) UnlockOutfitsAndSave();
    // Unlike the unlocking cheats, this one also needs debug mode.
    if (e.Is<CheatRandomGamePlayedEvent>() && GameState::debugMode) FakeGameOnUnlockedLevel();

    if (const auto* added = e.As<LocalPlayerAddedEvent>()) OnLocalPlayerAdded(added->newPlayer->number);
    if (const auto* removed = e.As<LocalPlayerRemovedEvent>()) {
        tracker.OnLocalPlayerRemoved(removed->removedPlayer->number);
    }
    if (e.Is<MainControllerClearedEvent>()) tracker.OnMainControllerRemoved();
    if (const auto* change = e.As<LanguageChangeEvent>()) {
        MainSave().language = change->languageString;
        // Saved at once, so the choice of language does not wait for the next game to be stored.
        SaveMain();
    }
}

}  // namespace tarnwick
