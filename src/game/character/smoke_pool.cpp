/*
 * Keeps a ring of ready-made smoke effects for each type and replays the oldest instead of
 * creating new ones. Awake starts Fill, which builds the rings over many frames; the spawn methods
 * then take an effect, place it and call Poof. They return null while a type's ring is still
 * empty.
 */
#include "game/character/smoke_pool.h"

#include "engine/render/sprite_renderer.h"
#include "game/character/smoke_effect.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

using enum SmokePool::SmokeType;
constexpr std::array kFillOrder{JUMP, LAND, POOF, UIPOOF, WallL, WallR, MULTIJUMP, AnimalCannonSmoke, AnimalCannonBlur};

}  // namespace

SmokePool& SmokePool::Instance() {
    if (!instance) instance = GameObject::Create("SmokePool").AddComponent<SmokePool>();
    return *instance;
}

void SmokePool::SetTemplate(SmokeType type, Template prefab) {
    rings.at(static_cast<std::size_t>(type)).prefab = std::move(prefab);
}

void SmokePool::Awake() {
    // A second pool destroys itself, so the first keeps its effects.
    if (instance && instance != this) {
        Destroy(SceneObject());
        return;
    }
    instance = this;
    SceneObject().MakePersistent();
    StartRoutine(Fill());
}

Routine SmokePool::Fill() {
    for (const SmokeType type : kFillOrder) {
        Ring& ring = rings[static_cast<std::size_t>(type)];
        while (ring.prefab && ring.effects.size() < ring.size) {
            ring.effects.emplace_back(Instantiate<SmokeEffect>(ring.prefab, SceneObject()));
            // One effect a frame spreads the cost of creating them. A type without a template when
            // its turn comes is skipped.
            co_await NextFrame();
        }
    }
    initialized = true;
}

Ref<SmokeEffect> SmokePool::TakeOldest(SmokeType type) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= rings.size() || rings[index].effects.empty()) return nullptr;
    std::vector<Ref<SmokeEffect>>& effects = rings[index].effects;
    // Turns a, b, c into b, c, a and hands out a, even if it is still playing.
    std::rotate(effects.begin(), effects.begin() + 1, effects.end());
    return effects.back();
}

Ref<SmokeEffect> SmokePool::SpawnSmoke(SmokeType type, Vec3 position, float scale, Color tint, int layer) {
    const Ref<SmokeEffect> effect = TakeOldest(type);
    if (!effect) return nullptr;
    GameObject& object = effect->SceneObject();
    // The offset grows with the puff, except for MULTIJUMP: at scale 2 an offset of 0.5 becomes 1,
    // but stays 0.5 there.
    object.SetPosition(position + effect->positionOffset * (type == MULTIJUMP ? 1 : scale));
    object.SetLocalScale(effect->defaultScale * scale);
    // A negative layer leaves the one from the effect's last use.
    if (layer >= 0) object.SetLayer(layer);
    effect->spriteRenderer->color = tint;
    effect->Poof();
    return effect;
}

Ref<SmokeEffect> SmokePool::SpawnSmoke(SmokeType type, Vec3 position, float scale, Color tint,
                                       std::string_view layerName) {
    return SpawnSmoke(type, position, scale, tint, layers::Named(layerName));
}

Ref<SmokeEffect> SmokePool::SpawnSmokeTransform(SmokeType type, const GameObject& at, std::optional<Color> tint) {
    const Ref<SmokeEffect> effect = TakeOldest(type);
    if (!effect) return nullptr;
    GameObject& object = effect->SceneObject();
    object.SetPosition(at.Position());
    object.SetRotation(at.Rotation());
    object.SetLocalScale(at.WorldScale());
    // Without a tint the effect keeps the colour of its last use.
    if (tint) effect->spriteRenderer->color = *tint;
    effect->Poof();
    return effect;
}

}  // namespace tarnwick
