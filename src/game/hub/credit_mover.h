#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

class Animator;
class Collider;
class LevelSelectController;
class SpriteRenderer;
class Text;

/// The credits, carried up through the hub by an animation. A line wakes, to be seen and stood on, when it rises past
/// `bottom`, and fades away past `top`.
class CreditMover : public Component {
public:
    Ref<Animator> animator;  // trigger "StartCredits"
    bool movementActivated = false;
    Ref<LevelSelectController> levelSelectController;
    Ref<GameObject> top, bottom;
    /// What the hub's camera takes in while the credits roll.
    Ref<Collider> cameraFrame;
    std::vector<Ref<Text>> allCreditTexts, remove;
    std::vector<Ref<SpriteRenderer>> allCreditImages, removedImages;

    void Go();

    // The roll's animation events.
    void MovementDone() { movementActivated = false; }
    void CreditCameraBounds();
    void ReturnToRegularCameraBounds();

private:
    void Start() override;
    void Update() override;
    template <class T>
    void Rise(std::vector<Ref<T>>& elements, std::vector<Ref<T>>& passed);
    Routine FadeAndHide(Ref<Component> element);
};

}  // namespace tarnwick
