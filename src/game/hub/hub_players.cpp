// Who is in the tree house, and the players who join it at this machine.

#include "game/hub/hub_players.h"

#include "engine/core/log.h"
#include "game/character/character.h"
#include "game/core/game_mode.h"
#include "game/core/game_state.h"
#include "game/hub/button_slide.h"
#include "game/hub/level_select_controller.h"
#include "game/hub/party_mode_toggle.h"
#include "game/input/controller.h"
#include "game/match/hot_seat.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/player.h"
#include "game/net/player_join_indicator.h"
#include "game/net/player_manager.h"

namespace tarnwick {
namespace {

using Status = LobbyPlayer::Status;

}  // namespace

// Seats

int HubPlayers::FreeSeats() const {
    // A seat counts as free while its player is inactive, even though the reference is still held,
    // whereas Seat fills empty entries alone. With two active players, one inactive and two empty
    // seats, this gives 3.
    int left = 0;
    for (const auto& player : joined) {
        if (!player || player->playerStatus == Status::INACTIVE) ++left;
    }
    return left;
}

bool HubPlayers::AnyYetToPick() const {
    // Empty seats are passed over, so a house with nobody in it answers false.
    return std::any_of(joined.begin(), joined.end(),
                       [](const auto& player) { return player && player->pickedAnimal == Animals::NONE; });
}

bool HubPlayers::AnyOfOursYetToPick() const {
    return std::any_of(joined.begin(), joined.end(), [](const auto& player) {
        return player && player->IsLocalPlayer() && player->pickedAnimal == Animals::NONE;
    });
}

void HubPlayers::Seat(Ref<LobbyPlayer> player) {
    // A null player or one already seated changes nothing, so repeated calls cannot give anyone
    // two seats. When no entry is empty the loop ends without seating the newcomer.
    if (!player || std::find(joined.begin(), joined.end(), player) != joined.end()) return;
    for (auto& seat : joined) {
        if (seat) continue;
        seat = player;
        break;
    }
}

void HubPlayers::SeatAll() {
    const auto slots = LobbyManager::Instance()->LobbySlots();
    for (std::size_t i = 0; i < slots.size() && i < joined.size(); ++i) {
        // Slot i goes to seat i, replacing whoever was there; an empty slot leaves its seat as it
        // was.
        if (slots[i]) joined[i] = slots[i];
    }
}

void HubPlayers::Unseat(const LobbyPlayer& player) {
    for (auto& seat : joined) {
        // Matches by address and clears in place, so the others keep their index.
        if (seat == &player) seat = nullptr;
    }
}

// Joining

void HubPlayers::TryAdd(Ref<Controller> controller) {
    if (!controller || requesting.contains(controller)) return;
    if (LobbyManager::Instance()) {
        const auto slots = LobbyManager::Instance()->LobbySlots();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // Only the first empty lobby slot shows that someone is joining.
            if (slots[i]) continue;
            if (const auto indicator = m.JoinIndicator(static_cast<int>(i))) indicator->LocalJoining();
            break;
        }
    }
    // Goes in before Add, which takes it out again; until then a further TryAdd for this
    // controller returns early.
    requesting.insert(controller);
    Add(controller);
}

void HubPlayers::Add(Ref<Controller> controller) {
    Log::Info("创建本地玩家");
    const Ref<Player> player = PlayerManager::Instance().AddPlayer(controller);
    if (player) controller->AddPlayer(player->number);
    // Erased even when no player was made, so that the same controller can ask again.
    requesting.erase(controller);
    if (player) m.StartRoutine(LogAdded(player));
}

Routine HubPlayers::LogAdded(Ref<Player> player) {
    co_await RealSeconds(1);
    // The player may have gone during the one-second wait, hence the second look before its lobby
    // player is read.
    if (!player) co_return;
    if (const Ref<LobbyPlayer> lobbyPlayer = player->assocLobbyPlayer) {
        Log::Info("Adding Player Couch Mode\t{}AccountID\t{}STEAMID\t{}", lobbyPlayer->playerName.Get(),
                  lobbyPlayer->accountId.Get(), lobbyPlayer->platformUniqueID.Get());
        Log::Info("Adding Player Couch Mode Final");
    } else {
        Log::Info("p.AssociatedLobbyPlayer is NULL");
    }
}

// The couch

bool HubPlayers::TrySitOnCouch(int seat, LobbyPlayer& player, Controller& sender) {
    // Only Accept reaches here with a character at the couch; the rest of the visit goes on either way.
    const Ref<HotSeat> couch = m.hotSeatCouch;
    const Ref<Character> character = player.characterInstance;
    if (!couch || player.playerStatus != Status::CHARACTER || !character || character->inMenu) return false;
    // False up to here leaves the key press to the caller's other uses; from here on every path
    // returns true, because the press belonged to the couch.
    if (!couch->CharacterAtCouch(character)) return false;
    if (!couch->IsSeatAvailable() || FreeSeats() < 1 || makingCouchPlayer) return true;

    const Ref<Player> local = PlayerManager::Instance().GetPlayer(player.localNumber);
    // Tested before anything changes, so a missing local player leaves the couch, the switch and
    // the flag untouched.
    if (!local) return true;
    // Stays set until CouchPlayerMade, and meanwhile turns away anyone else who tries to sit.
    makingCouchPlayer = true;
    couch->SitPlayer(*local);
    // Players who take turns play party rounds: the switch is turned to party and locked there.
    if (m.partyModeSwitch) m.partyModeSwitch->SwitchTo(GameMode::PARTY);
    if (m.partyModeButton) m.partyModeButton->Lock();
    GameState::Instance().usingHotSeat = true;
    if (const auto indicator = m.JoinIndicator(seat)) indicator->ReadyEnabled();
    player.SetPlayerStatus(Status::COUCH);

    for (const auto& joinedPlayer : joined) {
        // Looks for one free or inactive seat as proof of room, then makes a single player on the
        // sender's controller, which now serves both. The new player is not put into the seat
        // here.
        if (joinedPlayer && joinedPlayer->playerStatus != Status::INACTIVE) continue;
        if (const Ref<Player> added = PlayerManager::Instance().AddPlayer(&sender)) {
            added->hotseatPlayer = true;
            sender.AddPlayer(added->number);
        }
        break;
    }
    return true;
}

}  // namespace tarnwick
