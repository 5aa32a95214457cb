/*
 * Runs the host's door vote as a small state machine that Step advances once a frame. readyStarted
 * marks the countdown, castingVotes the locked votes and votingDone a settled result, set in that
 * order. StartCountdown fills arrowsInContention with occupied arrows and their doors;
 * LockTheVotes then settles at once or starts two routines, of which RemoveArrows shrinks the list
 * until one entry is left. Step launches the door of the front entry. CancelCountdown clears the
 * three flags and the list.
 */
#include "game/hub/door_vote.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/character/character.h"
#include "game/core/animals.h"
#include "game/hub/level_portal.h"
#include "game/hub/level_select_controller.h"
#include "game/hub/vote_arrow.h"
#include "game/input/zoom_camera.h"
#include "game/match/hot_seat.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/player.h"
#include "game/net/player_manager.h"
#include "game/net/session_supervisor.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

using VoterStatus = LobbyPlayer::Status;

bool VotesOnline() { return LobbyManager::Instance() && LobbyManager::Instance()->isInOnlineGame; }

}  // namespace

// Keeps a player in readyCountList at most once, so repeated calls with the same value change
// nothing and MayVote can compare the list's size with the number of voters. The HostUse
// placeholder stays out because Step counts it as waiting.
void DoorVote::OnCharacterVote(Ref<LobbyPlayer> lobbyPlayer, bool voting) {
    if (!lobbyPlayer || lobbyPlayer->pickedAnimal == Animals::HostUse) return;
    const auto listed = std::find(readyCountList.begin(), readyCountList.end(), lobbyPlayer);
    if (voting) {
        if (listed == readyCountList.end()) readyCountList.push_back(lobbyPlayer);
        return;
    }
    if (listed != readyCountList.end()) readyCountList.erase(listed);
}

int DoorVote::CountInPlay() const {
    int count = 0;
    for (const auto& player : m.players.Joined()) {
        if (!player || player->playerStatus < VoterStatus::CHARACTER || !player->characterInstance) continue;
        if (!player->characterInstance->inMenu) ++count;
    }
    return count;
}

// With 4 slots and 1 of them waiting, exactly 3 players must be listed. Offline, enough characters
// must be in play as well.
bool DoorVote::MayVote(int inPlay, int slots, int waiting) const {
    if (countDownCoolDownTimer > 0 || slots < m.minPlayers) return false;
    // Everybody who can vote has: in a room whose host plays, the host's own player is one of them.
    const bool allReady = static_cast<int>(readyCountList.size()) == slots - waiting;
    return allReady && (VotesOnline() || inPlay >= m.minPlayers);
}

// Two arrows at one door are no contest; a second door anywhere in the list is. An empty list
// gives false, since front() is read only inside the loop.
bool DoorVote::Contested() const {
    for (const auto& [arrow, portal] : arrowsInContention) {
        if (portal != arrowsInContention.front().second) return true;
    }
    return false;
}

void DoorVote::Step() {
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    if (!lobby) return;
    const int inPlay = CountInPlay();

    // No countdown shows before the vote's own.
    if (!readyStarted && m.countDownStart && m.countDownStart->Visible()) {
        m.rpcCountDownHide();
        SendToAll(MsgLobbyVoting{false});
    }

    countDownCoolDownTimer = countDownCoolDownTimer > 0 ? countDownCoolDownTimer - Time::Delta() : 0;

    int slots = 0, waiting = m.hotSeatCouch ? m.hotSeatCouch->GetSeatsTaken() : 0;
    for (const auto& player : lobby->LobbySlots()) {
        if (!player) continue;
        ++slots;
        // The placeholder raises both counts, so it cancels out in slots - waiting.
        if (player->pickedAnimal == Animals::HostUse) ++waiting;
    }

    // Until the votes lock, one voter stepping off cancels the countdown and the timer starts
    // again from zero. Once castingVotes is set this test is skipped, so leaving a button no
    // longer stops the vote.
    if (!castingVotes && !MayVote(inPlay, slots, waiting)) {
        if (readyStarted) CancelCountdown();
        readyTimer = 0;
        return;
    }
    // Without available blocks no countdown starts, and one already running stands still because
    // readyTimer is not advanced.
    if (RoomRules::Instance().AvailableBlocks() == 0) return;
    if (!readyStarted) StartCountdown();

    readyTimer += Time::Delta();
    // castingVotes keeps this from running twice; an uncontested vote sets votingDone inside the
    // call and goes on to launch in the same frame.
    if (readyTimer > m.readyTime && !castingVotes) LockTheVotes();
    if (!votingDone) return;
    // A forced start with nobody on a button has nothing to launch.
    if (arrowsInContention.empty()) return CancelCountdown();
    m.LaunchLevel(arrowsInContention.front().second);
}

