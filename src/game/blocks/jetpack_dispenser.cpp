/*
 * Act runs two paths: the machine with authority over the surrogate keeps the timer, makes a
 * jetpack and publishes its id, while the others make a copy when the published id differs from
 * the last one seen. Either way a new jetpack is made disabled and then revealed, at once for the
 * first of a run and through the animator for later ones. Activate has to refill the count and the
 * timer before each run.
 */
#include "game/blocks/jetpack_dispenser.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/jetpack.h"
#include "game/core/match_in_play.h"
#include "game/net/network_surrogate.h"

namespace tarnwick {

void JetpackDispenser::Act(float deltaTime) {
    if (!netSurrogate) {
        // Once, or a dispenser that never gets one would fill the log.
        if (!std::exchange(missingSurrogateReported, true)) Log::Error("Net surrogate for jetpack dispenser is null!");
        return;
    }
    if (netSurrogate->HasAuthority()) {
        // While a jetpack lies untaken the timer stands still, so the cooldown runs from the take
        // and not from the last dispensing.
        if (currentJetpack && !currentJetpack->markedForDestruction) return;
        if (!infiniteJetpacks && jetpacksLeft <= 0) return;
        timeSinceLastJetpack += deltaTime;
        if (timeSinceLastJetpack < jetpackCooldown) return;

        MakeJetpack();
        currentJetpack->GenerateIDOnPick(currentJetpack->id, -1);
        Reveal();
        // The others copy this number into their own jetpack's id, so it has to be final by now.
        netSurrogate->SetIntVal(currentJetpack->id);
        timeSinceLastJetpack = 0;
        if (!infiniteJetpacks) --jetpacksLeft;
        if (const auto match = MatchInPlay::Current()) match->SpawnNetSurrogate(currentJetpack->id);
    } else if (const int published = netSurrogate->IntVal(); published != lastNetIDofJetpack) {
        // Remembered so that one published id makes one copy, however many steps read it.
        lastNetIDofJetpack = published;
        MakeJetpack();
        timeSinceLastJetpack = 0;
        Reveal();
        if (!infiniteJetpacks) --jetpacksLeft;
        currentJetpack->id = published;
    }
}

void JetpackDispenser::MakeJetpack() {
    const Vec3 at = jetpackSpawnPoint ? jetpackSpawnPoint->Position() : SceneObject().Position();
    Jetpack& jetpack = *Instantiate(jetpackPrefab, at, SceneObject().Rotation(), SceneObject()).GetComponent<Jetpack>();
    jetpack.isSaveable = false;
    currentJetpack = jetpack;
    jetpack.Place(0, true, true);  // nobody's piece
    jetpack.SceneObject().SetLocalRotation(0);
    // Stays disabled until RevealDispenseJetPack enables it, which for later jetpacks waits for
    // the clip.
    jetpack.Disable();
}

void JetpackDispenser::Reveal() {
    if (std::exchange(firstJetPack, false)) {
        RevealDispenseJetPack();
    } else if (animator) {
        animator->SetTrigger("Dispense");
    }
}

void JetpackDispenser::RevealDispenseJetPack() {
    if (!currentJetpack) return;
    currentJetpack->Enable();
    currentJetpack->ToPlayMode();
    currentJetpack->SetActive(true);
    ShowFake(false);
}

void JetpackDispenser::ShowFake(bool shown) {
    if (fakeJetpack) fakeJetpack->SetEnabled(shown);
}

void JetpackDispenser::Activate() {
    ActiveBlock::Activate();
    jetpacksLeft = jetpacksPerRound;
    timeSinceLastJetpack = jetpackCooldown;  // the first comes at the first step
    ShowFake(true);
    firstJetPack = true;
}

void JetpackDispenser::Reset() {
    ActiveBlock::Reset();
    if (animator) {
        // A dispense still waiting in the animator could otherwise play after the reset.
        animator->ResetTrigger("Dispense");
        animator->SetTrigger("Reset");
    }
    if (currentJetpack) currentJetpack->DestroySelf(false, false, true);
}

void JetpackDispenser::ToPlaceMode(bool enableSelection) {
    ActiveBlock::ToPlaceMode(enableSelection);
    if (currentJetpack) Destroy(currentJetpack->SceneObject());
    ShowFake(true);
}

void JetpackDispenser::DestroySelf(bool destroyChildren, bool useSmoke, bool sendNetworkSignal) {
    if (currentJetpack) {
        // The wish for smoke is passed on to a real jetpack; the branch below makes a puff only
        // while the fake one is shown.
        currentJetpack->DestroySelf(destroyChildren, useSmoke, sendNetworkSignal);
    } else if (useSmoke && fakeJetpack && fakeJetpack->IsEnabled() && explosionSmokeDebris) {
        const Vec3 at = jetpackSpawnPoint ? jetpackSpawnPoint->Position() : SceneObject().Position();
        Instantiate(explosionSmokeDebris, at, SceneObject().Rotation()).SetLocalScale(SceneObject().LocalScale());
    }
    ActiveBlock::DestroySelf(destroyChildren, useSmoke, sendNetworkSignal);
}

}  // namespace tarnwick
