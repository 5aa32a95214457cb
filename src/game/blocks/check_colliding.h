#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "game/blocks/collider_mode_control.h"
#include "game/character/tag_comparer.h"
#include "game/core/game_event.h"

namespace tarnwick {

class Character;
class Placeable;

/// Records, for one physics step, what its colliders touch that is no part of its own piece or structure. Held pieces
/// are judged by it, and pressure plates and detectors read it.
class CheckColliding : public ColliderModeControl, public IGameEventListener {
public:
    /// The piece fits only where this touches something; without it, only where this touches nothing.
    bool required = false;
    /// It must not touch what a required one touches.
    bool antiRequired = false;
    /// It marks a place where other pieces attach to this one.
    bool reverseAttach = false;
    /// The tags that count; with none, everything does.
    Tag checkTagMask = Tag::None;
    Tag ignoreTagMask = Tag::None;
    bool ignorePickedUp = true;
    bool ignoreCollisionPieces = false;
    bool dontTurnOffOnPlay = false;
    bool trackAllCollidingCharacters = false;
    /// The area in which pieces may be placed.
    Ref<Collider> checkBounds;
    /// Called when a character joins CollidingCharacters.
    std::function<void()> onCollidingCharactersUpdated;

    /// Its colliders are on.
    bool enabled = false;
    Ref<Placeable> attachedTo;

    // This step's record.
    bool colliding = false;
    bool inBounds = false;
    /// The last thing touched, or the object of the piece that it belongs to.
    Ref<GameObject> collidingObject;
    std::vector<Ref<Character>> collidingCharacters;

    /// It is what its piece rests on something with.
    bool IsSupportProbe() const { return required && !reverseAttach; }

    void SwitchToMode(ColliderModeEnum newPhase, bool forceUpdate = false) override;
    void Enable() override;
    void Disable() override;
    void HandleEvent(GameEvent& e) override;

    /// After its own tags or either mask changed.
    void ReInitializeTags();
    /// Whether touching the object would count, by its tags and by whether it is held.
    bool CheckCollidingObject(GameObject& object) const;
    /// Other pieces may be placed across such an object.
    static bool IsAttachment(const GameObject& object);
    /// Whether `child` rides on `parent`, however indirectly.
    static bool CheckIsParent(const Placeable& parent, const Placeable& child);
    void SetIgnoreCollision(const CheckColliding& other, bool ignore);

    bool ShouldIgnoreCollision(const CheckColliding& other) const;
    bool ShouldIgnoreCollision(Tag tags) const;
    bool ShouldIgnoreCollision(std::string_view tagName) const;

private:
    /// Its record is cleared after the pieces have read it.
    int ExecutionOrder() const override { return kLate; }
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override { Touch(other); }
    void OnCollisionEnter(const Collision& collision) override { OnCollisionStay(collision); }
    void OnTriggerStay(Collider& other) override { Touch(other); }
    void OnCollisionStay(const Collision& collision) override;

    /// Off, it hears no contacts at all and is not called each step: a placed piece's footprint overlaps its
    /// neighbours' every step of a run.
    void SetOn(bool value);
    /// Clears the record, once in each step.
    void StartRecord();
    void Touch(Collider& other);
    bool IsOwn(const GameObject& object) const;
    bool TagsCount(GameObject& object) const;
    bool PieceCounts(const Placeable& piece) const;
    void NoteCharacter();
    void ForgetContacts();

    /// It records.
    bool on = true;
    std::int64_t recordStep = -1;
    TagComparer tagComparer;
    bool flippingPlacementLayer = false;
};

}  // namespace tarnwick
