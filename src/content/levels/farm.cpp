/*
 * Builds the farm's painted backdrop and the props that its map places: a stable, a wind pump, a
 * duck, a honey pool and a hive. RegisterFarm hands the prop builders to the templates by name and
 * the backdrop to the level scene, and they run when those ask for them. Hills, trees, buildings
 * and crops on one layer share a ridge, which keeps them on the same crest. Sounds of the duck and
 * the bees are fired by events in their animation clips, so the sound component is added before
 * the clip that calls it.
 */
#include "content/levels/farm.h"

#include "content/levels/level_props.h"
#include "content/levels/level_scene.h"
#include "content/scenery/backdrop.h"
#include "engine/animation/animator.h"
#include "engine/map/map_object.h"
#include "engine/physics/collider.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "game/blocks/animation_triggers_sound.h"
#include "game/blocks/honey.h"
#include "game/blocks/inside_barn_trigger.h"
#include "game/blocks/offset_animation.h"
#include "game/blocks/placeable_metadata.h"
#include "game/blocks/reverb_audio_trigger.h"
#include "game/character/collision_tag.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

void AddFarmSky(GameObject& backdrop) {
    BackdropLayer sky(backdrop, "Sky", 0.05f);
    sky.Sky({{0, Color::Hex(0xfbd9a5)}, {0.35f, Color::Hex(0xe9ecc9)}, {1, Color::Hex(0x6fb7dd)}}, -3, 10);
    sky.Sun({-4.5f, 1.9f}, 1.7f, Color::Hex(0xfff6d2));
    sky.Clouds(18, 1.5f, 4.5f, Color::Hex(0xfffaf0, 0.55f), 0.7f, 0.08f);

    BackdropLayer clouds(backdrop, "Clouds", 0.16f);
    clouds.Clouds(17, 4.5f, 11, Color::Hex(0xfffaf0), 1.25f, 0.22f);
    for (const Vec2& place : {Vec2(-12, 5), Vec2(-13, 5.5f), Vec2(-13.8f, 4.7f)}) {
        GameObject& bird = clouds.Put("scenery/nature#bird", place, 0.9f, Color::Hex(0x7f8fb0)).SceneObject();
        clouds.Drift(bird, 1.1f);
        // The length of a wingbeat comes from the bird's x, so the three flap out of step: 0.66 at
        // -12, 0.715 at -13 and 0.759 at -13.8. It needs a negative x; at zero or above, the clip
        // would have no length.
        const float beat = -0.055f * place.x;
        // The scale passes through zero to -0.5, which turns the bird's shape over for the other
        // half of the beat, and it ends where it began so the loop does not jump.
        AddAnimator(bird).Clip("Flap", beat).Loop().ScaleY({{0, 0.9f}, {beat / 2, -0.5f}, {beat, 0.9f}}, Ease::InOut);
    }
}

/// Slanting strips of crops below the crest of a hill.
void AddCrops(BackdropLayer& layer, const Ridge& ridge, Vec2 fromTo, Color crop) {
    constexpr float kRow = 0.42f;
    // Stepping by two rows leaves a gap as wide as each strip. The end bounds where a strip
    // starts, not where it stops: a field 7 wide gets nine strips, and the last reaches 0.14 past
    // it.
    for (float x = fromTo.x; x < fromTo.y; x += 2 * kRow) {
        const Vec2 left(x, ridge.At(x) - 0.3f);
        const Vec2 right(x + kRow, ridge.At(x + kRow) - 0.3f);
        const Vec2 downhill(-2.2f, -2.6f);
        AddShape(layer.object, {left, right, right + downhill, left + downhill}, crop, sorting::kSky).bottomColor =
            crop.WithAlpha(0);
    }
}

