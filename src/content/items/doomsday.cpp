/*
 * Builds the meteor and the rising layers of lava for a doomsday, and the controller that uses
 * them. RegisterDoomsday files both under their names and AddDoomsday fetches them by the same
 * names, so registering has to come first. The lava is made of three layers, each with a wave and
 * a body sprite, described by lists that run side by side.
 */
#include "content/items/doomsday.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "game/blocks/collider_over_start.h"
#include "game/blocks/doomsday_event_controller.h"
#include "game/blocks/doomsday_lava.h"
#include "game/blocks/doomsday_meteor.h"
#include "game/character/collision_tag.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

constexpr float kWaveWidth = 4;  // units: the wave tile's width

void BuildMeteor(GameObject& root) {
    root.SetLayer(layers::kDefault);
    SetCollisionTag(root, Tag::Hazard | Tag::NoAttach);
    root.AddComponent<DoomsdayMeteor>();
    AddCircleTrigger(root, 0.36f);
    AddSprite(root, "items/hazards#meteor", {}, sorting::kEffects);
}

void BuildLavaWave(GameObject& root) {
    // The tile is a child, so the roll moves it about its parent, and the wave's root stays free
    // to be placed by others. X and Y both end at 0, where they began, which keeps the 3-second
    // loop smooth.
    GameObject& tile = AddSprite(root, "items/hazards#lava_wave", {}, sorting::kForegroundBackground).SceneObject();
    AddAnimator(root)
        .Clip("Roll", 3)
        .Loop()
        .On(tile)
        .X({{0, 0}, {1.5f, -0.4f}, {3, 0}}, Ease::InOut)
        .Y({{0, 0}, {0.75f, 0.12f}, {1.5f, 0}, {2.25f, -0.08f}, {3, 0}}, Ease::InOut);
}

void BuildLava(GameObject& root) {
    static const Template wave("Lava Wave", BuildLavaWave);
    root.SetLayer(layers::kDefault);
    SetCollisionTag(root, Tag::Hazard | Tag::NoAttach);
    auto& lava = root.AddComponent<DoomsdayLava>();
    lava.waveElementWidth = kWaveWidth;
    lava.waveElementPrefab = wave;
    lava.hazardCollider = AddBoxTrigger(root, {1, 1});
    root.AddComponent<ColliderOverStart>();

    // From the back: a deep layer, a middle one, and the front, whose body is the one that kills.
    const Color colours[] = {Color::Hex(0x9c2b3a), Color::Hex(0xe5483f), Color::Hex(0xf27a3a)};
    // The two rear layers are shifted by about a third and two thirds of the 4-unit wave, so that
    // the crests of the layers do not line up.
    const Vec3 offsets[] = {{-1.3f, 0.35f, 0}, {-2.6f, 0.12f, 0}, {0, -0.1f, 0}};
    const float speeds[] = {0.6f, 0.8f, 1.1f};
    // Each turn adds one entry to every list, so index i means the same layer in all of them; a
    // new layer needs an entry in each array above and a higher limit here. The bodies get orders
    // -1, 0 and 1, which draws the last one in front.
    for (int i = 0; i < 3; ++i) {
        GameObject& layer = root.AddChild("Wave Layer");
        lava.subwaves.emplace_back(layer);
        lava.waveElements.emplace_back(Instantiate(wave, layer));
        lava.subwaveOffsets.push_back(offsets[i]);
        lava.subwaveScales.push_back(1);
        lava.subwaveAnimationSpeeds.push_back(speeds[i]);
        lava.waveColors.push_back(colours[i]);
        SpriteRenderer& body = AddSprite(root, "items/hazards#lava_body", {}, sorting::kForegroundBackground, -1 + i);
        lava.bottomSprites.emplace_back(body.SceneObject());
    }
}

}  // namespace

void RegisterDoomsday() {
    Templates::Register("Doomsday Meteor", BuildMeteor);
    Templates::Register("Doomsday Lava", BuildLava);
}

void AddDoomsday() {
    auto& doomsday = GameObject::Create("Doomsday").AddComponent<DoomsdayEventController>();
    doomsday.meteorPrefabs = {Templates::Get("Doomsday Meteor")};
    doomsday.lavaPrefab = Templates::Get("Doomsday Lava");
}

}  // namespace tarnwick
