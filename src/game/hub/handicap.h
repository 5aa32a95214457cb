#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/character/character_touches.h"
#include "game/core/animals.h"
#include "game/core/game_event.h"
#include "game/core/handicap_action.h"

namespace tarnwick {

class Animator;
class Character;
class Collider;
class HandicapLine;
class LobbyPlayer;
class Text;

/// Three pads and a board: landing on a pad adds to, takes from or resets one's own handicap, the share of earned
/// points that the score keeper credits. The lobby player holds the value; the pads ask for changes and animate.
class HandicapBoard : public Component, public IGameEventListener {
public:
    using HandicapAction = tarnwick::HandicapAction;

    std::vector<Ref<GameObject>> handicapLineSlots;  // by slot
    Template handicapLineTemplate;
    Ref<Collider> add, reduce, reset;
    Ref<Animator> addAnim, reduceAnim, resetAnim;  // trigger "press"
    /// Tells what the pads do, in the board's empty foot: shown while its last two lines are.
    Ref<GameObject> padsHint;
    int increment = 10;
    float coolDownTimer = 0;
    float coolDownTime = 0.4f;  // unscaled seconds

    static void SendHandicapMessage(int handicapValue, int player, HandicapAction action);
    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override { onPads.Leave(other); }
    void Land(Character& character, const Collider& with);
    void Animate(HandicapAction action);

    CharacterTouches onPads;
    std::vector<Ref<HandicapLine>> lines;
};

/// One line of the handicap board: the animal (or, while its player picks one, the player's name), its handicap in
/// percent and a bar of that length.
class HandicapLine : public Component, public IGameEventListener {
public:
    /// Whom a line shows among the seats: the player of that number, whether or not an animal is picked (the handicap
    /// holds while one picks again), but never the dedicated host's placeholder, who scores nothing.
    static Ref<LobbyPlayer> ShownPlayer(std::span<const Ref<LobbyPlayer>> slots, int networkNumber);

    Ref<Text> animalName, handicapNumber;
    Ref<GameObject> scorelineStretcher;
    Vec3 initialScale{1, 1, 1};
    int playerNetworkNumber = 0;
    float animateSpeed = 0.4f;
    Animals currentAnimal = Animals::NONE;
    bool isWearingSkin = false;
    int targetHandicap = -999;
    float currentHandicapFloat = 1;
    bool currentlyShown = true;
    std::string currentName;

    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Show(bool shown);
    std::string NameOf(const LobbyPlayer& player) const;
};

}  // namespace tarnwick
