/*
 * Links teleporters in pairs and sends characters and projectiles between them. The machine with
 * authority picks the twin and writes its identifier and colour to the surrogate, where the other
 * machines wait for them. Trigger contacts record blockers and start journeys; FixedUpdate then
 * brings the blocker list up to date and runs cooldowns, uses reported by other machines and the
 * journey of a held character. A character's journey closes both ends, and the portal clip's call
 * or a reset makes an end ready again.
 */
#include "game/blocks/teleporter.h"

#include <charconv>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/collections.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/check_colliding.h"
#include "game/blocks/projectile.h"
#include "game/character/character.h"
#include "game/character/character_afterlife.h"
#include "game/character/collision_tag.h"
#include "game/core/layers.h"
#include "game/core/match_in_play.h"
#include "game/frame/game_tuning.h"
#include "game/net/network_surrogate.h"
#include "game/net/player_saves.h"
#include "game/save/achievement_checker.h"
#include "game/save/save_file_data.h"

namespace tarnwick {
namespace {

// Looks one and two levels above the collider's object. The object itself is not searched, and a
// character further up gives null.
Ref<Character> CharacterOfBody(const Collider& collider) {
    const Ref<GameObject> parent = collider.SceneObject().Parent();
    if (!parent) return nullptr;
    if (auto character = parent->GetComponent<Character>()) return character;
    return parent->Parent() ? parent->Parent()->GetComponent<Character>() : nullptr;
}

bool IsPlayerBody(Tag tags) { return HasAny(tags, Tag::Player) && HasAny(tags, Tag::Body); }

/// Whether `value` lies between the two ends, whichever comes first.
bool Within(float value, float a, float b) { return value >= std::min(a, b) && value <= std::max(a, b); }

}  // namespace

void Teleporter::Awake() {
    ActiveBlock::Awake();
    allTeleporters.reserve(128);
    AddUnique(allTeleporters, this);
    CharacterAfterlife::respawning.Connect(*this, &Teleporter::LetGo);
    // It does its work in its own step, in every phase.
    actUpdateMode = ActMode::NEVER;
}

void Teleporter::Start() {
    ActiveBlock::Start();
    lastPosition = SceneObject().Position();
}

void Teleporter::OnDestroy() {
    ActiveBlock::OnDestroy();
    Remove(allTeleporters, this);
}

// Without a twin the answer is a plain 1. With one, the distance is measured at each call, so the
// result changes when either end moves.
float Teleporter::TimeToTeleport() const {
    if (!destination) return 1;
    return GameTuning::Instance().teleporterTimeCurve.Evaluate(
        Distance(SceneObject().Position(), destination->SceneObject().Position()));
}

// Player and Body outweigh the solid tags: an object tagged both Solid and Body does not block.
bool Teleporter::IsBlocker(const GameObject& object) {
    const Tag tags = CollisionTag::Of(object);
    if (tags == Tag::None || HasAny(tags, Tag::Player) || HasAny(tags, Tag::Body)) return false;
    return HasAny(tags, Tag::Solid | Tag::SolidNotWall | Tag::Deathpit);
}

// Pairing

void Teleporter::Place(int playerNumber, bool sendEvent, bool force) {
    ActiveBlock::Place(playerNumber, sendEvent, force);
    // The flag is spent by one placement, so a later placement looks for a twin again.
    if (std::exchange(preventAutoConnectOnSpawn, false)) return;
    StartRoutine(ConnectOnceSpawned());
}

Routine Teleporter::ConnectOnceSpawned() {
    // In a match the host decides, and only once the surrogate that carries its decision exists.
    do {
        // At least one frame passes even outside a match, so pairing never happens inside Place
        // itself.
        co_await NextFrame();
    } while (isNetworked && MatchInPlay::Current() && !(netSurrogate && netSurrogate->NetID()));
    ConnectToAnotherTeleporter(0);
}

void Teleporter::ConnectToAnotherTeleporter(int ignoreMe) {
    if (netSurrogate && !netSurrogate->HasAuthority()) {
        StartRoutine(FollowHostsPairing(ignoreMe));
        return;
    }
    // The twin a saved level named counts once, at its first pairing: kept longer, it would bring back a twin that
    // has since been destroyed.
    const Ref<Teleporter> saved = std::exchange(startupLinkedTeleporter, nullptr);
    // If the other end ran its pairing first, PairWith has already set the destination here and
    // nothing is left to do.
    if (destination) return;
    // Free means placed, without a twin and not about to be destroyed. DestroySelf passes the
    // identifier of the teleporter going away as ignoreMe, because that one is still in the list.
    const auto free = [this, ignoreMe](const Ref<Teleporter>& other) {
        return other && other != this && !other->destination && other->placed && !other->markedForDestruction &&
               other->id != ignoreMe;
    };
    // The saved twin wins while it is free; otherwise the first free entry of the list does. If 4,
    // 7 and 9 are free in that order and 7 asks, it gets 4.
    Ref<Teleporter> twin = free(saved) ? saved : nullptr;
    if (!twin) {
        for (const auto& other : allTeleporters) {
            if (free(other)) {
                twin = other;
                break;
            }
        }
    }
    if (!twin) return;

    Color colour = colors::kWhite;
    // The attempts are limited because with two options only the first can be drawn, and an
    // endless search for a different colour would hang. With fewer than two the pair is white.
    if (colorOptions.size() >= 2) {
        // The last option stays for teleporters without a twin. A pair never looks like the one made before it.
        for (int attempt = 0; attempt < 64; ++attempt) {
            colour = colorOptions[Random::Range(0, static_cast<int>(colorOptions.size()) - 1)];
            if (colour != lastColorUsed) break;
        }
    }
    lastColorUsed = colour;
    PairWith(*twin, colour);
    if (netSurrogate) {
        netSurrogate->SetIntVal(twin->id);
        netSurrogate->SetStringVal(ColorText(colour));
    }
}

// Waits for an identifier that is neither 0 nor the former twin's. After twin 7 is destroyed the
// surrogate can still hold 7, and taking it would bring the old pair back.
Routine Teleporter::FollowHostsPairing(int ignoreMe) {
    while (!netSurrogate || netSurrogate->IntVal() == 0 || netSurrogate->IntVal() == ignoreMe) co_await NextFrame();
    const int twinID = netSurrogate->IntVal();
    // A peer wrote the colour: one that does not read keeps the grid as it is, and the pair stands all the same.
    const std::optional<Color> colour = ParseColorText(netSurrogate->StringVal());
    // Goes through a copy, so a change to the shared list while pairing cannot upset the loop.
    for (const auto& other : std::vector(allTeleporters)) {
        if (!other || other->id != twinID || other == this) continue;
        PairWith(*other, colour.value_or(grid ? grid->color : colors::kWhite));
    }
    // Remembered so that a pairing chosen later on this machine avoids this colour too.
    if (colour) lastColorUsed = *colour;
}

// Sets both directions, so only one end has to call it. Both ends start unready although they are
// switched on: On merely starts the portal's clip, and the clip opens each end through
// SetReadyTrue.
void Teleporter::PairWith(Teleporter& twin, Color colour) {
    SetGridColor(colour);
    twin.SetGridColor(colour);
    twin.destination = this;
    twin.ready = false;
    destination = twin;
    twin.SetOn(true);
    SetOn(true);
    ready = false;
}

// Three decimals are kept, so a channel of one third travels as 0.333 and arrives slightly
// rounded.
std::string Teleporter::ColorText(Color colour) {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", colour.r, colour.g, colour.b, colour.a);
}

std::optional<Color> Teleporter::ParseColorText(std::string_view text) {
    constexpr std::string_view kHead = "RGBA(";
    if (!text.starts_with(kHead) || !text.ends_with(')')) return std::nullopt;
    // The head ends with an opening bracket and the text with a closing one, so there are at least
    // 6 characters and the length cannot wrap below zero. "RGBA(1, 0, 0, 1)" has 16 and leaves 16
    // - 5 - 1 = 10.
    text = text.substr(kHead.size(), text.size() - kHead.size() - 1);
    float parts[4];
    for (int i = 0; i < 4; ++i) {
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parts[i]);
        // from_chars also reads "inf" and "nan" as numbers. A NaN would pass through the clamp
        // below unchanged, so both are refused here.
        if (error != std::errc() || !std::isfinite(parts[i])) return std::nullopt;
        text.remove_prefix(end - text.data());
        if (i < 3) {
            if (text.empty() || text.front() != ',') return std::nullopt;
            text.remove_prefix(1);
        }
    }
    // Anything after the fourth number, such as a fifth channel, makes the whole text invalid.
    if (!text.empty()) return std::nullopt;
    const auto unit = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    return Color{unit(parts[0]), unit(parts[1]), unit(parts[2]), unit(parts[3])};
}

