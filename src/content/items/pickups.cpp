/*
 * Builds the items that a character takes by touch, and the dispenser that hands jetpacks out.
 * Each builder adds the piece first, then its footprint, its triggers or ground, and its art,
 * since all of these register themselves with the piece. Art that bobs hangs below a holder, so
 * that one animator moves it together. The placed jetpack and the dispensed one come from the same
 * helper and differ in reach and in whether they are saved.
 */
#include "content/items/pickups.h"

#include "content/items/piece_builder.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/blocks/jetpack.h"
#include "game/blocks/jetpack_dispenser.h"
#include "game/blocks/stopwatch.h"
#include "game/blocks/touch_zone.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

/// Triggers that the item hears: a character's grabber is on its own layer, its body on the others'.
template <class Item>
void AddTouchZones(Item& item, float radius) {
    // One zone for each layer, both pointing back to the same item, so either can report a touch.
    // The layer has to be set after AddRunObject, which puts its object on the default one.
    for (const auto& [name, layer] : {std::pair{"Grab", layers::kItemTrigger}, std::pair{"Touch", layers::kDefault}}) {
        GameObject& zone = AddRunObject(item, name, Tag::NoPlace | Tag::NoAttach);
        zone.SetLayer(layer);
        AddCircleTrigger(zone, radius);
        zone.template AddComponent<TouchZone<Item>>().item = item;
    }
}

/// Bobs gently, so that players see it can be taken.
void AddHover(GameObject& art, float seconds) {
    // The height is keyed from 0, so this belongs on a holder at its parent's origin; art with an
    // offset of its own would lose it. It peaks at half time and is back at 0 for the next loop.
    AddAnimator(art, Animator::Timing::PhysicsStep)
        .Clip("Hover", seconds)
        .Loop()
        .Y({{0, 0}, {seconds / 2, 0.08f}, {seconds, 0}}, Ease::InOut);
}

// A single burst of 12, with no emission after it. The object goes after 1 second, which outlasts
// the longest particle lifetime of 0.8, so no tick is cut off.
void BuildTicks(GameObject& root) {
    root.SetLayer(layers::kParticles);
    auto& ticks = root.AddComponent<ParticleSystem>();
    ticks.sortingLayer = sorting::kEffects;
    ticks.sprite = "items/pickups#tick";
    ticks.looping = false;
    ticks.emissionRate = 0;
    ticks.burst = 12;
    ticks.spread = 180;
    ticks.startSpeed = {2, 4};
    ticks.startSize = {0.2f, 0.35f};
    ticks.startLifetime = {0.4f, 0.8f};
    ticks.drag = 3;
    ticks.sizeOverLifetime = {{0, 1}, {1, 0}};
    Destroy(root, 1);
}

Jetpack& AddJetpack(GameObject& root, float reach) {
    const Cells cells(1, 1);
    auto& jetpack = AddPiece<Jetpack>(root, "Jetpack", cells);
    jetpack.category = PieceCategory::ITEM;
    jetpack.sfxEventName = "Metal";
    jetpack.isNetworked = true;
    jetpack.actUpdateMode = ActiveBlock::ActMode::NEVER;
    AddFootprint(jetpack, cells.boxes, Surface::Bare);
    AddTouchZones(jetpack, reach);
    GameObject& holder = root.AddChild("Holder");
    // The glow comes first because AddArt draws later art on top.
    AddArt(jetpack, "items/pickups#jetpack_glow", {}, holder);
    AddArt(jetpack, "items/pickups#jetpack", {}, holder);
    AddHover(holder, 1.6f);
    return jetpack;
}

}  // namespace

void BuildJetpack(GameObject& root) { AddJetpack(root, 0.42f); }

