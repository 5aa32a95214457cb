/*
 * Gathers the sprites and animators under three holders once, at the start, then gives each row
 * its tint, sorting layer and animation speed. Apply reads the public fields as they stand, once
 * or, with `updateAlways`, in each frame. Waves added under a holder later are not found.
 */
#include "game/blocks/wave_system.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/layers.h"

namespace tarnwick {

WaveSystem::Row WaveSystem::Gather(const Ref<GameObject>& holder) {
    if (!holder) return {};
    return {holder->GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive),
            holder->GetComponentsInChildren<tarnwick::Animator>(Search::IncludeInactive)};
}

void WaveSystem::Start() {
    front = Gather(frontwaves);
    back = Gather(backwaves);
    veryFront = Gather(veryFrontWaves);
    Apply();
}

void WaveSystem::Update() {
    if (updateAlways) Apply();
}

void WaveSystem::Apply() {
    // The flag holds back the tints as well as the layers; the speeds below are set either way.
    if (!dontUpdateLayerOrder) {
        const auto paint = [](Row& row, Color tint, const char* layer) {
            for (const auto& sprite : row.sprites) {
                if (!sprite) continue;
                sprite->color = tint;
                sprite->sortingLayer = layer;
            }
        };
        paint(front, frontWaveColor, sorting::kForegroundBackground);
        paint(back, backWaveColor, sorting::kBackground1);
        paint(veryFront, veryFrontWaveColor, sorting::kForegroundBackground);
        // The front row is on the same layer, so it is the order within it that sets this row
        // apart.
        for (const auto& sprite : veryFront.sprites) {
            if (sprite) sprite->sortingOrder = 6;
        }
    }
    const auto pace = [](Row& row, float speed) {
        for (const auto& animator : row.animators) {
            if (animator) animator->speed = speed;
        }
    };
    pace(front, frontAnimatorSpeed);
    pace(back, backAnimatorSpeed);
    pace(veryFront, veryFrontAnimatorSpeed);
}

}  // namespace tarnwick