void Teleporter::SetGridColor(Color colour) {
    if (!grid) return;
    grid->color = colour;
    // The colour remembered for the grid's sprite changes as well, so restoring from initialColors
    // brings back the pair's colour and not an earlier one. The two lists run in parallel, and the
    // shorter one ends the loop.
    for (std::size_t i = 0; i < artSprites.size() && i < initialColors.size(); ++i) {
        if (artSprites[i] == grid) initialColors[i] = colour;
    }
}

void Teleporter::SetOn(bool on) {
    if (portalAnimator) portalAnimator->SetBool("On", on);
}

// Closes both ends together, so a character that comes out of the twin is not sent straight back.
void Teleporter::BothNotReady() {
    ready = false;
    if (destination) destination->ready = false;
}

// Each step

void Teleporter::FixedUpdate() {
    ActiveBlock::FixedUpdate();
    // Runs before ActTeleport, which asks Blocked and needs the list without stale entries.
    KeepBookOfMovesAndBlockers();
    ActTeleport();
}

void Teleporter::KeepBookOfMovesAndBlockers() {
    const Vec3 position = SceneObject().Position();
    lastWorldOffset = position - lastPosition;
    lastPosition = position;
    // When no contact raised the flag since the last step, nothing is inside and the whole list
    // goes, even if an exit was never reported. Otherwise only destroyed or inactive objects are
    // dropped.
    if (triggersThisFrame) {
        std::erase_if(insideGameObjects,
                      [](const Ref<GameObject>& object) { return !object || !object->ActiveInHierarchy(); });
    } else {
        insideGameObjects.clear();
    }
    triggersThisFrame = false;
}

