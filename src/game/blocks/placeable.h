#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/resets.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/blocks/collider_mode.h"
#include "game/blocks/piece_kinds.h"
#include "game/blocks/placement_refusal.h"
#include "game/character/harm.h"
#include "game/character/physics_modifier.h"
#include "game/core/game_event.h"
#include "game/core/rarity.h"
#include "game/core/rotation_directions.h"

namespace tarnwick {

class AttachmentGroup;
class CheckColliding;
class ColliderModeControl;
class Cursor;
class NetworkSurrogate;
class PickableBlock;
class SortOrder;
class SpriteRenderer;
struct MsgBookPiecePicked;

/// A piece of a level: an item that a player puts there, a part of one, or a set piece that the level brings along.
///
/// A piece is held (`pickedUp`), then `placed`. One that is destroyed while placed stays in the scene, `disabled` and
/// `markedForDestruction`. An override calls the base first.
class Placeable : public Component, public IGameEventListener, public PlacedPiece {
public:
    using Rarity = tarnwick::Rarity;
    using PieceCategory = tarnwick::PieceCategory;
    using OrientMode = tarnwick::OrientMode;
    using RotationDirections = tarnwick::RotationDirections;
    using ModifierList = std::vector<PhysicsModifier>;

    /// Every live piece, in the order they were made.
    static inline std::vector<Ref<Placeable>> allPlaceables;

    Placeable();
    ~Placeable() override;

    // What kind of piece it is

    std::string name;
    /// The cause of death that its hazards report; empty counts as "World".
    std::string killType;
    /// Ends the names of the events for hovering, picking and dropping it.
    std::string sfxEventName;
    std::string sfxDestruction;
    std::string twitchShortName;
    PieceCategory category = PieceCategory::PLATFORM;
    PieceTag placeableTag = PieceTag::None;
    Rarity baseRarity = Rarity::Normal;
    /// Of a prototype, as are the entries of FilterOverride.
    Ref<tarnwick::PickableBlock> pickableBlock;
    /// The entries of the item filter that stand for this item, if not its own.
    std::vector<Ref<Placeable>> filterOverride;
    float useGluedVariantModifier = 0;
    float area = 1;
    float challenge = 0;
    int placementCost = 1;
    bool isSetPiece = false;
    bool isNetworked = false;
    bool isSaveable = true;
    bool isSubElement = false;
    std::string originalSubElementName;

    /// A fresh piece from the template whose prototype this is.
    Placeable& InstantiateFromPrototype() const;
    /// For a prototype: whether the rules offer the item, and all that stand for it.
    bool IsAllowedByItemFilter();
    std::string UsefulName() const { return {}; }

    // Identity. A picked piece's is sequence * 10 + player * 1,000,000, and its parts follow it.

    int id = 0;
    Ref<NetworkSurrogate> netSurrogate;

    void GenerateIDOnPick(int sequenceID, int playerNetworkNumber);
    void UpdateChildIDs();
    int GetOriginalSequenceID() const;
    static void SetInitialSequenceID(int id);
    /// The first live piece with that identifier.
    static Ref<Placeable> FindByID(int id);

    // What cursors may do with it

    Vec2 placementOffset;
    bool ignoreOffsetInRotation = false;
    OrientMode orientation = OrientMode::ROTATE;
    OrientMode orientationAlt = OrientMode::ROTATE;
    bool constrainX = false;
    bool constrainY = false;
    bool permanent = false;
    /// Set while a bomb holds it.
    bool isProtected = false;
    bool placementLock = false;
    bool inDestructible = false;
    bool duplicable = true;
    bool interactableInFreePlayOnly = false;
    std::vector<Ref<Cursor>> hoveredCursors;

    bool InteractableInCurrentMode() const;
    /// From its grid point to its origin.
    Vec3 GetTransformedPlacementOffset() const;
    void ApplyTransformFromMessage(const MsgBookPiecePicked& message);
    /// Turns it to the nearest quarter turn.
    void SnapRotation();
    virtual void Flip(bool /*sprintDown*/) {}
    virtual RotationDirections RotationDirection() const { return RotationDirections::None; }
    virtual void SetRotationDirection(RotationDirections /*direction*/) {}

