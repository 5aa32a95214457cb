/*
 * Rolls the credits through a window between two heights. Go rewinds all the lines, inactive ones
 * too, and starts the animation; each frame Update then compares every listed line's height with
 * the two marks, waking it inside the window and handing it to a fade routine above. A line that
 * has passed leaves its working list, so the lists shrink during a roll and the next Go gathers
 * them afresh.
 */
#include "game/hub/credit_mover.h"

#include "engine/animation/animator.h"
#include "engine/core/collections.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/hub/level_select_controller.h"
#include "game/input/zoom_camera.h"

namespace tarnwick {
namespace {

Ref<Collider> CreditColliderOf(const Component& element) {
    return element.GetComponentInParent<Collider>(Search::IncludeInactive);
}

void SetCreditSolid(const Component& element, bool solid) {
    if (const auto collider = CreditColliderOf(element)) collider->SetEnabled(solid);
}

/// Texts keep their ink, which is no tint here; pictures take white, their neutral tint.
void PaintCredit(Component& element, float alpha) {
    if (auto* text = dynamic_cast<Text*>(&element)) {
        text->color.a = alpha;
        text->outlineColor.a = std::min(text->outlineColor.a, alpha);
    } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(&element)) {
        sprite->color = colors::kWhite.WithAlpha(alpha);
    }
}

/// Hides the element, lays it down and brings it back white, ready to rise.
void RewindCredit(Component& element) {
    element.SetEnabled(false);
    SetCreditSolid(element, false);
    PaintCredit(element, 1);
}

}  // namespace

void CreditMover::Start() {
    allCreditTexts = SceneObject().GetComponentsInChildren<Text>();
    allCreditImages = SceneObject().GetComponentsInChildren<SpriteRenderer>();
}

void CreditMover::Go() {
    if (movementActivated) return;
    movementActivated = true;
    if (animator) animator->SetTrigger("StartCredits");
    allCreditTexts = SceneObject().GetComponentsInChildren<Text>(Search::IncludeInactive);
    for (const auto& text : allCreditTexts) RewindCredit(*text);
    remove.clear();
    allCreditImages = SceneObject().GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive);
    for (const auto& image : allCreditImages) RewindCredit(*image);
    removedImages.clear();
}

void CreditMover::CreditCameraBounds() {
    if (!levelSelectController) return;
    levelSelectController->GotoCreditCameraMode();
    if (const auto camera = levelSelectController->mainCamera; camera && cameraFrame) camera->AddTarget(*cameraFrame);
}

void CreditMover::ReturnToRegularCameraBounds() {
    if (!levelSelectController) return;
    levelSelectController->GotoRegularCameraBounds();
    if (const auto camera = levelSelectController->mainCamera; camera && cameraFrame) {
        camera->RemoveTarget(*cameraFrame);
    }
}

template <class T>
void CreditMover::Rise(std::vector<Ref<T>>& elements, std::vector<Ref<T>>& passed) {
    // A missing mark counts as height 0.
    const float upper = top ? top->Position().y : 0;
    const float lower = bottom ? bottom->Position().y : 0;
    for (const auto& element : elements) {
        if (!element) continue;
        const float y = element->SceneObject().Position().y;
        // With the marks at 0 and 10, a line at 4 wakes, one at -1 stays as it is, and one at 10.5
        // starts fading.
        if (y > upper) {
            StartRoutine(FadeAndHide(Ref<Component>(element)));
            passed.push_back(element);
        } else if (y > lower) {
            element->SetEnabled(true);
            SetCreditSolid(*element, true);
        }
    }
    // Done after the loop, since erasing from the list while walking it would upset the iteration.
    // Off the list, a line gets no second fade.
    for (const auto& element : passed) ::tarnwick::Remove(elements, element);
}

void CreditMover::Update() {
    if (!movementActivated) return;
    Rise(allCreditTexts, remove);
    Rise(allCreditImages, removedImages);
}

Routine CreditMover::FadeAndHide(Ref<Component> element) {
    // Runs from 1 towards 0 in about a second of game time. The line may be destroyed between two
    // frames, hence the check on each pass.
    for (float t = 1; t > 0; t -= Time::Delta()) {
        if (!element) co_return;
        PaintCredit(*element, t);
        // The first pass, with t at exactly 1, leaves the line solid; once t has dropped, nobody
        // can stand on it.
        if (t < 1) SetCreditSolid(*element, false);
        co_await NextFrame();
    }
    if (element) element->SetEnabled(false);
}

}  // namespace tarnwick