void Teleporter::ActTeleport() {
    // Ends the deafness that Reset began; contacts count again from here on.
    recentlyReset = false;
    if (grid) grid->sortingLayer = sorting::kEffects;
    if (teleportPosition) {
        const float turn = SceneObject().Rotation();
        // A turn of 0 gives 0, 90 gives half the range, 180 the whole range and 270 half again.
        teleportPosition->SetLocalPosition({0, (1 - std::abs(turn / 180 - 1)) * teleportTargetRange, 0});
    }
    if (coolDownTimer > 0 && !Paused()) coolDownTimer -= Time::kStep;

    // Repeats the closing and cooling of a use begun on another machine, without moving a
    // character. With a cooldown of 1 and a travel time of 0.5, both ends wait 1.5 seconds.
    if (netSurrogate && netSurrogate->TriggerVal() && !triggeredLocally) {
        StartRoutine(SendAnimation());
        const float cooling = coolDownTime + TimeToTeleport();
        ready = false;
        coolDownTimer = cooling;
        if (destination) {
            destination->ready = false;
            destination->coolDownTimer = cooling;
        }
    }
    if (destination) {
        // Only switches the lights back on. The pair stays unready until the clip calls
        // SetReadyTrue, so this runs again in each step until then.
        if (!ready && !Blocked() && !destination->Blocked() && coolDownTimer <= 0) {
            SetOn(true);
            destination->SetOn(true);
            coolDownTimer = 0;
        }
    } else {
        // An end that lost its twin goes dark and frees a character still held in it.
        SetOn(false);
        CancelTeleport();
    }

    if (chrInTeleport && !Paused()) {
        teleportTimer += Time::kStep;
        if (teleportTimer >= teleportTime) {
            // The character has waited at the twin since TakeCharacter, but the twin may have
            // moved meanwhile, so it is placed once more on arrival.
            Character& character = *chrInTeleport;
            if (destination && destination->teleportPosition)
                character.PositionCharacter(destination->teleportPosition->Position(), false);
            if (const auto save = SaveOfNetworkPlayer(character.networkNumber, true)) {
                // Counted before the check, so that the check sees this journey too.
                save->IncrementStat("TimesTeleported");
                AchievementChecker::Instance().SpaceTimeCadetAchievementCheck(*save);
            }
            CancelTeleport();
        }
    }
}