    // Its situation (placeable_phases.cpp)

    bool pickedUp = false;
    bool placed = false;
    bool disabled = false;
    bool markedForDestruction = false;
    /// Held, with its guides shown.
    bool placing = false;
    std::vector<Ref<ColliderModeControl>> allColliderControls;

    bool Enabled() const { return !disabled; }
    /// It was destroyed while it stood in the level, and must stay off.
    bool IsDestroyedInPlace() const { return disabled && markedForDestruction; }
    virtual void SetPickedUp(bool value) { pickedUp = value; }
    void SwitchColliderTo(ColliderModeEnum mode);

    /// Sets it up for being held.
    virtual void EnablePlacement(bool showGuides);
    /// Sets it up for standing in the level while others are placed.
    virtual void EnablePlaced();
    /// Sets it up for play.
    virtual void Enable();
    virtual void Disable();
    Routine EnableNextFrame();

    void HandleEvent(GameEvent& e) override;
    virtual void ToPlayMode();
    virtual void ToPlaceMode(bool enableSelection);
    virtual void ToSuddenDeath() {}
    virtual void EndPlay() {}

    // Its look (placeable_phases.cpp)

    std::vector<Ref<SpriteRenderer>> artSprites;
    /// Shown only while it is held.
    std::vector<Ref<SpriteRenderer>> placementGuides;
    std::unique_ptr<SortOrder> spriteSortOrder;
    std::string defaultSortingLayer = "Default";
    bool dontChangeArtLayers = false;
    bool dontFollowParentLayer = false;
    bool alwaysMovingSpriteLayer = false;
    bool useDefaultSortingLayerEvenWhenMoving = false;
    bool attachedPieceMovingLayer = false;
    bool limitToArtSprites = false;
    /// The art has colours of its own, which `initialColors` remembers.
    bool nonDefaultColors = false;
    std::vector<Color> initialColors;
    Color customSubtractHighlight = colors::kClear;
    bool canSetCustomColor = false;
    Color customColor = colors::kClear;

    /// Colours the art by whether a bomb threatens it, it fits where it is held, or cursors hover it.
    virtual void Tint();
    virtual void SetColor(Color color);
    // Neither of these tints.
    void AddBombTint(Color color);
    void RemoveBombTint() { bombTints = std::max(0, bombTints - 1); }
    virtual void SpriteAssignmentRule(SpriteRenderer& sprite);
    void UpdateSortOrder();

    // Whether it fits (placeable_validity.cpp)

    bool ignorePlacementRules = false;
    bool ignoreBounds = false;
    // Sorted out of AllColliderControls when it wakes.
    std::vector<Ref<CheckColliding>> placementCollidersNew;
    std::vector<Ref<CheckColliding>> activeCollidersNew;
    std::vector<Ref<CheckColliding>> reverseAttachments;

    bool HasReverseAttachments() const { return !reverseAttachments.empty(); }
    /// Judged at most once in each physics step, from the contacts of the last.
    virtual bool CanPlace();
    virtual bool CanPlaceCheck();
    /// Why CanPlace refuses the piece; None while it fits. A kind with rules of its own names its own reason.
    virtual PlacementRefusal WhyRefused();
    /// Which of the rules that every piece keeps it breaks, its child pieces included.
    PlacementRefusal BrokenPlacementRule();
    virtual bool RequiredColliderConditionsSatisfied() { return true; }
    /// The pieces that its reverse attachments touch. One may be listed twice.
    std::vector<Ref<Placeable>> GetPiecesAtAttachPoints();
    /// What lies in a probe's box now, on the layers that pieces attach to.
    static std::vector<Ref<Collider>> OverlapsOfProbe(const CheckColliding& probe);

    // Placing, riding, lifting and destroying (placeable_attachment.cpp)

