/*
 * Builds two slabs that give way: a block that shakes and crumbles, and a trapdoor whose flaps
 * swing open. Both are two cells wide and one high and share kSlab for their footprint. AddFeeler
 * lays play-only triggers around or above the solid part, and for the crumbling block these carry
 * components that point back to it. The animators only move art and hinges; the solid boxes are
 * set up separately, and the pieces hold their animators to drive them.
 */
#include "content/items/crumbling.h"

#include "content/items/piece_builder.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/blocks/collapsing_block.h"
#include "game/blocks/crumbling_block.h"
#include "game/character/collision_tag.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

// Two cells by one, centred on the piece's origin. The sizes of the feelers derive from it in the
// crumbling block.
const Rect kSlab{{-1, -0.5f}, {1, 0.5f}};

/// A trigger that exists in play only, a little larger than the slab, so that it feels what comes to the solid part.
GameObject& AddFeeler(Placeable& piece, const char* name, int layer, Vec2 size, Vec2 offset = {}) {
    GameObject& feeler = AddRunObject(piece, name, Tag::Untagged);
    feeler.SetLayer(layer);
    AddBoxTrigger(feeler, size, offset);
    return feeler;
}

ParticleSystem& AddDust(GameObject& root) {
    GameObject& puff = root.AddChild("Dust");
    puff.SetLayer(layers::kParticles);
    auto& dust = puff.AddComponent<ParticleSystem>();
    dust.sortingLayer = sorting::kEffects;
    dust.sprite = "items/crumbling#dust";
    // The dust stays quiet when the piece appears; the block holds the system in crumbleParticles
    // and can start it from there.
    dust.playOnAwake = false;
    dust.emissionRate = 30;
    dust.area = {1.8f, 0.6f};
    dust.spread = 60;
    dust.direction = -90;
    dust.startSpeed = {0.5f, 1.5f};
    dust.startSize = {0.15f, 0.35f};
    dust.startLifetime = {0.3f, 0.6f};
    dust.gravity = {0, -3};
    return dust;
}

}  // namespace

void BuildCrumblingBlock(GameObject& root) {
    auto& block = AddPiece<CrumblingBlock>(root, "CrumblingBlock", Cells(2, 1));
    block.sfxEventName = "Stone";
    block.isNetworked = true;
    block.damageable = block.alwaysSaveDamage = true;
    block.orientation = OrientMode::ROTATE;
    block.orientationAlt = OrientMode::FLIPX;
    block.delay = 0.3f;
    block.gravityValue = -30;
    block.artReference = {"items/crumbling#CrumblingBlock",
                          "items/crumbling#crumbling_1",
                          "items/crumbling#crumbling_2",
                          {"items/crumbling#crumble_0", "items/crumbling#crumble_1", "items/crumbling#crumble_2",
                           "items/crumbling#crumble_3"}};
    // What rests on it would hang in the air once it falls.
    AddFootprint(block, {kSlab}, Surface::Bare);
    AddSolid(block, {kSlab});
    // Growing the size by 0.2 puts the edge 0.1 outside the slab on each side. The solid part
    // stops a runner at its surface, so a trigger of the same size would barely be touched. The
    // one for shots, on their own layer, reaches 0.15 out.
    AddFeeler(block, "Feel Runners", layers::kDefault, kSlab.Size() + Vec2(0.2f, 0.2f))
        .AddComponent<CrumblingBlockCharacterTrigger>()
        .crumblingblock = block;
    AddFeeler(block, "Feel Shots", layers::kProjectile, kSlab.Size() + Vec2(0.3f, 0.3f))
        .AddComponent<CrumblingBlockProjectileTrigger>()
        .crumblingblock = block;

    SpriteRenderer& art = AddArt(block, block.artReference.hold);
    block.mainArtSprite = art;
    block.crumbleParticles = AddDust(root);
    // A swing that dies away and ends at 0, where the art rests. With by 0.04 and seconds 0.25 it
    // goes to 0.04 at 0.05, to -0.04 at 0.1125 and to 0.02 at 0.175. It returns the clip so that
    // the caller can chain what follows.
    const auto shake = [&](AnimationClip& clip, float by, float seconds) -> AnimationClip& {
        return clip.X({{0, 0}, {seconds * 0.2f, by}, {seconds * 0.45f, -by}, {seconds * 0.7f, by / 2}, {seconds, 0}});
    };
    // The animator sits on the art alone, so shaking does not move the feelers. Each shake can
    // start from any clip, so a harder one can cut in on a softer one, and each falls back to
    // Still.
    Animator& animator = AddAnimator(art.SceneObject(), Animator::Timing::PhysicsStep);
    animator.Clip("Still");
    shake(animator.Clip("Shake", 0.25f).FromAny({when::Trigger("Shake")}), 0.04f, 0.25f).Then("Still");
    shake(animator.Clip("ShakeMed", 0.3f).FromAny({when::Trigger("ShakeMed")}), 0.08f, 0.3f).Then("Still");
    shake(animator.Clip("ShakeHard", 0.2f).FromAny({when::Trigger("ShakeHard")}), 0.12f, 0.2f).Then("Still");
    block.animator = animator;
}