// Also the normal end of a journey. Does nothing when no one is held, so callers need not ask
// first.
void Teleporter::CancelTeleport() {
    if (!chrInTeleport) return;
    if (chrInTeleport->frozen) chrInTeleport->Unfreeze();
    chrInTeleport = nullptr;
}

void Teleporter::LetGo(Character& character) {
    if (chrInTeleport == &character) CancelTeleport();
}

// Contacts

bool Teleporter::OwnOrParents(const Collider& collider) const {
    if (collider.SceneObject().IsAtOrBelow(SceneObject())) return true;
    // The piece this one is attached to does not count as a blocker; otherwise its overlap could
    // keep the pair dark for good.
    return parentPiece && collider.SceneObject().IsAtOrBelow(parentPiece->SceneObject());
}

void Teleporter::OnTriggerEnter(Collider& other) {
    if (recentlyReset || !destination) return;
    if (other.SceneObject().IsAtOrBelow(SceneObject())) return;
    // A piece still being carried passes over without darkening the pair.
    if (const auto piece = other.GetComponentInParent<Placeable>(); piece && piece->pickedUp) return;
    const int layer = other.SceneObject().Layer();
    const bool parents = parentPiece && other.SceneObject().IsAtOrBelow(parentPiece->SceneObject());
    if (!parents && ((IsBlocker(other.SceneObject()) && layer != layers::kTeleporterPassable) ||
                     layer == layers::kTeleporterBlocker)) {
        // Asked before the object joins the list below, so only the first blocker switches the
        // lights off.
        if (!Blocked()) {
            SetOn(false);
            destination->SetOn(false);
        }
        if (netSurrogate) netSurrogate->SetTriggerVal();
        BothNotReady();
        triggeredLocally = true;
        AddUnique(insideGameObjects, Ref<GameObject>(other.SceneObject()));
    }
    // Handled at once as a stay, so a character can depart on its very first contact.
    OnTriggerStay(other);
}

void Teleporter::OnTriggerExit(Collider& other) {
    if (recentlyReset || OwnOrParents(other)) return;
    const int layer = other.SceneObject().Layer();
    if ((IsBlocker(other.SceneObject()) && layer != layers::kTeleporterPassable) ||
        layer == layers::kTeleporterBlocker) {
        // The lights do not return here: ActTeleport restores them once both lists are empty and
        // the cooldown has run out.
        Remove(insideGameObjects, Ref<GameObject>(other.SceneObject()));
    }
}

void Teleporter::OnTriggerStay(Collider& other) {
    if (recentlyReset || other.SceneObject().IsAtOrBelow(SceneObject())) return;
    // Keeps the blocker list alive for another step. This stands before the readiness test because
    // blockers must count while the pair is closed.
    if (Contains(insideGameObjects, Ref<GameObject>(other.SceneObject())) ||
        (IsBlocker(other.SceneObject()) && !OwnOrParents(other))) {
        triggersThisFrame = true;
    }
    if (!CanTeleport()) return;

    if (IsPlayerBody(CollisionTag::Of(other.SceneObject()))) {
        // Only the machine with authority over the character sends it; the others learn of the use
        // through the surrogate's trigger.
        const Ref<Character> character = CharacterOfBody(other);
        // One held at the start line, or by something else, stays where it is.
        if (!character || character->inCannon || character->frozen || character->success || character->waiting ||
            !character->HasAuthority()) {
            return;
        }
        // A corpse lying on the ground stays, while one still in the air, or a ghost, may pass.
        if ((character->dead || character->dying) && character->onGround && !character->isGhost) return;
        TakeCharacter(*character);
        return;
    }
    const auto projectile = other.SceneObject().GetComponent<Projectile>();
    // The end a projectile just came out of ignores it, or it would bounce between the two. It may
    // still enter the other end again.
    if (!projectile || projectile->lastExitedTeleporter == this) return;
    if (projectile->movingPlatform) {
        projectile->StartUnstableCrash();
    } else {
        TrySendProjectile(*projectile);
    }
}