void DoorVote::CancelCountdown() {
    // Without this wait the countdown could start again on the next frame if everybody were still
    // on a button.
    countDownCoolDownTimer = m.countDownCoolDown;
    readyStarted = castingVotes = votingDone = false;
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    for (const auto& player : lobby->LobbySlots()) {
        if (player) player->lockedForLoad = false;
    }
    for (const auto& portal : m.portals) {
        for (const auto& arrow : portal->arrows) {
            arrow->tempDisabled = false;
            arrow->lightState = VoteArrow::LightState::OFF;
            arrow->voteLocked = false;
        }
        portal->ExitCountDown();
    }
    const HubPlayers::Seats& seats = m.players.Joined();
    for (std::size_t slot = 0; slot < seats.size(); ++slot) {
        const auto& joined = seats[slot];
        if (!joined || (joined->playerStatus != VoterStatus::CHARACTER && joined->playerStatus != VoterStatus::READY))
            continue;
        // Seats count from 0 and local players from 1, so seat 0 is player 1.
        const Ref<Player> local = PlayerManager::Instance().GetPlayer(static_cast<int>(slot) + 1);
        if (local && local->character) local->character->ready = false;
    }
    arrowsInContention.clear();
    m.rpcCountDownHide();
    SendToAll(MsgLobbyVoting{false});
}

void DoorVote::StartCountdown() {
    readyStarted = true;
    for (const auto& portal : m.portals) {
        for (const auto& vote : portal->votes) {
            const Ref<VoteArrow> arrow = vote.second;
            const bool listed = std::any_of(arrowsInContention.begin(), arrowsInContention.end(),
                                            [&](const auto& entry) { return entry.first == arrow; });
            const Ref<Character> voter = arrow->lastCharacterSelected;
            // An arrow joins only while someone with a chosen animal stands on it, and it is
            // listed once.
            if (listed || !arrow->ChrPresent() || !voter || voter->animalType == Animals::NONE) continue;
            arrowsInContention.emplace_back(arrow, portal);
            arrow->ChrPresent() ? portal->StartCountDown() : portal->LowlightPortal();
            arrow->lightState = VoteArrow::LightState::FLASHING;
        }
    }
    m.rpcStartCountDown(
        3, Contested() ? CountdownDisplay::TimerMessage::VOTING : CountdownDisplay::TimerMessage::STARTING);
    SendToAll(MsgLobbyVoting{true});
    Log::Info("Buttons all Pressed");
}

void DoorVote::LockTheVotes() {
    Log::Info("Starting Vote");
    castingVotes = true;
    m.rpcPlaySound("UI_Lobby_Level_StartingVote");
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    for (const auto& player : lobby->LobbySlots()) {
        if (!player) continue;
        // From here a player needs a character: one without is dropped from the lobby, except the
        // placeholder.
        if (player->characterInstance) {
            player->characterInstance->rpcSetReady(true);
        } else if (player->pickedAnimal != Animals::HostUse) {
            lobby->RemoveLobbyPlayer(*player);
        }
    }
    // Old targets go first, so that the doors in contention are what the camera frames; the rpc
    // calls repeat this for the other machines.
    if (m.mainCamera) m.mainCamera->ClearTransformTargets();
    m.rpcClearCameraTransformTargets();
    for (const auto& [arrow, portal] : arrowsInContention) {
        arrow->voteLocked = true;
        if (m.mainCamera && portal->area) m.mainCamera->AddTarget(*portal->area);
        m.rpcAddCameraTargetLevelPortal(portal->portalID);
    }
    m.rpcLockVotes();
    if (Contested()) {
        m.StartRoutine(FlashLights());
        m.StartRoutine(RemoveArrows());
    } else {
        votingDone = true;
    }
}

