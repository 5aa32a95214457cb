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
    Ref<tarnwick::Character> Character;

    explicit PlayerSucceedEvent(Ref<tarnwick::Character> character) : Character(character) {}
};

struct PlayerKilledEvent : GameEvent {
    Ref<tarnwick::Player> Player;
    std::string Cause;

    PlayerKilledEvent(Ref<tarnwick::Player> player, std::string cause) : Player(player), Cause(std::move(cause)) {}
};

/// A character picked up a coin, or dropped it.
struct CoinPickupEvent : GameEvent {
    bool PickedUp;

    explicit CoinPickupEvent(bool pickedUp) : PickedUp(pickedUp) {}
};

/// In free play, a player switches between building and playing.
struct FreePlayPlayerSwitchEvent : GameEvent {
    int NetworkNumber;
    GamePhase Phase;

    FreePlayPlayerSwitchEvent(int networkNumber, GamePhase phase) : NetworkNumber(networkNumber), Phase(phase) {}
};

struct FreePlayCharacterRespawnEvent : GameEvent {
    Ref<Character> character;

    explicit FreePlayCharacterRespawnEvent(Ref<Character> character) : character(character) {}
};

struct CharacterPickedEvent : GameEvent {
    Animals ChosenCharacter;
    NetId PlayerObjectId;
    NetId CursorObjectId;

    CharacterPickedEvent(Animals chosenCharacter, NetId playerObjectId, NetId cursorObjectId)
        : ChosenCharacter(chosenCharacter), PlayerObjectId(playerObjectId), CursorObjectId(cursorObjectId) {}
};

/// A character starts or stops voting at a level portal.
struct CharacterVoteEvent : GameEvent {
    bool IsVoting;
    NetId PlayerObjectId;
    NetId CharacterObjectId;

    CharacterVoteEvent(bool isVoting, NetId playerObjectId, NetId characterObjectId)
        : IsVoting(isVoting), PlayerObjectId(playerObjectId), CharacterObjectId(characterObjectId) {}
};

}  // namespace tarnwick