// Needs a destination, which CanTeleport has checked. The character moves to the twin at once and
// waits there frozen; the travel time is the length of that wait.
void Teleporter::TakeCharacter(Character& character) {
    Teleporter& twin = *destination;
    character.Freeze(true, true, true);
    if (twin.teleportPosition) character.PositionCharacter(twin.teleportPosition->Position(), false);
    chrInTeleport = character;
    teleportTimer = 0;
    // Fixed at departure, so the wait keeps its length even if the ends move apart.
    teleportTime = TimeToTeleport();
    character.giveUp.AllowWhileFrozenFor(teleportTime);
    // Started after chrInTeleport is set, because its waiting loop runs only while a character is
    // held.
    StartRoutine(SendAnimation());
    if (netSurrogate) netSurrogate->SetTriggerVal();
    BothNotReady();
    triggeredLocally = true;
    // Counted from departure: a cooldown of 1 and a travel time of 0.5 give 1.5, which leaves
    // about a second after arrival.
    coolDownTimer = coolDownTime + TimeToTeleport();
    twin.coolDownTimer = twin.coolDownTime + twin.TimeToTeleport();
}

void Teleporter::TrySendProjectile(Projectile& projectile) {
    if (activeCollidersNew.empty() || !activeCollidersNew.front()) return;
    const auto box = activeCollidersNew.front()->GetComponent<BoxCollider>();
    const auto body = projectile.Body();
    const auto shape = projectile.GetComponent<BoxCollider>();
    if (!box || !body || !shape) return;

    // Everything in this teleporter's own frame, where its box stands still.
    const GameObject& self = SceneObject();
    const Vec2 velocity = Rotated(body->Velocity(), -self.Rotation());
    const Vec2 now = self.InverseTransformPoint(projectile.SceneObject().TransformPoint(shape->Offset()));
    // The start of the step is worked back from the velocity. At x = 0.1 with 20 units per second
    // and a step of 0.02, it was at -0.3.
    const Vec2 before = now - velocity * Time::kStep;
    const Vec2 centre = self.InverseTransformPoint(box->SceneObject().TransformPoint(box->Offset()));
    const Vec2 movedCentre = centre + Rotated(XY(lastWorldOffset), -self.Rotation());
    // Two ranges overlap exactly when the lower end of one lies in the other. A path from -0.3 to
    // 0.1 contains a resting centre at 0, so it crosses. One axis is enough, so a shot that passes
    // off-centre is sent as well.
    bool crosses = false;
    for (int axis = 0; axis < 2; ++axis) {
        const float lowest = std::min(centre[axis], movedCentre[axis]);
        const float earliest = std::min(before[axis], now[axis]);
        crosses =
            crosses || Within(lowest, before[axis], now[axis]) || Within(earliest, centre[axis], movedCentre[axis]);
    }
    if (crosses) SendProjectile(projectile, centre, box->Size());
}

void Teleporter::SendProjectile(Projectile& projectile, Vec2 centre, Vec2 size) {
    Teleporter& twin = *destination;
    GameObject& flyer = projectile.SceneObject();
    const auto shape = projectile.GetComponent<BoxCollider>();
    SpawnProjectileSendParticle(WithZ(flyer.TransformPoint(shape->Offset())));

    const Vec2 local = SceneObject().InverseTransformPoint(flyer.Position2D());
    // A fast projectile may already be beyond the box. With the centre at 0 and a width of 1, a
    // local x of 0.8 becomes 0.5, so it comes out within the same bounds at the twin.
    const Vec2 clamped{std::clamp(local.x, centre.x - size.x / 2, centre.x + size.x / 2),
                       std::clamp(local.y, centre.y - size.y / 2, centre.y + size.y / 2)};
    // With 30 degrees here and 120 at the twin, the projectile and its velocity turn by 90; the
    // speed stays the same.
    const float turn = twin.SceneObject().Rotation() - SceneObject().Rotation();
    flyer.SetPosition(twin.SceneObject().Position2D() + Rotated(clamped, twin.SceneObject().Rotation()));
    projectile.lastExitedTeleporter = twin;
    flyer.SetRotation(flyer.Rotation() + turn);
    if (const auto body = projectile.Body()) body->SetVelocity(Rotated(body->Velocity(), turn));
    twin.SpawnProjectileSendParticle(WithZ(flyer.TransformPoint(shape->Offset())));
}

