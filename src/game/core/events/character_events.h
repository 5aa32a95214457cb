#pragma once

#include <string>

#include "engine/net/net_types.h"
#include "game/core/animals.h"
#include "game/core/game_event_manager.h"
#include "game/core/game_phase.h"

namespace tarnwick {

class Character;
class Player;

/// A character reached the goal.
struct PlayerSucceedEvent : GameEvent {
    Ref<tarnwick::Character> character;

    explicit PlayerSucceedEvent(Ref<tarnwick::Character> character) : character(character) {}
};

struct PlayerKilledEvent : GameEvent {
    Ref<tarnwick::Player> player;
    std::string cause;

    PlayerKilledEvent(Ref<tarnwick::Player> player, std::string cause) : player(player), cause(std::move(cause)) {}
};

/// A character picked up a coin, or dropped it.
struct CoinPickupEvent : GameEvent {
    bool pickedUp;

    explicit CoinPickupEvent(bool pickedUp) : pickedUp(pickedUp) {}
};

/// In free play, a player switches between building and playing.
struct FreePlayPlayerSwitchEvent : GameEvent {
    int networkNumber;
    GamePhase phase;

    FreePlayPlayerSwitchEvent(int networkNumber, GamePhase phase) : networkNumber(networkNumber), phase(phase) {}
};

struct FreePlayCharacterRespawnEvent : GameEvent {
    Ref<Character> character;

    explicit FreePlayCharacterRespawnEvent(Ref<Character> character) : character(character) {}
};

struct CharacterPickedEvent : GameEvent {
    Animals chosenCharacter;
    NetId playerObjectId;
    NetId cursorObjectId;

    CharacterPickedEvent(Animals chosenCharacter, NetId playerObjectId, NetId cursorObjectId)
        : chosenCharacter(chosenCharacter), playerObjectId(playerObjectId), cursorObjectId(cursorObjectId) {}
};

/// A character starts or stops voting at a level portal.
struct CharacterVoteEvent : GameEvent {
    bool isVoting;
    NetId playerObjectId;
    NetId characterObjectId;

    CharacterVoteEvent(bool isVoting, NetId playerObjectId, NetId characterObjectId)
        : isVoting(isVoting), playerObjectId(playerObjectId), characterObjectId(characterObjectId) {}
};

}  // namespace tarnwick