void BuildCollapsingBlock(GameObject& root) {
    auto& door = AddPiece<CollapsingBlock>(root, "CollapsingBlock", Cells(2, 1));
    door.sfxEventName = "Wood";
    door.isNetworked = true;
    door.orientation = OrientMode::ROTATE;
    door.orientationAlt = OrientMode::FLIPX;
    door.delay = 0.5f;
    door.vyTriggerOffset = 0.4f;
    AddFootprint(door, {kSlab}, Surface::Bare);
    const Rect flaps{{-1, 0.15f}, {1, 0.5f}};
    // The flaps fill the top from 0.15 to 0.5, and two posts 0.2 wide run down the sides. That
    // leaves an opening 1.6 wide between the posts once the flaps are out of the way.
    AddSolid(door, {flaps, Rect{{-1, -0.5f}, {-0.8f, 0.15f}}, Rect{{0.8f, -0.5f}, {1, 0.15f}}});
    // The feet of whoever stands on the flaps.
    AddFeeler(door, "Feel Feet", layers::kDefault, {1.8f, 0.25f}, {0, 0.6f});

    AddArt(door, "items/crumbling#CollapsingBlock");
    // The art hangs from objects at the outer ends of the flaps, so that turning these swings each
    // flap about its hinge rather than about its middle.
    GameObject& left = root.AddChild("Left Hinge", {-0.88f, 0.4f});
    GameObject& right = root.AddChild("Right Hinge", {0.88f, 0.4f});
    AddArt(door, "items/crumbling#trapdoor_left", {}, left);
    AddArt(door, "items/crumbling#trapdoor_right", {}, right);
    // The flaps overshoot to 95 degrees and settle at 85, and Closing starts from that same 85, so
    // there is no jump. Opening and Closing each run to their end: if "Open" goes off halfway
    // through Opening, the door first reaches Open and only then closes.
    door.trapDoorAnimator = AddAnimator(root, Animator::Timing::PhysicsStep)
                                .Clip("Shut")
                                .To("Opening", {when::On("Open")})
                                .Clip("Opening", 0.25f)
                                .On(left)
                                .Rotation({{0, 0}, {0.2f, -95}, {0.25f, -85}}, Ease::In)
                                .On(right)
                                .Rotation({{0, 0}, {0.2f, 95}, {0.25f, 85}}, Ease::In)
                                .Then("Open")
                                .Clip("Open")
                                .KeepPose()
                                .To("Closing", {when::Off("Open")})
                                .Clip("Closing", 0.3f)
                                .On(left)
                                .Rotation({{0, -85}, {0.3f, 0}}, Ease::Out)
                                .On(right)
                                .Rotation({{0, 85}, {0.3f, 0}}, Ease::Out)
                                .Then("Shut");
}

}  // namespace tarnwick
