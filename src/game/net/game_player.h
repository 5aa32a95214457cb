#pragma once

#include <string>

#include "engine/net/net_component.h"
#include "game/character/animals.h"
#include "game/match/game_phase.h"

namespace tarnwick {

class Character;
class Controller;
class Cursor;
class Player;

/// One player in a level.
// TODO(net): start-up, commands and client calls.
class GamePlayer : public NetComponent {
public:
    Synced<NetId> characterNetID{*this};
    Synced<NetId> cursorNetID{*this};
    Synced<int> networkNumber{*this};
    Synced<int> localNumber{*this};
    Synced<Animals> PickedAnimal{*this};
    Synced<std::string> playerName{*this};
    SyncedList<int> characterOutfitsList{*this, "characterOutfitsList"};
    Synced<Color> PlayerColor{*this, colors::kClear};
    Synced<GamePhase> InPhase{*this};
    Synced<int> Handicap{*this, 1};
    Synced<bool> InitializedByLocalPlayer{*this};

    Ref<Cursor> CursorInstance;
    Ref<Character> CharacterInstance;
    Ref<Player> LocalPlayer;
    Ref<Controller> Control;
    bool WasKicked = false;
    bool Initialized = false;
    int TurnOrder = 0;
    int lives = 0;

    bool IsWearingSkin() const { return characterOutfitsList.Count() > 3 && characterOutfitsList[3] != -1; }
    bool IsLocalPlayer() const { return IsOwnPlayer(); }
};

}  // namespace tarnwick