void AddFarmBackdrop() {
    GameObject& backdrop = GameObject::Create("Backdrop");
    backdrop.SetPosition(Vec2(24, 11));
    AddFarmSky(backdrop);

    BackdropLayer range(backdrop, "Far Hills", 0.22f);
    range.Hills({0.2f, 1.4f, 27, 0.4f}, Color::Hex(0xbcc3dc), Color::Hex(0xd5d3d2), 2);

    const std::vector<Sprite> trees{"scenery/nature#tree", "scenery/nature#poplar", "scenery/nature#tree"};
    const Ridge downs{-1.3f, 0.9f, 19, 2.2f};
    BackdropLayer far(backdrop, "Downs", 0.32f);
    far.Plant(downs, trees, Color::Hex(0xa5c2b2), 0.55f, 2, {-70, 70});
    far.Hills(downs, Color::Hex(0xbdd2b4), Color::Hex(0xb0c9ac), 2);
    GameObject& mill = far.Put("scenery/village#mill", {-9.5f, downs.At(-9.5f) - 0.3f}, 1.1f).SceneObject();
    AddSpin(AddSprite(mill, "scenery/village#sails", {0, 1.7f}, sorting::kSky).SceneObject(), 24);

    const Ridge fields{-2.6f, 0.9f, 25, 0.9f};
    BackdropLayer middle(backdrop, "Fields", 0.45f);
    middle.Plant(fields, trees, Color::Hex(0x8fb897), 0.85f, 3, {-70, 70});
    middle.Put("levels/farm#barn", {2.6f, fields.At(2.6f) - 0.15f}, 1.05f);
    middle.Hills(fields, Color::Hex(0xc6d497), Color::Hex(0x9fbf92), 2.5f);
    // Fields repeat every 19: 7 of yellow crop, 3 bare, 6 of green, 3 bare. From -6 that leaves 1
    // to 4 open along the crest, which is where the barn stands, at 2.6.
    for (const float from : {-44.0f, -25.0f, -6.0f, 13.0f, 32.0f}) {
        AddCrops(middle, fields, {from, from + 7}, Color::Hex(0xecd98f));
        AddCrops(middle, fields, {from + 10, from + 16}, Color::Hex(0xa6c488));
    }

    const Ridge woods{-5.4f, 0.7f, 17, 9};
    BackdropLayer near(backdrop, "Orchard", 0.65f);
    near.Plant(woods, trees, Color::Hex(0x6c9f84), 1.3f, 2.8f, {-70, 70});
    near.Hills(woods, Color::Hex(0x80b08c), Color::Hex(0x4d6a70), 4);
}

/// Five cells wide and three high, without its roof. Characters walk through, and its front lets them be seen.
void BuildStable(GameObject& root) {
    AddLevelProp(root, "levels/farm#stable-inside");
    GameObject& room = root.AddChild("Room", {0, 1.5f});
    // Slightly smaller than the five by three stable, leaving 0.05 free on each side. The reverb
    // and the fading front both sit on this object and share its trigger.
    AddBoxTrigger(room, {4.9f, 2.9f});
    room.AddComponent<ReverbAudioTrigger>();
    auto& inside = room.AddComponent<InsideBarnTrigger>();
    inside.barnfront = AddSprite(root, "levels/farm#stable-front", {}, sorting::kForegroundBackground);
    inside.fadeSpeed = 4;
}

void BuildWindPump(GameObject& root) {
    AddLevelProp(root, "levels/farm#pump");
    AddSpin(AddLevelProp(root, "levels/farm#pump-wheel", {0, 4.25f}).SceneObject(), 70);
}

void BuildDuck(GameObject& root) {
    GameObject& duck = AddLevelProp(root, "levels/farm#duck").SceneObject();
    auto& voice = root.AddComponent<AnimationTriggersSoundLimited>();
    voice.eventName = "SFX_Level_Farm_Duck";
    voice.limitRecurrence = true;
    // The clip asks for the sound once in each loop of 7, and this limit is longer than two loops.
    voice.doNotPlayTime = 16;
    root.AddComponent<OffsetAnimation>().animator =
        AddAnimator(duck)
            .Clip("Dabble", 7)
            .Loop()
            .OffsetFrom("RandomOffset")
            .Rotation({{1, 0}, {1.2f, -38}, {1.4f, -20}, {1.6f, -38}, {1.9f, 0}}, Ease::InOut)
            .Squash({{4.4f, 1}, {4.5f, 1.15f}, {4.65f, 0.94f}, {4.8f, 1}}, Ease::InOut)
            .Event(4.45f, voice, &AnimationTriggersSoundLimited::PlaySound);
}

