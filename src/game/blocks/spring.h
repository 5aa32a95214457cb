#pragma once

#include <map>

#include "game/blocks/placeable.h"

namespace tarnwick {

class Animator;
class Character;
struct Collision;

/// Throws a character that lands on its top.
class Spring : public Placeable {
public:
    /// The top; a contact that does not involve it pushes nobody.
    Ref<GameObject> trigger;
    float strength = 20;
    /// In its own frame.
    Vec2 direction{0, 1};
    /// Trigger "Triggered".
    Ref<Animator> springAnimator;
    /// Seconds between two pushes of one character.
    static constexpr float pushDelay = 0.2f;

protected:
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override { OnCollisionStay(collision); }
    void OnCollisionStay(const Collision& collision) override;

private:
    void Push(Character& character);
    void Bounce();

    std::map<Ref<Character>, float> lastPushed;
};

}  // namespace tarnwick
