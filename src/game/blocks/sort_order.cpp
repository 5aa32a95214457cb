/*
 * Collects an object's sprite renderers and first particle system once, at construction, each with
 * its sorting order of that moment. SetSortOrder then adds a base to every remembered order, so
 * their layering among themselves is kept.
 */
#include "game/blocks/sort_order.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/placeable.h"

namespace tarnwick {

namespace {

std::vector<Ref<SpriteRenderer>> SpritesToSort(GameObject& object, bool limitToArtSprites) {
    if (limitToArtSprites) {
        if (const auto piece = object.GetComponent<Placeable>()) return piece->artSprites;
        Log::Info("Something went wrong with SpriteOrder system");
    }
    return object.GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive);
}

}  // namespace

SortOrder::SortOrder(GameObject& object, bool limitToArtSprites) {
    const auto add = [this](Ref<Renderer> renderer) {
        if (renderer) members.push_back({renderer, renderer->sortingOrder});
    };
    for (const auto& sprite : SpritesToSort(object, limitToArtSprites)) add(sprite);
    add(object.GetComponentInChildren<ParticleSystem>(Search::IncludeInactive));
}

void SortOrder::SetSortOrder(int baseOrder) {
    currentBaseOrder = baseOrder;
    for (const Member& member : members) {
        // Adds to the remembered order, not the present one, so calls do not pile up: 3 with a
        // base of 100 gives 103 each time.
        if (member.renderer) member.renderer->sortingOrder = baseOrder + member.relativeOrder;
    }
}

}  // namespace tarnwick