constexpr float kHoneyRise = 0.04f;  // above the ground
constexpr float kHoneyDepth = 0.3f;  // into it

/// Honey that has run out of the hive onto the ground, three cells wide: part of the level, so nobody moves or breaks
/// it.
void BuildHoneyPool(GameObject& root) {
    root.SetLayer(layers::kFixed);
    SetCollisionTag(root, Tag::Solid);
    // Nearly flush with the ground it lies on, so that a runner wades in rather than stubbing a toe on it.
    const Vec2 size = MapObject::Of(root).size;
    const float ground = -size.y / 2;
    // The box is 0.34 high and centred 0.13 below the ground line, so it reaches from 0.3 under
    // the ground to 0.04 above it. The root is at the middle of its area, hence the ground at
    // minus half the height.
    root.AddComponent<BoxCollider>(Vec2(size.x - 0.1f, kHoneyDepth + kHoneyRise),
                                   Vec2(0, ground + (kHoneyRise - kHoneyDepth) / 2));
    auto& honey = root.AddComponent<Honey>();
    honey.name = "HoneyPool";
    honey.isSetPiece = honey.permanent = honey.inDestructible = true;
    honey.isSaveable = false;
    honey.attachableWithGlue = false;
    honey.area = honey.mass = 0;
    root.AddComponent<PlaceableMetadata>().isLevelGeometry = true;
    AddSprite(root, "levels/farm#honey-pool", {0, ground + 0.12f});
}

/// A straw hive on a post, with bees that loop round it and hum.
void BuildSkep(GameObject& root) {
    AddLevelProp(root, "levels/farm#skep");
    auto& hum = root.AddComponent<AnimationTriggersSound>();
    hum.eventName = "SFX_Level_Farm_Bees";
    GameObject& swarm = root.AddChild("Swarm", {0, 1.8f});
    for (const float phase : {0.0f, 0.35f, 0.7f}) {
        GameObject& bee = AddLevelProp(swarm, "levels/farm#bee").SceneObject();
        // Each bee gets a wider and slower loop than the one before, with radii of 0.75, 0.89 and
        // 1.03 and lengths of 2.4, 2.75 and 3.1, so they drift apart.
        const float r = 0.75f + phase * 0.4f;
        const float t = 2.4f + phase;
        AnimationClip& flight = AddAnimator(bee).Clip("Loop", t).Loop();
        // X and Y peak a quarter of the loop apart, which makes an oval. The bee is mirrored on
        // its way left, and the keys 0.01 apart make it turn at once and not shrink through zero.
        flight.X({{0, r}, {t / 4, 0}, {t / 2, -r}, {3 * t / 4, 0}, {t, r}}, Ease::InOut)
            .Y({{0, 0}, {t / 4, 0.35f + phase * 0.2f}, {t / 2, 0}, {3 * t / 4, -0.3f}, {t, 0}}, Ease::InOut)
            .ScaleX({{0, -1}, {t / 2 - 0.01f, -1}, {t / 2, 1}, {t - 0.01f, 1}, {t, -1}});
        // Only the first bee fires the hum, so it is asked for once per loop and not three times
        // over.
        if (phase == 0) flight.Event(0.1f, hum, &AnimationTriggersSound::PlaySound);
    }
}

}  // namespace

void RegisterFarm() {
    Templates::Register("HoneyPool", BuildHoneyPool);
    Templates::Register("Skep", BuildSkep);
    Templates::Register("Stable", BuildStable);
    Templates::Register("WindPump", BuildWindPump);
    Templates::Register("Duck", BuildDuck);
    RegisterLevelScene(LevelName::FARM, AddFarmBackdrop);
}

}  // namespace tarnwick