    int placedByPlayerNumber = 0;
    Vec2 originalPosition;
    float originalRotation = 0;
    Vec3 originalScale{1, 1, 1};

    /// The piece that it rides on.
    Ref<Placeable> parentPiece;
    std::vector<Ref<Placeable>> childPieces;
    std::shared_ptr<AttachmentGroup> attachmentGroup;
    /// The attachments that link it into its group.
    std::vector<Ref<Placeable>> attachedBy;
    /// It belongs to its parent and goes where that goes, instead of merely resting on it.
    bool attachesToParent = false;
    bool attachableWithGlue = true;
    bool dontBlockGlueSticky = false;
    bool keepRelativeAttachPosition = true;
    Vec3 relativeAttachPosition;

    Template explosionSmokeDebris;
    bool scaleSmokeDebris = true;

    virtual void Place(int playerNumber) { Place(playerNumber, true, false); }
    /// With `force`, a subclass skips checks that the placing player's machine has made.
    virtual void Place(int playerNumber, bool sendEvent, bool force);
    /// Back to where it was last placed.
    virtual void ResetTransform(int playerNumber);
    virtual void PickUp();
    /// Leaves behind what only rests on it.
    void DetachChildrenForPickup(bool detachFromParent);

    void AttachPiece(Placeable& child);
    void DetachPiece(Placeable& child, bool removeFromGroup);
    virtual void DetachAllChildren(bool keepAttachments);
    void IgnoreCollisionsUpward(Placeable& child, bool ignore);
    Placeable& GetTopPiece();
    /// A copy, without the absent ones.
    virtual std::vector<Ref<Placeable>> GetChildrenAndParts() const;

    virtual void DestroySelf(bool destroyChildren, bool useSmoke, bool sendNetworkSignal);
    /// Tells the other machines too.
    void DestroySelfIn(bool destroyChildren, bool useSmoke, float seconds);
    void CreateSmokePoof();

    // Motion and load

    float mass = 0;
    float massInfluenceRatio = 1;
    float maximumMassSpeedRatio = 10;
    bool radiusCalculatedMass = false;
    Ref<GameObject> centerOfMass;

    /// What the piece itself does to a character that touches it.
    virtual ModifierList GetPhysicsModifier() { return {}; }
    /// All that such a character gets. Here, the motion of whatever carries the piece.
    ModifierList GetPhysicsModifiers() override;
    std::optional<std::string> KillName() const override { return killType; }
    int PlacerNumber() const override { return placedByPlayerNumber; }
    /// It moves what rides on it.
    bool IsMobileBlock();
    virtual float GetTotalMass();
    /// What a mover divides its speed by, for its load.
    float CalculateMassRatio();

    // Damage by bombs

    bool damageable = false;
    bool alwaysSaveDamage = false;
    int damageLevel = 0;
    int initialDamage = 0;
    int destroyedDamageLevel = 3;

    virtual void SetInitialDamageLevel(int damage, bool /*allowDamageReset*/) { damageLevel = damage; }
    virtual void AddBombDamage(int amount) { damageLevel += amount; }

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnObjectChanged(ObjectChange change) override;
    virtual void ChangeListener(bool adding);

    static bool MovesRiders(const PhysicsModifier& modifier);

private:
    void TakeIdentifier();
    void CollectCheckColliders();
    void HoldAttachPosition();
    void ApplyArtLayers();
    void NormalizeScale();
    Color TintOf(std::size_t spriteIndex);
    void RestOnSupports();
    void LinkTo(Placeable& support);
    void PlaceChildren(int playerNumber);
    void LeaveGroup();
    void SendDestroyedMessage() const;
    float LoadByRadius() const;

    static inline int idCount = 0;
    static inline const bool forgetsIds = Resets::Add(Resets::Engine, [] { idCount = 0; });

    int bombTints = 0;
    Color bombTintColor = colors::kGrey;
    bool smokePoofused = false;
    bool canPlaceCheckThisFixedUpdate = false;
    bool canPlaceCache = false;
};

}  // namespace tarnwick
