/*
 * Builds the decorations that maps place by class: a builder reads the properties of its map
 * object, falls back on defaults for many of them, and hangs sprites, particles, sounds or
 * animators on the root. RegisterLevelProps ties the builders to their class names. AddLevelProp,
 * AddSway and AddSpin are the shared tools, open to other level code as well. Of these classes
 * only Obstacle gets a ground collider, and SoundArea gets a trigger.
 */
#include "content/levels/level_props.h"

#include "content/levels/level_templates.h"
#include "content/scenery/scatter.h"
#include "engine/animation/animator.h"
#include "engine/map/map_object.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "game/blocks/animation_element.h"
#include "game/blocks/animation_triggers_sound.h"
#include "game/blocks/area_audio_switch.h"
#include "game/blocks/offset_animation.h"
#include "game/blocks/spin_object.h"
#include "game/core/layers.h"
#include "game/frame/grass_animator.h"

namespace tarnwick {
namespace {

void BuildProp(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    GameObject& picture = AddLevelProp(root, map.Text("art", "scenery/nature#flower")).SceneObject();
    // Flipping negates x alone: a flipped prop with scale 1.5 ends up at (-1.5, 1.5).
    picture.SetLocalScale(Vec2(map.Flag("flipped") ? -1 : 1, 1) * map.Number("scale", 1));
    if (map.Has("sway")) AddSway(picture, map.Number("sway"));
}

void BuildStrip(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    SpriteRenderer& strip = AddLevelProp(root, map.Text("art", "scenery/village#fence"), {0, -map.size.y / 2});
    strip.drawMode = SpriteRenderer::DrawMode::Tiled;
    // The width comes from the map and the height from the picture, so the tiles repeat sideways
    // and do not stack, however tall the object is.
    strip.size = {map.size.x, strip.sprite.Size().y};
}

void BuildObstacle(GameObject& root) {
    AddGroundCollider(root);
    AddSprite(root, MapObject::Of(root).Text("art", "levels/farm#bale"));
}

void BuildGrass(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    auto& grass = root.AddComponent<GrassAnimator>();
    grass.framerate = 6;
    for (int frame = 1; frame <= 6; ++frame)
        grass.grassSpriteAnimation.emplace_back(fmt::format("levels/common#grass{}", frame));

    // The object's id is the seed, so two patches of the same size need not look alike.
    Scatter scatter(map.id);
    const Vec2 half = map.size / 2.0f;
    // Clumps start 0.3 inside the left edge and stop 0.2 short of the right one, so a patch less
    // than half a cell wide stays empty.
    for (float x = 0.3f - half.x; x < half.x - 0.2f; x += scatter.Between(0.35f, 1.1f)) {
        // Index 2 is the picture grass3, which a clump shows until its frame is changed.
        SpriteRenderer& clump = AddLevelProp(root, grass.grassSpriteAnimation[2], {x, -half.y});
        clump.color = Lerp(map.Colour("tint", Color::Hex(0x62a84e)), colors::kWhite, scatter.Between(0, 0.22f));
        clump.SceneObject().SetLocalScale(scatter.Between(0.65f, 1.1f));
        grass.grassSR.emplace_back(clump);
    }
}

void BuildMotes(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    const Color tint = map.Colour("tint");
    root.SetLayer(layers::kParticles);
    auto& motes = root.AddComponent<ParticleSystem>();
    motes.sprite = "effects/particles#glow";
    motes.sortingLayer = sorting::kMainBackground;
    motes.area = map.size;
    // Scales with the area: 28 by 10 cells give a rate of 4 and a burst of 8.
    motes.emissionRate = map.size.x * map.size.y / 70;
    motes.burst = RoundToInt(motes.emissionRate * 2);
    motes.direction = 30;
    motes.spread = 50;
    motes.startLifetime = {4, 7};
    motes.startSpeed = {0.15f, 0.5f};
    motes.startSize = {0.2f, 0.4f};
    // Clear at both ends of its life, so that a mote neither pops up nor vanishes at once.
    motes.colorOverLifetime = {{0, tint.WithAlpha(0)}, {0.4f, tint}, {1, tint.WithAlpha(0)}};
}

/// A room whose sound changes while anyone is in it: `inside` starts, `outside` ends.
void BuildSoundArea(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    AddBoxTrigger(root, map.size);
    auto& sound = root.AddComponent<AreaAudioSwitch>();
    sound.initialAudioEvent = map.Text("outside", "");
    sound.areaAudioEvent = map.Text("inside", "");
}

/// A sign on a wall whose tubes light up and buzz while a run is on.
void BuildNeonSign(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    AddLevelProp(root, "items/level_bits#neon_board");
    const std::string art = map.Text("art", "items/level_bits#neon_fish");
    // The tubes stay on the board, cold, while the glow is off between runs.
    SpriteRenderer& cold = AddLevelProp(root, art);
    cold.color = Color::Hex(0x8a80b8, 0.7f);
    cold.sortingOrder = 1;
    // The same art again, one step in front of the cold tubes; the animator below changes the
    // alpha of this copy alone.
    SpriteRenderer& glow = AddLevelProp(root, art);
    glow.sortingOrder = 2;
    auto& buzz = glow.SceneObject().AddComponent<AnimationTriggersSound>();
    buzz.eventName = "SFX_Level_Neon_Buzz";
    // No transition joins the two clips, so the animator does not leave Dark by itself. In the
    // loop the buzz starts at 0.02, just ahead of the first flare at 0.08.
    AddAnimator(glow.SceneObject())
        .Clip("Dark")
        .Clip("ElectricityLoop", 3.2f)
        .Loop()
        .Alpha(glow, {{0, 0.3f}, {0.08f, 1}, {0.14f, 0.5f}, {0.2f, 1}, {2.9f, 1}, {2.95f, 0.6f}, {3.2f, 1}})
        .Event(0.02f, buzz, &AnimationTriggersSound::PlaySound);
    glow.SceneObject().AddComponent<AnimationElement>();
}

}  // namespace

SpriteRenderer& AddLevelProp(GameObject& parent, Sprite sprite, Vec2 position) {
    return AddSprite(parent, sprite, position, sorting::kMainBackground);
}

void AddSway(GameObject& object, float degrees, float seconds) {
    // The first and last keys are the same angle, so the loop closes without a jump. RandomOffset
    // shifts where in the loop an object begins, which keeps neighbours from rocking in step.
    object.AddComponent<OffsetAnimation>().animator =
        AddAnimator(object)
            .Clip("Sway", seconds)
            .Loop()
            .OffsetFrom("RandomOffset")
            .Rotation({{0, -degrees}, {seconds / 2, degrees}, {seconds, -degrees}}, Ease::InOut);
}

SpinObject& AddSpin(GameObject& object, float degreesPerSecond) {
    auto& spin = object.AddComponent<SpinObject>();
    // The component's speed is in degrees for each sixtieth of a second: 90 degrees per second
    // become 1.5.
    spin.speed = degreesPerSecond / 60;
    spin.clockwise = true;
    return spin;
}

void RegisterLevelProps() {
    Templates::Register("Prop", BuildProp);
    Templates::Register("Strip", BuildStrip);
    Templates::Register("Obstacle", BuildObstacle);
    Templates::Register("Grass", BuildGrass);
    Templates::Register("Motes", BuildMotes);
    Templates::Register("SoundArea", BuildSoundArea);
    Templates::Register("NeonSign", BuildNeonSign);
}

}  // namespace tarnwick
