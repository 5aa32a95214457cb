#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/character/animals.h"
#include "game/character/character_touches.h"
#include "game/frame/game_event.h"
#include "game/hub/handicap_action.h"

namespace tarnwick {

class Animator;
class Character;
class Collider;
class Text;

/// Three pads and a board: landing on a pad adds to, takes from or resets one's own handicap, the share of earned
/// points that the score keeper credits. The lobby player holds the value; the pads ask for changes and animate.
class handicap : public Component, public IGameEventListener {
public:
    using HandicapAction = tarnwick::HandicapAction;

    std::vector<Ref<GameObject>> HandicapLineSlots;  // by slot
    Template HandicapLineTemplate;
    Ref<Collider> Add, Reduce, Reset;
    Ref<Animator> AddAnim, ReduceAnim, ResetAnim;  // trigger "press"
    int increment = 10;
    float coolDownTimer = 0;
    float coolDownTime = 0.4f;  // unscaled seconds

    static void sendHandicapMessage(int handicapValue, int player, HandicapAction action);
    void handleEvent(GameEvent& e) override;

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
};

/// One line of the handicap board: the animal, its handicap in percent and a bar of that length.
class HandicapLine : public Component, public IGameEventListener {
public:
    Ref<Text> AnimalName, HandicapNumber;
    Ref<GameObject> ScorelineStretcher;
    Vec3 initialScale{1, 1, 1};
    int PlayerNetworkNumber = 0;
    float animateSpeed = 0.4f;
    Animals currentAnimal = Animals::NONE;
    bool isWearingSkin = false;
    int targetHandicap = -999;
    float currentHandicapFloat = 1;
    bool currentlyShown = true;

    void handleEvent(GameEvent& e) override;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Show(bool shown);
};

}  // namespace tarnwick
