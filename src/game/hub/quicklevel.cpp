/*
 * Plays through the hub without a user, from picking characters to launching a level. Update
 * starts the QuickStart routine, which waits frame by frame for the hub, the lobby and party mode,
 * then takes the animals one at a time: find a free cursor, request the pick, wait for it, and
 * seat the player with SeatOnCouch. That call also joins the next player on the same controller,
 * which is how a further cursor can appear for the next animal. The waits have no time limit, so a
 * condition that never comes true holds the routine there.
 */
#include "game/hub/quicklevel.h"

#include <map>
#include <set>

#include "engine/core/log.h"
#include "game/character/character.h"
#include "game/core/enum_names.h"
#include "game/core/game_state.h"
#include "game/cursors/cursor.h"
#include "game/hub/button_slide.h"
#include "game/hub/level_portal.h"
#include "game/hub/level_select_controller.h"
#include "game/input/controller.h"
#include "game/match/hot_seat.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/network_player_tracker.h"
#include "game/net/player.h"
#include "game/net/player_join_indicator.h"
#include "game/net/player_manager.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

// A cursor can be enabled itself and still be off because an object above it in the scene is
// inactive, so both are checked.
bool CursorIsEnabled(const Cursor& cursor) { return cursor.IsEnabled() && cursor.SceneObject().ActiveInHierarchy(); }

bool AnyPlayerWithId(const LobbyManager& lobby) {
    for (const auto& player : lobby.LobbySlots()) {
        // An id of 0 counts as not assigned yet.
        if (player && player->NetID()) return true;
    }
    return false;
}

/// The player of the last lobby slot whose cursor is enabled and not taken yet.
Ref<LobbyPlayer> RightmostFreeCursor(const LobbyManager& lobby, const std::set<Ref<Cursor>>& used) {
    // Kept in a local, because the loop needs rbegin and rend from the same container.
    const auto slots = lobby.LobbySlots();
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
        const Ref<LobbyPlayer> player = *slot;
        if (!player || !player->cursorInstance || !CursorIsEnabled(*player->cursorInstance)) continue;
        if (!used.contains(player->cursorInstance)) return player;
    }
    return nullptr;
}

/// Logs `line` the first time that it is waited for.
void LogOnce(bool& logged, const char* line) {
    // std::exchange sets the flag and returns its old value, so only the first call logs. Callers
    // reset the flag before each new wait.
    if (!std::exchange(logged, true)) Log::Info("{}", line);
}

}  // namespace

void QuickLevel::Update() {
    // A tick made during a run is left standing, as this returns before clearing it, and starts
    // another run once the first has ended.
    if (running.IsRunning() || !startNow) return;
    startNow = false;
    running = StartRoutine(QuickStart());
}

