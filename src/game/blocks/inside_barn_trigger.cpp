/*
 * Stay contacts raise a flag that each fixed step spends to choose which way the front fades.
 * Enter and exit contacts keep a list of visitors, which decides when stay contacts are heard at
 * all. The sprites that go with the front share its alpha, and the others get the complement.
 */
#include "game/blocks/inside_barn_trigger.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/collision_tag.h"

namespace tarnwick {

void InsideBarnTrigger::FixedUpdate() {
    // Reading clears the flag, so the front starts back at the first step that no stay contact
    // preceded.
    const float goal = std::exchange(characterInside, false) ? 0 : 1;
    const float alpha = MoveTowards(barnfront->color.a, goal, fadeSpeed * Time::Delta());
    barnfront->color.a = alpha;
    for (const auto& sprite : allSprites) {
        if (sprite) sprite->color.a = alpha;
    }
    for (const auto& sprite : showSprites) {
        if (sprite) sprite->color.a = 1 - alpha;
    }
}

void InsideBarnTrigger::OnTriggerEnter(Collider& other) {
    if (HasAny(CollisionTag::Of(other), Tag::Player) && characters.Arrive(other)) SetHearing(ContactPhase::Stay, true);
}

void InsideBarnTrigger::OnTriggerStay(Collider& other) {
    if (HasAny(CollisionTag::Of(other), Tag::Player)) characterInside = true;
}

void InsideBarnTrigger::OnTriggerExit(Collider& other) {
    if (characters.Leave(other)) SetHearing(ContactPhase::Stay, false);
}

}  // namespace tarnwick
