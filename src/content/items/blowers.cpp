/*
 * Builds the upward blower: a solid piece two cells wide, with a fan, a column of air above it and
 * a stream of particles that shows the air. BuildUpBlower adds the piece and three marker objects,
 * then AddPusher lays two triggers over the same column, one tuned for characters and one for
 * shots. Both pushers share the markers, and kReach sets the height of the triggers, the target
 * and the stream's end, so these agree about how far the air goes.
 */
#include "content/items/blowers.h"

#include "content/items/piece_builder.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/blocks/up_blower.h"
#include "game/character/collision_tag.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

// From the top of the housing, this many cells up.
constexpr float kReach = 6;
// Half of the two-cell housing is 1, so the air keeps 0.1 clear of each edge.
constexpr float kHalfWidth = 0.9f;

// The box is 1.8 wide and 6 high with its centre at 0.5 + 6 / 2 = 3.5, so it runs from 0.5, the
// top of the housing, to 6.5, where the target stands.
BlowerPusher& AddPusher(UpBlower& blower, const char* name, GameObject& base, GameObject& target, GameObject& side) {
    GameObject& air = blower.SceneObject().AddChild(name);
    air.SetLayer(layers::kAirField);
    SetCollisionTag(air, Tag::Untagged);
    AddBoxTrigger(air, {2 * kHalfWidth, kReach}, {0, 0.5f + kReach / 2});
    auto& pusher = air.AddComponent<BlowerPusher>();
    pusher.blowerBase = base;
    pusher.blowerDirectionTarget = target;
    pusher.blowerPerpendicular = side;
    pusher.layerMask = layers::kTerrain;
    return pusher;
}

}  // namespace

void BuildUpBlower(GameObject& root) {
    const Cells cells(2, 1);
    auto& blower = AddSolidPiece<UpBlower>(root, "UpBlower", cells, "items/air#UpBlower");
    blower.category = PieceCategory::MOVINGPLATFORM;
    blower.placeableTag = PieceTag::DynamicBlock;
    blower.sfxEventName = "Metal";
    blower.orientation = OrientMode::ROTATE;
    blower.orientationAlt = OrientMode::FLIPX;

    GameObject& base = root.AddChild("Blower Base", {0, 0.5f});
    GameObject& target = root.AddChild("Blower Target", {0, 0.5f + kReach});
    GameObject& side = root.AddChild("Blower Side", {kHalfWidth, 0.5f});
    // The character pusher comes first: a character's look back knows its own fan by it.
    BlowerPusher& people = AddPusher(blower, "Air", base, target, side);
    people.strength = 3.2f;
    people.speedInCommonFactor = 0.05f;
    people.distanceFactor = {{0, 1}, {0.75f, 0.9f}, {1, 0.45f}, {1.2f, 0}};
    people.offcenterFactor = {{0, 1}, {0.7f, 0.85f}, {1, 0.5f}, {1.3f, 0}};
    BlowerPusher& shots = AddPusher(blower, "Air For Shots", base, target, side);
    shots.projectilePusher = true;
    shots.strength = 30;
    shots.distanceFactor = {{0, 1}, {1, 0.4f}};

    AddGuide(blower, "items/air#blower_reach", {0, 0.5f});
    GameObject& fan = AddArt(blower, "items/air#blower_fan", {0, 0.05f}).SceneObject();
    // One whole turn per loop, so the last pose matches the first and the fan does not jump; 0.4
    // seconds a turn gives 2.5 turns a second.
    AddAnimator(fan, Animator::Timing::PhysicsStep).Clip("Spin", 0.4f).Loop().Rotation({{0, 0}, {0.4f, -360}});

    GameObject& stream = root.AddChild("Stream", {0, 0.5f});
    stream.SetLayer(layers::kParticles);
    auto& gusts = stream.AddComponent<ParticleSystem>();
    gusts.sortingLayer = sorting::kEffects;
    gusts.sprite = "items/air#gust";
    gusts.emissionRate = 18;
    gusts.area = {1.4f, 0.1f};
    gusts.startSpeed = kReach;
    gusts.startSize = {0.12f, 0.22f};
    // Clear at both ends of a gust's life, so that it neither pops up nor vanishes at a stroke.
    gusts.colorOverLifetime = {{0, colors::kWhite.WithAlpha(0)},
                               {0.15f, colors::kWhite},
                               {0.7f, colors::kWhite},
                               {1, colors::kWhite.WithAlpha(0)}};
    auto& control = stream.AddComponent<UpblowerParticleControl>();
    control.particles = gusts;
    control.start = stream.AddChild("Stream Start");
    // The stream itself sits at 0.5, so its end comes to 6.5, level with the target.
    control.end = stream.AddChild("Stream End", {0, kReach});
    control.detectorWidth = 0.5f;
    control.layerMask = layers::kTerrain;
    control.buildModeParticleGradient = {{0, Color::Hex(0xd4e7f5, 0.5f)}, {1, Color::Hex(0xc3bfd4, 0.5f)}};
    control.runModeParticleGradient = {{0, Color::Hex(0xffffff, 0.9f)}, {1, Color::Hex(0xbfe9ff, 0.9f)}};
}

}  // namespace tarnwick
