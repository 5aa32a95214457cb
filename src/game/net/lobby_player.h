#pragma once

#include <string>

#include "engine/net/lobby_member.h"
#include "game/character/animals.h"
#include "game/input/input_receiver.h"
#include "game/net/net_enums.h"

namespace tarnwick {

class Character;
class Cursor;
class EmoteSystem;
class Player;

/// One player's slot in the session, in the hub and in every level.
// TODO(net): start-up, picking a character, the hub's commands, notices and clean-up.
class LobbyPlayer : public LobbyMember, public InputReceiver {
public:
    enum class Status { INACTIVE, CURSOR, CHARACTER, READY, COUCH };
    using SocialPlatform = tarnwick::SocialPlatform;
    static constexpr SocialPlatform LocalMachinePlatform = SocialPlatform::Android;

    Synced<bool> LockedForLoad{*this};
    Synced<NetId> characterNetID{*this};
    Synced<NetId> cursorNetID{*this};
    Synced<std::uint16_t> playerNodeID{*this};
    Synced<bool> IsHost{*this};
    /// The slot of the room's owner; only the host's LobbyManagerManager writes it.
    Synced<int> hostIndex{*this};
    Synced<std::string> AccountID{*this};
    Synced<std::string> platformUniqueID{*this};
    Synced<SocialPlatform> platform{*this};
    Synced<bool> hasVerifiedSocialAccount{*this};
    Synced<int> networkNumber{*this};
    Synced<int> localNumber{*this};
    Synced<Animals> PickedAnimal{*this};
    Synced<Status> playerStatus{*this};
    Synced<Color> PlayerColor{*this, colors::kClear};
    SyncedList<int> characterOutfitsList{*this, "characterOutfitsList"};
    Synced<std::uint64_t> SteamID{*this};
    Synced<tarnwick::ConnectionQuality> ConnectionQuality{*this};
    Synced<int> handicap{*this, 100};
    Synced<std::string> playerName{*this};
    Synced<bool> MainUser{*this};
    Synced<double> SkillMean{*this};
    Synced<double> SkillStdDev{*this};
    Synced<bool> InitializedByLocalPlayer{*this};

    Ref<Character> characterInstance;
    Ref<Cursor> cursorInstance;
    Ref<Player> LocalPlayer;
    Ref<tarnwick::EmoteSystem> EmoteSystem;
    bool WasKicked = false;
    bool Muted = false;
    bool Initialized = false;

    bool IsWearingSkin() const { return characterOutfitsList.Count() > 3 && characterOutfitsList[3] != -1; }
    bool IsLocalPlayer() const { return IsOwnPlayer(); }
    void SetPlayerStatus(Status status) {
        if (HasAuthority()) CmdSetPlayerStatus(status);
        playerStatus = status;
    }
    void ReturnToLobbyFun() {}
    void ReceiveEvent(InputEvent&) override {}

private:
    void OnIShouldNotBeHere() {}

public:
    Command<&LobbyPlayer::playerStatus> CmdSetPlayerStatus{*this, "CmdSetPlayerStatus"};
    Command<&LobbyPlayer::OnIShouldNotBeHere> CmdIShouldNotBeHere{*this, "CmdIShouldNotBeHere"};
};

}  // namespace tarnwick