void Teleporter::SpawnProjectileSendParticle(Vec3 position) {
    if (!sendParticlePrefab) return;
    GameObject& flash = Instantiate(sendParticlePrefab, position);
    flash.SetParent(SceneObject());
    if (const auto send = flash.GetComponent<TeleporterProjectileSend>(); send && grid) send->SetColor(grid->color);
}

Routine Teleporter::SendAnimation() {
    float timer = 0;
    if (portalAnimator) portalAnimator->SetTrigger("Send");
    SetOn(false);
    Audio::PostEvent("SFX_Pieces_Teleporter_Send", SceneObject());
    // Held across the waits, since destination can be cleared or changed before the routine ends.
    const Ref<Teleporter> twin = destination;
    if (twin && twin->portalAnimator) twin->portalAnimator->SetTrigger("Receiving");
    // Ends early when CancelTeleport lets the character go, for instance at a reset. Paused frames
    // do not count.
    while (timer <= TimeToTeleport() && chrInTeleport) {
        co_await NextFrame();
        if (!Paused()) timer += Time::Delta();
    }
    if (twin && twin->portalAnimator) twin->portalAnimator->SetTrigger("Receive");
    co_await NextFrame();
    if (twin) twin->SetOn(false);
    Audio::PostEvent("SFX_Pieces_Teleporter_Arrive", SceneObject());
}

// The portal's clip

void Teleporter::SetReadyTrue() {
    ready = true;
    // The local use is over, so the next trigger in the surrogate is acted on again.
    triggeredLocally = false;
    if (!portalAnimator) return;
    for (const char* trigger : {"Receive", "Receiving", "Send"}) portalAnimator->ResetTrigger(trigger);
}

void Teleporter::ActivateSound() { Audio::PostEvent("SFX_Pieces_Teleporter_Activate", SceneObject()); }

// Phases

void Teleporter::Reset() {
    ActiveBlock::Reset();
    CancelTeleport();
    // Blocked is asked before the list is emptied below, so a reset does not open an obstructed
    // pair.
    if (destination && !Blocked() && !destination->Blocked()) {
        ready = true;
        triggeredLocally = false;
        SetOn(true);
    }
    coolDownTimer = 0;
    recentlyReset = true;
    insideGameObjects.clear();
}

void Teleporter::DestroySelf(bool destroyChildren, bool useSmoke, bool sendNetworkSignal) {
    CancelTeleport();
    // Read before the base call, which may set the mark, so that a repeated call leaves the twin
    // alone.
    const bool wasMarked = markedForDestruction;
    ActiveBlock::DestroySelf(destroyChildren, useSmoke, sendNetworkSignal);
    if (wasMarked || !destination) return;
    const Ref<Teleporter> twin = destination;
    // Must be cleared first: ConnectToAnotherTeleporter returns at once for a teleporter that has
    // a destination.
    twin->destination = nullptr;
    twin->SetOn(false);
    twin->ConnectToAnotherTeleporter(id);
}

void Teleporter::Pause() {
    ActiveBlock::Pause();
    if (portalAnimator) portalAnimator->speed = 0;
}

void Teleporter::Unpause() {
    ActiveBlock::Unpause();
    if (portalAnimator) portalAnimator->speed = 1;
}

void TeleporterProjectileSend::SetColor(Color colour) {
    if (spriteRenderer) spriteRenderer->color = colour;
}

void TeleporterProjectileSend::Die() { Destroy(SceneObject()); }

}  // namespace tarnwick
