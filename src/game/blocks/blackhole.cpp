/*
 * Each physics step sorts the characters into those to pull and those to let go, by distance and
 * by inBlackHole. Pull applies the force, sends a streak when a wave is due, and starts Swallow
 * once a character in the deadly circle is dying. Swallow then runs frame by frame beside the
 * steps, and the inBlackHole flag it sets keeps FixedUpdate from pulling a character that it is
 * moving. A BlackholeBurst lives by itself after Pull has filled in its target and its reach.
 */
#include "game/blocks/blackhole.h"

#include <numbers>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/collections.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/character.h"
#include "game/character/physics_modifier.h"
#include "game/frame/game_tuning.h"

namespace tarnwick {

void Blackhole::Start() {
    ActiveBlock::Start();
    animator = GetComponentInChildren<tarnwick::Animator>();
}

void Blackhole::FixedUpdate() {
    ActiveBlock::FixedUpdate();
    if (disabled || !isActive) return;
    // The timer stays above the limit for the whole loop and is zeroed only after it, so all
    // characters in reach get their streak in the same step.
    blackholeBurstTimer += Time::kStep;
    // A copy: a pull may kill, and the characters' list may change under it.
    reached.assign(Character::allCharacters.begin(), Character::allCharacters.end());
    for (const auto& character : reached) {
        if (!character) continue;
        const Vec2 offset = character->SceneObject().Position2D() - SceneObject().Position2D();
        // Both sides are squared: a cutoff of 16 means a reach of 4 units, and a character at
        // exactly 4 is let go.
        if (!character->inBlackHole && Dot(offset, offset) < cutoffDistanceSqr) {
            Pull(*character);
        } else {
            LetGo(*character);
        }
    }
    if (blackholeBurstTimer > blackholeBurstTime) blackholeBurstTimer = 0;
}

void Blackhole::Pull(Character& character) {
    const Vec2 offset = character.SceneObject().Position2D() - SceneObject().Position2D();
    const float distance = Length(offset);
    const GameTuning& tuning = GameTuning::Instance();
    const float strength = tuning.blackholePull * tuning.blackholeRange.Evaluate(distance);
    // Only a wave puts a character on currentlySucking, while the force below acts at once. One
    // that comes and goes between two waves therefore makes no sound on leaving.
    if (blackholeBurstTimer > blackholeBurstTime && !character.dying) {
        if (burst) {
            auto& streak =
                *Instantiate(burst, SceneObject().Position(), SceneObject().Rotation()).GetComponent<BlackholeBurst>();
            streak.target = character;
            streak.parentBlackhole = *this;
            streak.stopTracking = cutoffDistanceSqr;
        }
        Audio::PostEvent("SFX_Pieces_Black_Hole_Suck", SceneObject());
        AddUnique(currentlySucking, Ref<Character>(character));
    }
    // At the very centre there is no direction, and the distance test avoids a division by zero.
    if (std::abs(strength) > 0.1f && distance > 0) {
        character.ApplyPhysicsModifier(
            {PhysicsModifier::ModType::Blackhole, strength, offset / distance, SceneObject()});
    }
    // The offset runs from hole to character, so a killOffset of (0, 0.5) puts the deadly circle's
    // centre 0.5 below the hole.
    if (character.inBlackHole || Length(offset + killOffset) >= deathDistance) return;
    if (character.HasAuthority() && !character.dead && !character.dying) {
        character.KillCharacter(deathCauseName, false, placedByPlayerNumber, false);
    }
    // Where it is played elsewhere, the swallowing waits for its death to be reported.
    if (character.dying) SuckInCharacter(character);
}

void Blackhole::LetGo(Character& character) {
    // This is called every step for every character out of reach; the list lets the sound play
    // once.
    if (!Contains(currentlySucking, Ref<Character>(character))) return;
    Audio::PostEvent("SFX_Pieces_Black_Hole_UnSuck", SceneObject());
    std::erase(currentlySucking, Ref<Character>(character));
}

void Blackhole::SuckInCharacter(Character& character) { StartRoutine(Swallow(character)); }

Routine Blackhole::Swallow(Ref<Character> character) {
    // Pull may start this again each step while the character is dying. The flag is set before the
    // first wait, so a later routine ends here.
    if (character->inBlackHole || character->success) co_return;
    character->SetInBlackHole(true);
    Audio::PostEvent("SFX_Pieces_Black_Hole", SceneObject());
    GameObject& body = character->SceneObject();
    const Vec3 startScale = body.LocalScale();
    const Vec3 endScale{0.001f, 0.001f, 0.001f};
    const float startRotation = body.Rotation();
    // Being a child of the hole, the tracker carries the character along if the hole moves or
    // turns. Its local position runs to zero, the hole's middle.
    GameObject& tracker = SceneObject().AddChild("Character Suck In Target");
    tracker.SetPosition(body.Position());
    const Vec3 startLocal = tracker.LocalPosition();

    float clock = 0.01f;
    do {
        co_await NextFrame();
        if (!character) break;
        clock += Time::Delta();
        // With a shrinkTime of 0.8, a clock of 0.4 gives 0.5: half the way in, at about half the
        // size.
        const float t = Clamp01(clock / shrinkTime);
        character->SceneObject().SetLocalScale(startScale + (endScale - startScale) * t);
        tracker.SetLocalPosition(startLocal * (1 - t));
        character->SceneObject().SetPosition(tracker.Position());
        character->SceneObject().Rotate(rotateSpinSpeed * Time::Delta());
    } while (clock < shrinkTime && character && character->dying && isActive);
    Destroy(tracker);

    // The body is held in the middle until the character is no longer dying, something else clears
    // the flag, or the hole stops being active.
    while (isActive && character && character->dying && character->inBlackHole) {
        character->SceneObject().SetPosition(SceneObject().Position());
        co_await NextFrame();
    }
    // The character may have gone during a wait, so it is tested before it is restored.
    if (!character) co_return;
    character->RefreshScale();
    character->SceneObject().SetRotation(startRotation);
    // From here on FixedUpdate may pull the character again.
    character->SetInBlackHole(false);
    std::erase(currentlySucking, character);
}

void Blackhole::Enable() {
    ActiveBlock::Enable();
    for (const auto& sprite : artSprites) {
        if (sprite) sprite->sortingOrder = 100;
    }
    currentlySucking.clear();
}

void Blackhole::Pause() {
    ActiveBlock::Pause();
    if (animator) animator->speed = 0;
}

void Blackhole::Unpause() {
    ActiveBlock::Unpause();
    if (animator) animator->speed = 1;
}

void BlackholeBurst::Start() {
    // All looks go dark first, so that just the drawn one shows. Without any looks followChr stays
    // false, and Update neither turns nor stretches the streak.
    for (const auto& look : looks) look->SetEnabled(false);
    if (looks.empty()) return;
    const Ref<SpriteRenderer> look = looks[Random::Range(0, static_cast<int>(looks.size()))];
    look->SetEnabled(true);
    // One above the 100 that Blackhole::Enable gives the hole's art.
    look->sortingOrder = 101;
    Color color = colors::kBlack;
    if (target) {
        for (const auto& entry : GameTuning::Instance().characterColors) {
            if (entry.type == target->animalType)
                color = Random::Value() > 0.2f ? entry.mainColor : entry.secondaryColor;
        }
    }
    look->color = color;
    followChr = true;
}

void BlackholeBurst::Update() {
    if (!target || target->dying) return DeleteMe();
    const Vec2 offset = target->SceneObject().Position2D() - SceneObject().Position2D();
    // Only Start sets followChr, so a streak whose target got away keeps its last angle and length
    // even if the target returns.
    if (Dot(offset, offset) >= stopTracking) followChr = false;
    if (!followChr) return;
    // A target straight to the right gives 0 + 180 degrees, so it is the look's left end that
    // faces the target.
    SceneObject().SetRotation(std::atan2(offset.y, offset.x) * 180 / std::numbers::pi_v<float> + 180);
    const float length = std::clamp(Length(offset) * GameTuning::Instance().blackholeBurstScale, 0.2f, 1.5f);
    SceneObject().SetLocalScale(Vec3(length, 1, 1));
}

void BlackholeBurst::DeleteMe() { Destroy(SceneObject()); }

}  // namespace tarnwick