void BuildJetpackDispenser(GameObject& root) {
    // Static, so the template is made on first use and shared by later dispensers.
    static const Template handedOut("Dispensed Jetpack", [](GameObject& root) {
        // It can be reached from beside the dispenser.
        Jetpack& jetpack = AddJetpack(root, 0.65f);
        jetpack.isSaveable = false;
    });
    const Cells cells(1, 2);
    auto& dispenser = AddPiece<JetpackDispenser>(root, "JetpackDispenser", cells);
    dispenser.category = PieceCategory::ITEM;
    dispenser.sfxEventName = "Metal";
    dispenser.isNetworked = true;
    dispenser.jetpacksPerRound = 2;
    dispenser.jetpackCooldown = 3;
    dispenser.jetpackPrefab = handedOut;
    AddFootprint(dispenser, cells.boxes, Surface::Solid);
    // Only the cabinet is ground: the cell above is where the jetpacks wait.
    AddSolid(dispenser, {Rect{{-0.5f, -1}, {0.5f, 0}}});
    AddArt(dispenser, "items/pickups#dispenser", {0, -0.5f});
    // The piece is two cells high with its origin between them, so 0.5 is the middle of the upper
    // cell.
    dispenser.jetpackSpawnPoint = root.AddChild("Spawn", {0, 0.5f});
    dispenser.fakeJetpack = AddArt(dispenser, "items/pickups#jetpack", {0, 0.45f});
    // The lid's resting height of 0.02 is also the first and last height in the Dispense clip.
    // Change them together, or the lid jumps when the clip starts.
    GameObject& lid = AddArt(dispenser, "items/pickups#dispenser_lid", {0, 0.02f}).SceneObject();
    GameObject& lamp = AddArt(dispenser, "items/pickups#dispenser_lamp", {0.3f, -0.22f}).SceneObject();
    // The lid pops and the lamp blinks; the new jetpack shows as the lid is up.
    dispenser.animator =
        AddAnimator(root, Animator::Timing::PhysicsStep)
            .Clip("Idle")
            .To("Dispense", {when::Trigger("Dispense")})
            .FromAny({when::Trigger("Reset")})
            .Clip("Dispense", 0.6f)
            .On(lid)
            .Y({{0, 0.02f}, {0.2f, 0.3f}, {0.45f, 0.3f}, {0.6f, 0.02f}}, Ease::InOut)
            .Rotation({{0, 0}, {0.2f, 25}, {0.45f, 25}, {0.6f, 0}}, Ease::InOut)
            .On(lamp)
            .Scale({{0, 1}, {0.15f, 1.5f}, {0.3f, 1}, {0.45f, 1.5f}, {0.6f, 1}})
            .Event(0.02f, [source = Ref<GameObject>(root)] { Audio::PostEvent("SFX_Pieces_Jetpack_Dispense", source); })
            .Event(0.2f, dispenser, &JetpackDispenser::RevealDispenseJetPack)
            .Then("Idle");
}

void BuildStopwatch(GameObject& root) {
    static const Template ticks("Stopwatch Ticks", BuildTicks);
    const Cells cells(1, 1);
    auto& watch = AddPiece<Stopwatch>(root, "Stopwatch", cells);
    watch.category = PieceCategory::ITEM;
    watch.sfxEventName = "Metal";
    watch.isNetworked = true;
    watch.actUpdateMode = ActiveBlock::ActMode::NEVER;
    watch.pickupEffect = ticks;
    // The 4 here is matched by the hand's clip below, which makes one full turn in 4 seconds.
    watch.slowSpeed = 0.5f;
    watch.slowDuration = 4;
    watch.slowRampTime = 0.4f;
    AddFootprint(watch, cells.boxes, Surface::Bare);
    AddTouchZones(watch, 0.42f);
    GameObject& holder = root.AddChild("Holder");
    AddArt(watch, "items/pickups#stopwatch", {}, holder);
    // The hand has its own animator, which turns it about its own origin while the holder's
    // animator lifts it with the case. A full turn ends in the pose it began with, so the loop is
    // seamless.
    GameObject& hand = AddArt(watch, "items/pickups#stopwatch_hand", {0, -0.04f}, holder).SceneObject();
    AddHover(holder, 1.8f);
    AddAnimator(hand).Clip("Tick", 4).Loop().Rotation({{0, 0}, {4, -360}});
}

}  // namespace tarnwick