// Lights one contender per pass: with 3 arrows, tick 4 lights index 1, since 4 % 3 is 1. The count
// is taken anew each pass because RemoveArrows shortens the list during the wait, and an empty
// list never reaches the modulo.
Routine DoorVote::FlashLights() {
    for (const auto& portal : m.portals) portal->LowlightPortal();
    int tick = 0;
    while (castingVotes) {
        // The contending doors turn neutral before one is highlighted; done in the loop below, a
        // second arrow at the same door could wipe out its highlight.
        for (const auto& [arrow, portal] : arrowsInContention) portal->NeutralLightPortal();
        const int count = static_cast<int>(arrowsInContention.size());
        for (int i = 0; i < count; ++i) {
            const auto& [arrow, portal] = arrowsInContention[static_cast<std::size_t>(i)];
            const bool lit = i == tick % count;
            arrow->lightState = lit ? VoteArrow::LightState::SOLID : VoteArrow::LightState::OFF;
            if (lit) portal->HighLightPortal();
        }
        ++tick;
        if (count > 1) m.rpcPlaySound("UI_Lobby_Level_LightsFlash");
        co_await Seconds(m.flashingTime);
    }
}

// Takes away one arrow per arrowRemovalTime and waits once more before the result: of 3 arrows,
// the first goes after one interval, the second after two, and the vote is done after three. It
// counts arrows, not doors, so arrows at A, A and B still go down to one even when only A's are
// left.
Routine DoorVote::RemoveArrows() {
    co_await Seconds(m.arrowRemovalTime);
    while (true) {
        if (!castingVotes || arrowsInContention.empty()) co_return;
        std::size_t candidate = static_cast<std::size_t>(Random::Range(0, static_cast<int>(arrowsInContention.size())));
        // The host's own arrow is always the first to go.
        for (std::size_t i = 0; i < arrowsInContention.size(); ++i) {
            const Ref<Character> voter = arrowsInContention[i].first->lastCharacterSelected;
            if (voter && voter->animalType == Animals::HostUse) candidate = i;
        }
        m.rpcPlaySound("UI_Lobby_Level_RemoveVoteArrow");
        // Copied before the erase, which would leave references into the vector dangling.
        const Ref<VoteArrow> arrow = arrowsInContention[candidate].first;
        const Ref<LevelPortal> portal = arrowsInContention[candidate].second;
        arrowsInContention.erase(arrowsInContention.begin() + static_cast<std::ptrdiff_t>(candidate));
        arrow->tempDisabled = true;
        arrow->voteLocked = false;
        arrow->lightState = VoteArrow::LightState::OFF;
        m.rpcTurnOffArrow(portal->portalID);

        const bool portalStays = std::any_of(arrowsInContention.begin(), arrowsInContention.end(),
                                             [&](const auto& entry) { return entry.second == portal; });
        if (!portalStays) m.StartRoutine(LetPortalGo(portal));

        if (arrowsInContention.size() > 1) {
            co_await Seconds(m.arrowRemovalTime);
            continue;
        }
        Log::Info("arrows all remove one remaining");
        m.rpcPlaySound("UI_Lobby_Level_VotingDone");
        co_await Seconds(m.arrowRemovalTime);
        if (castingVotes) votingDone = true;
        co_return;
    }
}

Routine DoorVote::LetPortalGo(Ref<LevelPortal> portal) {
    portal->LowlightPortal();
    co_await Seconds(1);
    // The door may be gone after the wait, so it is tested before use.
    if (!portal) co_return;
    if (m.mainCamera && portal->area) m.mainCamera->RemoveTarget(*portal->area);
    m.rpcRemoveCameraTargetLevelPortal(portal->portalID);
}

}  // namespace tarnwick