Routine QuickLevel::QuickStart() {
    co_await NextFrame();
    bool logged = false;
    Ref<LevelSelectController> hub;
    while (!(hub = GameObject::FindFirstOfType<LevelSelectController>()) || !hub->hostIsLoaded) {
        LogOnce(logged, "Waiting for treehouse to be loaded...");
        co_await NextFrame();
    }
    logged = false;
    // The instance is fetched again on each pass, since the lobby may appear or go away between
    // frames.
    while (!LobbyManager::Instance() || !AnyPlayerWithId(*LobbyManager::Instance())) {
        LogOnce(logged, "Waiting for player to be added...");
        co_await NextFrame();
    }
    while (LobbyManager::Instance() && LobbyManager::Instance()->playerTracker &&
           LobbyManager::Instance()->playerTracker->WaitingForIDs()) {
        co_await NextFrame();
    }
    while (RoomRules::Instance().gameMode != GameMode::PARTY) co_await NextFrame();

    const Ref<HotSeat> couch = GameObject::FindFirstOfType<HotSeat>();
    if (!couch) {
        Log::Error("Could not find hotseat, aborting.");
        co_return;
    }
    std::map<Animals, Ref<Character>> characters;
    // Keyed by animal; if two characters share one, the later replaces the earlier.
    for (const auto& character : hub->EnumerateCharacters()) characters[character->animalType] = character;
    std::set<Ref<Cursor>> used;

    for (std::size_t i = 0; i < animalsToSelect.size(); ++i) {
        const Animals animal = animalsToSelect[i];
        Log::Info("Picking character {}", EnumName(animal));
        const auto found = characters.find(animal);
        // An animal that is missing or taken is skipped, and the remaining picks and the launch
        // still go ahead.
        if (found == characters.end() || !found->second || found->second->picked) {
            Log::Error("Could not select character {} -- already picked?", EnumName(animal));
            continue;
        }
        const Ref<Character> character = found->second;
        Ref<LobbyPlayer> owner;
        logged = false;
        while (!LobbyManager::Instance() || !(owner = RightmostFreeCursor(*LobbyManager::Instance(), used))) {
            LogOnce(logged, "Waiting for free cursor...");
            co_await NextFrame();
        }
        const Ref<Cursor> cursor = owner->cursorInstance;
        // Remembered for the whole run, so a player who has already picked is not chosen again for
        // the next animal.
        used.insert(cursor);
        logged = false;
        while (cursor && !CursorIsEnabled(*cursor)) {
            LogOnce(logged, "Waiting for lobby cursor to be enabled...");
            co_await NextFrame();
        }
        // The owner may have left during the waits above; its cursor then stays marked as used.
        if (!owner) continue;
        Log::Info("Sending character pick request...");
        owner->RequestPickCharacter(character);
        logged = false;
        // Picked means picked for the session too: the launch drops every lobby player whose animal has not reached it.
        while ((character && !character->picked) || (owner && owner->pickedAnimal.Get() == Animals::NONE)) {
            LogOnce(logged, "Waiting for character to be picked...");
            co_await NextFrame();
        }
        // The last animal's player stays off the couch. With three animals, those at 0 and 1 are
        // seated and 2 leaves the loop here.
        if (i + 1 == animalsToSelect.size()) break;
        Log::Info("Sitting {} on the couch.", EnumName(animal));
        if (hub && couch) SeatOnCouch(*hub, *couch, *owner, static_cast<int>(i));
        while (owner && owner->playerStatus != LobbyPlayer::Status::COUCH) co_await NextFrame();
    }

    Log::Info("Launching level {}", EnumName(targetLevel));
    if (!hub) co_return;
    // Launches through the first portal that leads to the level; if none does, the routine ends
    // without a launch.
    for (const auto& portal : hub->portals) {
        if (portal && portal->destination == targetLevel) {
            hub->LaunchLevel(portal);
            break;
        }
    }
}

// Seats the player and passes the controller on. `index` counts from 0 and player numbers from 1,
// so index 0 seats player 1. The controller is looked up first, as it is needed again after the
// seating.
void QuickLevel::SeatOnCouch(LevelSelectController& hub, HotSeat& couch, LobbyPlayer& player, int index) {
    const Ref<Player> local = PlayerManager::Instance().GetPlayer(player.localNumber);
    const Ref<Controller> controller = local ? local->controller : nullptr;
    if (const Ref<Player> seated = PlayerManager::Instance().GetPlayer(index + 1)) couch.SitPlayer(*seated);
    if (hub.partyModeButton) hub.partyModeButton->Lock();
    GameState::Instance().usingHotSeat = true;
    const auto& indicators = hub.playerJoinIndicators;
    // There may be fewer indicators than players, so the index is checked before use.
    if (index < static_cast<int>(indicators.size()) && indicators[static_cast<std::size_t>(index)]) {
        indicators[static_cast<std::size_t>(index)]->ReadyEnabled();
    }
    player.SetPlayerStatus(LobbyPlayer::Status::COUCH);
    if (!controller) return;
    const HubPlayers::Seats& seats = hub.players.Joined();
    for (std::size_t j = 0; j < seats.size(); ++j) {
        const Ref<LobbyPlayer> joined = seats[j];
        // Skips seats held by an active player. If seat 0 is taken and seat 1 is empty or
        // inactive, the controller gains player 2; if all are taken, nobody is added.
        if (joined && joined->playerStatus != LobbyPlayer::Status::INACTIVE) continue;
        PlayerManager::Instance().AddPlayer(controller);
        controller->AddPlayer(static_cast<int>(j) + 1);
        break;
    }
}

}  // namespace tarnwick
