/*
 * Shows a tick box with a randomly picked look; `checked` outlasts Hide, so Show brings the tick
 * back as it was.
 */
#include "game/party/checkbox.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"

namespace tarnwick {

void Checkbox::Awake() {
    GetComponent<SpriteRenderer>()->sprite = Random::Pick(boxes);
    check->sprite = Random::Pick(checks);
    check->SetEnabled(false);
}

void Checkbox::SetChecked(bool value) {
    // A new tick is shown by its clip.
    check->SetEnabled(value && (checked || !checkAnim));
    // Has to run before `checked` is updated: the sound belongs to a new tick only, while the
    // trigger fires at each true.
    if (checkAnim && value) {
        if (!checked) Audio::PostEvent("UI_InGame_PointAwarded", SceneObject());
        checkAnim->SetTrigger("Check");
    }
    checked = value;
}

void Checkbox::Show() {
    GetComponent<SpriteRenderer>()->SetEnabled(true);
    check->SetEnabled(checked);
}

void Checkbox::Hide() {
    GetComponent<SpriteRenderer>()->SetEnabled(false);
    check->SetEnabled(false);
}

}  // namespace tarnwick
