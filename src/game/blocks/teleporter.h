#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/resets.h"
#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;
class Character;
class Collider;
class Projectile;
class SpriteRenderer;

/// Works in pairs: a character that steps into a ready teleporter vanishes and comes out of its twin after a travel
/// time that grows with the distance, and a projectile that crosses its middle flies on out of the twin. Solid matter
/// inside either keeps the pair dark. The host pairs them, and the twin and the pair's colour travel in the surrogate.
class Teleporter : public ActiveBlock {
public:
    /// Every live teleporter, in the order they were made.
    static inline std::vector<Ref<Teleporter>> allTeleporters;
    /// The colour of the last pair made on this machine; the next pair gets another.
    static inline Color lastColorUsed = colors::kClear;
    // Each level hands out its colours from the first.
    static inline const bool forgetsColours = Resets::Add(Resets::Scene, [] {
        RemoveAbsent(allTeleporters);
        lastColorUsed = colors::kClear;
    });

    /// Its twin.
    Ref<Teleporter> destination;
    bool ready = false;
    /// This machine began the current use, and lets the echo of its trigger pass.
    bool triggeredLocally = false;
    /// Shows the pair's colour.
    Ref<SpriteRenderer> grid;
    /// Bool "On"; triggers "Send", "Receiving" and "Receive".
    Ref<Animator> portalAnimator;
    /// Where characters from the twin come out.
    Ref<GameObject> teleportPosition;
    /// How far the way out rises for a teleporter turned upside down.
    float teleportTargetRange = 0;
    /// Made where a projectile goes in and where it comes out.
    Template sendParticlePrefab;
    /// Seconds after a use, to which the travel time is added.
    float coolDownTime = 1;
    float coolDownTimer = 0;
    /// The last is never drawn: it is the colour of a teleporter without a twin.
    std::vector<Color> colorOptions;
    /// The twin that a restored level gives it.
    Ref<Teleporter> startupLinkedTeleporter;
    /// A restored teleporter that had no twin must not find one when it is spawned.
    bool preventAutoConnectOnSpawn = false;
    /// Only on the machine that moves the character.
    Ref<Character> chrInTeleport;

    bool Blocked() const { return !insideGameObjects.empty(); }
    bool CanTeleport() const { return destination && placed && ready; }
    /// Seconds of travel to the twin.
    float TimeToTeleport() const;

    /// Pairs it with the first free teleporter whose identifier is not `ignoreMe`.
    void ConnectToAnotherTeleporter(int ignoreMe);
    /// A respawning character leaves the teleporter.
    void LetGo(Character& character);
    void CancelTeleport();
    void SpawnProjectileSendParticle(Vec3 position);
    void SetGridColor(Color colour);
    /// What a colour travels as: "RGBA(1.000, 0.500, 0.000, 1.000)".
    static std::string ColorText(Color colour);
    /// Reads ColorText's form; nothing for a text that is short or malformed.
    static std::optional<Color> ParseColorText(std::string_view text);
    /// Whether something with these tags keeps a teleporter dark.
    static bool IsBlocker(const GameObject& object);

    // The portal's clip calls these.
    void SetReadyTrue();
    void ActivateSound();

    void Place(int playerNumber, bool sendEvent, bool force) override;
    using Placeable::Place;
    void DestroySelf(bool destroyChildren, bool useSmoke, bool sendNetworkSignal) override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine ConnectOnceSpawned();
    Routine FollowHostsPairing(int ignoreMe);
    Routine SendAnimation();
    void PairWith(Teleporter& twin, Color colour);
    void SetOn(bool on);
    void BothNotReady();
    void KeepBookOfMovesAndBlockers();
    void ActTeleport();
    void TakeCharacter(Character& character);
    void TrySendProjectile(Projectile& projectile);
    void SendProjectile(Projectile& projectile, Vec2 localCentre, Vec2 size);
    bool OwnOrParents(const Collider& collider) const;
    /// For the step in which a reset happened: contacts of the old phase are not news.
    bool recentlyReset = false;
    Vec3 lastPosition;
    Vec3 lastWorldOffset;
    std::vector<Ref<GameObject>> insideGameObjects;
    bool triggersThisFrame = false;
    float teleportTimer = 0;
    float teleportTime = 0;
};

/// The flash where a projectile goes into a teleporter or comes out. Its clip ends with Die.
class TeleporterProjectileSend : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;

    void SetColor(Color colour);
    void Die();
};

}  // namespace tarnwick
