#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "game/character/character_touches.h"

namespace tarnwick {

class Character;
class Controller;
class Player;

/// The hub's couch, on which players who share a controller sit. It is gone in an online game.
class HotSeat : public Component {
public:
    struct Seat {
        Vec3 position;
        bool occupied = false;
        Ref<Character> character;
    };

    std::vector<Ref<GameObject>> seatPositions;
    /// Shows how to sit down while somebody stands at the couch.
    Ref<GameObject> guideClickTag;
    std::vector<Ref<Character>> charactersAtCouch;

    void SitPlayer(Player& player);
    void UnsitPlayer(Player& player);
    bool IsSeatAvailable() const;
    int GetSeatsTaken() const;
    bool CharacterAtCouch(Ref<Character> character) const;

    int PlayersWithController(Ref<Controller> controller) const;
    std::vector<Ref<Player>> GetAllPlayersWithController(Ref<Controller> controller) const;

private:
    using Slots = std::array<Ref<Player>, 4>;

    void Start() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetHidden(bool value);
    void HideGuide();

    std::vector<Seat> seats;
    std::map<Ref<Controller>, Slots> playerControlMap;
    bool hidden = false;
    CharacterTouches visitors;
};

}  // namespace tarnwick
