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
    bool MovementActivated = false;
    Ref<LevelSelectController> levelSelectController;
    Ref<GameObject> top, bottom;
    /// What the hub's camera takes in while the credits roll.
    Ref<Collider> cameraFrame;
    std::vector<Ref<Text>> AllCreditTexts, Remove;
    std::vector<Ref<SpriteRenderer>> AllCreditImages, RemovedImages;

    void Go();

    // The roll's animation events.
    void MovementDone() { MovementActivated = false; }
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
