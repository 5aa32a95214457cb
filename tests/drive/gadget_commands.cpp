// What the jetpacks, the stopwatch and the traps that choose their victims are doing, for scenarios to compare.

#include "drive/drive.h"
#include "engine/core/time.h"
#include "game/blocks/attractor_repulsor.h"
#include "game/blocks/beehive.h"
#include "game/blocks/blackhole.h"
#include "game/blocks/jetpack.h"
#include "game/blocks/jetpack_dispenser.h"
#include "game/blocks/punching_block.h"
#include "game/blocks/punching_plant.h"
#include "game/blocks/stopwatch.h"
#include "game/character/character.h"

namespace tarnwick::drive {
namespace {

// A null reference reads as 0, which is how `carrier` and `chasing` say that there is nobody.
int NumberOf(const Ref<Character>& character) { return character ? character->networkNumber.Get() : 0; }

// The name and position are common to all; the first type that matches then adds its own keys, so
// a piece is described as one kind only. A piece of none of these kinds yields a JSON null, which
// the `gadgets` command relies on to leave it out.
Json Describe(const Ref<Placeable>& piece) {
    Json seen{{"name", piece->name}, {"at", ToJson(piece->SceneObject().Position2D())}};
    if (const auto jetpack = piece.As<Jetpack>()) {
        seen["carrier"] = NumberOf(jetpack->carrier);
        seen["used"] = jetpack->markedForDestruction;
    } else if (const auto dispenser = piece.As<JetpackDispenser>()) {
        seen["left"] = dispenser->jetpacksLeft;
        // A jetpack that is marked for destruction no longer counts as out, even while the
        // dispenser still refers to it.
        seen["out"] = dispenser->currentJetpack && !dispenser->currentJetpack->markedForDestruction;
    } else if (const auto watch = piece.As<Stopwatch>()) {
        seen["triggered"] = watch->triggered;
    } else if (const auto block = piece.As<PunchingBlock>()) {
        seen["punching"] = block->punching;
    } else if (const auto hive = piece.As<Beehive>()) {
        seen["unleashed"] = hive->beesUnleashed;
        seen["chasing"] = NumberOf(hive->followedCharacter);
    } else if (const auto hole = piece.As<Blackhole>()) {
        seen["pulling"] = hole->currentlySucking.size();
    } else if (const auto plant = piece.As<PunchingPlant>()) {
        seen["afraid"] = plant->afraid;
        // This `left` is the mirrored flag, whereas a dispenser's `left` is what remains in it, so
        // the key means nothing without knowing the kind of piece.
        seen["left"] = plant->mirrored;
    } else if (const auto field = piece->GetComponentInChildren<AttractorRepulsor>()) {
        seen["bending"] = field->affectedProjectiles.size();
    } else {
        return nullptr;
    }
    return seen;
}

/// Answers `scale` (the game's time scale), `characters` (number, jetpack, in_hole, size) and `pieces`.
const Command gadgets("gadgets", [](Arguments&, Json& answer) {
    answer["scale"] = Time::Scale();
    // Both start as empty arrays, so a reader finds the keys even when nothing is there to list.
    answer["characters"] = answer["pieces"] = Json::array();
    for (const auto& character : Character::allCharacters) {
        if (!character) continue;
        answer["characters"].push_back({{"number", character->networkNumber.Get()},
                                        {"jetpack", character->pickedUpJetpack},
                                        {"in_hole", character->inBlackHole},
                                        {"down", character->dead || character->dying},
                                        {"size", character->SceneObject().LocalScale().x}});
    }
    for (const auto& piece : Placeable::allPlaceables) {
        if (!piece || !piece->placed || !piece->isSaveable) continue;
        if (Json seen = Describe(piece); !seen.is_null()) answer["pieces"].push_back(std::move(seen));
    }
    // This sum takes in the fields whose pieces the filter above skipped, so it can exceed the sum
    // of the `bending` values in `pieces`. Two fields that hold 2 and 3 projectiles give 5, and a
    // projectile held by both counts twice.
    std::size_t bending = 0;
    for (const auto& field : GameObject::FindAllOfType<AttractorRepulsor>())
        bending += field->affectedProjectiles.size();
    answer["bending"] = bending;
});

}  // namespace
}  // namespace tarnwick::drive
