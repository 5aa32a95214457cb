/*
 * Moves a row of animated blocks through two animator values, "Offset" for each block's place in
 * the loop and "Speed" for the whole row. Activate starts a delayed SetOff, and Reset cancels it
 * and halts the row.
 */
#include "game/blocks/metal_plant_mover.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"

namespace tarnwick {

void MetalPlantMover::Start() {
    ActiveBlock::Start();
    SetSpeed(0);
    SetOffsets();
}

void MetalPlantMover::SetOffsets() {
    const auto count = static_cast<float>(movingBlockAnimators.size());
    for (std::size_t k = 0; k < movingBlockAnimators.size(); ++k) {
        const Ref<Animator>& block = movingBlockAnimators[k];
        if (!block) continue;
        // Four blocks get 0, 0.25, 0.5 and 0.75. An empty entry still counts towards n, so it
        // leaves a gap in the row.
        block->SetFloat("Offset", static_cast<float>(k) / count);
        block->SetTrigger("Reset");
        // Shows the new pose now rather than at the next frame.
        block->Advance(0.0001f);
    }
}

void MetalPlantMover::SetSpeed(float speed) {
    for (const Ref<Animator>& block : movingBlockAnimators) {
        if (block) block->SetFloat("Speed", speed);
    }
}

void MetalPlantMover::ToPlaceMode(bool enableSelection) {
    ActiveBlock::ToPlaceMode(enableSelection);
    SetOffsets();
}

void MetalPlantMover::EndPlay() {
    ActiveBlock::EndPlay();
    Reset();
}

void MetalPlantMover::Activate() {
    ActiveBlock::Activate();
    setOff = StartRoutine(SetOff());
}

Routine MetalPlantMover::SetOff() {
    co_await Seconds(0.5f);
    for (const Ref<Animator>& block : movingBlockAnimators) {
        if (block) block->SetTrigger("Reset");
    }
    SetSpeed(movingSpeed);
    // Raised only once the blocks move, so a run cut short during the delay plays no stop sound.
    running = true;
    Audio::PostEvent("SFX_Level_Metal_Plant_Start", SceneObject());
}

void MetalPlantMover::Reset() {
    ActiveBlock::Reset();
    Log::Info("Resetting metal plant");
    // A run cut short within its first half second must not set the blocks off while players build.
    setOff.Stop();
    for (const Ref<Animator>& block : movingBlockAnimators) {
        if (block) block->SetTrigger("Reset");
    }
    SetSpeed(0);
    // Clears the flag as it reads it, so repeated resets, such as the one from EndPlay, play the
    // stop sound once.
    if (std::exchange(running, false)) Audio::PostEvent("SFX_Level_Metal_Plant_Stop", SceneObject());
}

void MetalPlantMover::Pause() {
    ActiveBlock::Pause();
    for (const Ref<Animator>& block : movingBlockAnimators) {
        // Uses the animator's own speed and not the "Speed" value, which therefore survives the
        // pause.
        if (block) block->speed = 0;
    }
}

void MetalPlantMover::Unpause() {
    ActiveBlock::Unpause();
    for (const Ref<Animator>& block : movingBlockAnimators) {
        if (block) block->speed = 1;
    }
}

}  // namespace tarnwick
