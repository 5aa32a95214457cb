#pragma once

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "game/core/animals.h"

namespace tarnwick {

class PlayerCursor;
class GameObject;
class LobbyPlayer;

/// What the hub does as the lobby players pick their animals and give them up; the hub lies above the session.
class AnimalPicking {
public:
    virtual bool IsCharacterTaken(Animals animal) const = 0;
    virtual void ShowHotseatMessageForPlayer(Ref<LobbyPlayer> lobbyPlayer) = 0;
    virtual void HideCursor(Ref<PlayerCursor> cursor, bool sound) = 0;
    virtual void ResetCharacter(Ref<GameObject> characterObject, Ref<GameObject> lobbyPlayerObject) = 0;
    /// From the host, to every machine: the player in that slot now runs that animal.
    virtual void AnnouncePickedCharacter(int slot, Animals animal, Color color, bool hotseat) = 0;

protected:
    ~AnimalPicking() = default;
};

}  // namespace tarnwick
