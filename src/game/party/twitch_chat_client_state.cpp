/*
 * Links the networked voting state to the local chat controller. On waking, the object registers
 * itself with the controller, and the methods wrapped as client calls pass the host's messages on
 * to it. Without a controller they do nothing.
 */
#include "game/party/twitch_chat_client_state.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/party/twitch_chat_controller.h"

namespace tarnwick {

void TwitchChatClientState::Awake() {
    instance = *this;
    if (const auto controller = TwitchChatController::Instance()) controller->twitchChatClientState = *this;
    Log::Info("Spawned Twitch Chat ClientState...");
}

void TwitchChatClientState::OnDestroy() {
    // Only the registered object clears the reference, so destroying an older one can't unregister
    // its replacement.
    if (instance.Get() == this) instance = nullptr;
}

void TwitchChatClientState::AddPlayerWithTwitchItem(int networkNumber) {
    // Only the side with authority may change the synced list. Checking first keeps each number in
    // it once, however many voted items the player picks.
    if (HasAuthority() && !HasPlayerWithTwitchItem(networkNumber)) playersWithTwitchItem.Add(networkNumber);
}

bool TwitchChatClientState::HasPlayerWithTwitchItem(int networkNumber) const {
    return std::ranges::find(playersWithTwitchItem, networkNumber) != playersWithTwitchItem.end();
}

void TwitchChatClientState::UserVotedMessage(std::string username) {
    if (const auto controller = TwitchChatController::Instance()) controller->EnqueueVotedUsername(username);
}

void TwitchChatClientState::ClearUserVotedMessages() {
    if (!TwitchChatController::platformHasTwitchIntegration) return;
    if (const auto controller = TwitchChatController::Instance()) controller->ClearVotedUsernames();
}

void TwitchChatClientState::DistributeVoteIntoPartyBox(int numberToPutIntoPartyBox) {
    if (!TwitchChatController::platformHasTwitchIntegration) return;
    if (const auto controller = TwitchChatController::Instance()) controller->DistributeVotes(numberToPutIntoPartyBox);
}

void TwitchChatClientState::UserPlacedTwitchPiece(std::vector<std::string> fireworksUsernames, Vec3 position) {
    if (!TwitchChatController::platformHasTwitchIntegration) return;
    if (const auto controller = TwitchChatController::Instance())
        controller->SpawnNameFireworks(fireworksUsernames, position);
}

}  // namespace tarnwick
