// Kicks and the votes for them.

#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "game/core/events/network_events.h"
#include "game/core/game_state.h"
#include "game/frame/game_tuning.h"
#include "game/frame/script_localization.h"
#include "game/net/chat_display.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/network_player_tracker.h"
#include "game/net/session_supervisor.h"

namespace tarnwick {
namespace {

std::string KickNotice(KickReasons reason) {
    switch (reason) {
        case KickReasons::HOST: return ScriptLocalization::Network::kickedByHost();
        case KickReasons::VOTE: return Translate("Network/Kick By Vote");
        case KickReasons::AFK: return Translate("Network/Kicked For Inactivity");
        // Any reason without a text of its own is shown as a lost connection.
        default: return Translate("Network/XB1/LostConnection");
    }
}

void ShowVoteInChat(const LobbyPlayer& target) {
    if (!GameState::chatSystem) return;
    const Color alert = GameTuning::Instance().systemAlertColor;
    const std::string text = Translate("Network/PlayerVotedToKick", target.playerName.Get());
    GameState::chatSystem->DisplayNewMessage({Animals::NONE, "", alert, text, alert, EmoteMeanings::ChatText, 0});
}

}  // namespace

// This only sends the message. The kick itself happens in KickPlayer as each machine, the host's
// included, receives it through HandleEvent.
void LobbyManager::IssueKickMessage(int networkNumber, KickReasons reason) {
    SendToAll(MsgClientKicked{networkNumber, reason});
}

// A client acts only when the number is its own player's, and then leaves by itself with a notice.
// The host removes the player from the session. In a local game nothing happens.
void LobbyManager::KickPlayer(int networkNumber, KickReasons reason) {
    if (!isInOnlineGame) return;
    Log::Warning("Player kick: {}", networkNumber);
    const Ref<LobbyPlayer> lobbyPlayer = GetLobbyPlayer(networkNumber);
    if (!isHost) {
        if (lobbyPlayer && lobbyPlayer->IsOwnPlayer()) {
            SessionSupervisor::Instance().TellReasonInMainMenu();
            SessionSupervisor::AbortGameInProgressGracefully(KickNotice(reason));
        }
        return;
    }

    const Ref<GamePlayer> gamePlayer = playerTracker->GetGamePlayer(networkNumber);
    if (lobbyPlayer) {
        // The flag comes before the removal, because RemoveLobbyPlayer sends an event that carries
        // it.
        lobbyPlayer->wasKicked = true;
        RemoveLobbyPlayer(*lobbyPlayer);
    }
    if (gamePlayer) {
        // For a player at another machine only the flag is set here; AnnounceDeparture passes it
        // on when that player goes.
        gamePlayer->wasKicked = true;
        if (gamePlayer->IsOwnPlayer()) Destroy(gamePlayer->SceneObject());
    }
}

void LobbyManager::OnVoteToKick(const MsgVoteToKick& vote) {
    const Ref<LobbyPlayer> target = GetLobbyPlayer(vote.networkPlayerToKick);
    if (!target) return;
    // In the hub the only vote that counts is the owner's, which is a kick and is told as one.
    const bool inHub = Scenes::ActiveName() == GameState::kHubScene;
    // Every machine that gets the vote may show it, except the target's own. The text names the
    // target and not the voter.
    if (vote.voteToKick && !inHub && !target->IsLocalPlayer()) ShowVoteInChat(*target);

    // The relay has made sure that the vote comes from the voter's own machine.
    const Ref<LobbyPlayer> voter = GetLobbyPlayer(vote.networkPlayerVoting);
    // From here on only the host acts. The player in slot 0, network number 1, cannot be removed
    // by a vote or by the owner.
    if (!isHost || !voter || target->Slot() == 0) return;
    if (!inHub) return CountVote(vote, *target);
    if (IsRoomOwnerOrHost(voter->OwnerConnection())) IssueKickMessage(target->networkNumber, KickReasons::HOST);
}

// A vote is against everybody at the target's device.
void LobbyManager::CountVote(const MsgVoteToKick& vote, const LobbyPlayer& target) {
    const int before = kickTracker.CountVotes(target.networkNumber);
    auto accused = GetLobbyPlayers();
    // Players at one device share a connection, so comparing connections finds everyone who would
    // go with the target.
    std::erase_if(accused, [&](const auto& player) { return player->OwnerConnection() != target.OwnerConnection(); });
    for (const auto& player : accused) {
        kickTracker.SetVote(vote.networkPlayerVoting, player->networkNumber, vote.voteToKick);
    }
    const int votes = kickTracker.CountVotes(target.networkNumber);
    // A repeated vote, or the withdrawal of one never cast, leaves the count as it was and must
    // not send another kick or update.
    if (votes == before) return;

    // Neither the host nor the target is expected to vote.
    const int needed = NumActiveConnections() - 2;
    // With five connections three votes are needed. With two the need is 0, so the first vote is
    // already enough. Withdrawing a vote never kicks, even if those left would suffice.
    if (vote.voteToKick) {
        Log::Info("{}/{} votes to kick player {}", votes, needed, target.networkNumber);
    } else {
        Log::Info("Cancelling vote to kick player {}", target.networkNumber);
    }
    if (vote.voteToKick && votes >= needed) {
        Log::Info("Enough votes received to kick player: {}", target.networkNumber);
        IssueKickMessage(target.networkNumber, KickReasons::VOTE);
    }
    for (const auto& player : accused) UpdateVoteKickCountForPlayer(player->networkNumber, votes);
}

void LobbyManager::UpdateVoteKickCountForPlayer(int networkNumber, int votes) {
    const MsgUpdateVoteKickCounts update{networkNumber, votes};
    // The host tells everyone. Any other machine raises the same message as a local event, so its
    // listeners handle both cases alike.
    if (isHost) return SendToAll(update);
    GameEventManager::SendEvent(NetworkMessageReceivedEvent({update.kId}, update));
}

void LobbyManager::RemovePlayerFromKickTracker(int networkNumber) {
    if (!IsNetworkNumber(networkNumber)) return;
    // The targets must be read before ClearPlayer wipes the votes. Each then gets a fresh count:
    // if player 2 was one of two voters against player 3, player 3 is now shown with 1.
    const std::vector<int> targets = kickTracker.VotesFromNetworkNumber(networkNumber);
    kickTracker.ClearPlayer(networkNumber);
    UpdateVoteKickCountForPlayer(networkNumber, 0);
    for (const int target : targets) UpdateVoteKickCountForPlayer(target, kickTracker.CountVotes(target));
}

}  // namespace tarnwick
