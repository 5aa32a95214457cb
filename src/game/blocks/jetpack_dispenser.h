#pragma once

#include "engine/scene/template.h"
#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;
class Jetpack;

/// Hands out jetpacks one at a time during a run: the next comes out a while after the last was taken, up to a
/// number a run. The host makes each one and publishes its id through the surrogate; the others make their copies
/// when the id changes.
class JetpackDispenser : public ActiveBlock {
public:
    int jetpacksPerRound = 2;
    bool infiniteJetpacks = false;
    float jetpackCooldown = 3;  // seconds from a take to the next jetpack
    Template jetpackPrefab;
    Ref<GameObject> jetpackSpawnPoint;
    Ref<tarnwick::Animator> animator;
    /// Drawn in the dispenser before the first real one.
    Ref<SpriteRenderer> fakeJetpack;

    float timeSinceLastJetpack = 0;
    int jetpacksLeft = 0;
    Ref<Jetpack> currentJetpack;
    bool firstJetPack = true;
    int lastNetIDofJetpack = 0;

    /// For the "Dispense" clip, and at once for the first jetpack of a run.
    void RevealDispenseJetPack();

    void Act(float deltaTime) override;
    void Activate() override;
    void Reset() override;
    void ToPlaceMode(bool enableSelection) override;
    void DestroySelf(bool destroyChildren, bool useSmoke, bool sendNetworkSignal) override;

private:
    void MakeJetpack();
    void Reveal();
    void ShowFake(bool shown);

    bool missingSurrogateReported = false;
};

}  // namespace tarnwick
