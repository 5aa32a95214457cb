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
    static inline std::vector<Ref<Placeable>> AllPlaceables;

    Placeable();
    ~Placeable() override;

    // What kind of piece it is

    std::string Name;
    /// The cause of death that its hazards report; empty counts as "World".
    std::string KillType;
    /// Ends the names of the events for hovering, picking and dropping it.
    std::string SFXEventName;
    std::string SFXDestruction;
    std::string TwitchShortName;
    PieceCategory Category = PieceCategory::PLATFORM;
    PieceTag placeableTag = PieceTag::None;
    Rarity BaseRarity = Rarity::Normal;
    /// Of a prototype, as are the entries of FilterOverride.
    Ref<tarnwick::PickableBlock> PickableBlock;
    /// The entries of the item filter that stand for this item, if not its own.
    std::vector<Ref<Placeable>> FilterOverride;
    float UseGluedVariantModifier = 0;
    float Area = 1;
    float Challenge = 0;
    int placementCost = 1;
    bool isSetPiece = false;
    bool IsNetworked = false;
    bool IsSaveable = true;
    bool IsSubElement = false;
    std::string originalSubElementName;

    /// A fresh piece from the template whose prototype this is.
    Placeable& InstantiateFromPrototype() const;
    /// For a prototype: whether the rules offer the item, and all that stand for it.
    bool IsAllowedByItemFilter();
    std::string UsefulName() const { return {}; }

    // Identity. A picked piece's is sequence * 10 + player * 1,000,000, and its parts follow it.

    int ID = 0;
    Ref<NetworkSurrogate> NetSurrogate;

    void GenerateIDOnPick(int sequenceID, int playerNetworkNumber);
    void UpdateChildIDs();
    int GetOriginalSequenceID() const;
    static void SetInitialSequenceID(int id);
    /// The first live piece with that identifier.
    static Ref<Placeable> FindByID(int id);

    // What cursors may do with it

    Vec2 PlacementOffset;
    bool IgnoreOffsetInRotation = false;
    OrientMode Orientation = OrientMode::ROTATE;
    OrientMode OrientationAlt = OrientMode::ROTATE;
    bool ConstrainX = false;
    bool ConstrainY = false;
    bool Permanent = false;
    /// Set while a bomb holds it.
    bool Protected = false;
    bool PlacementLock = false;
    bool inDestructible = false;
    bool duplicable = true;
    bool interactableInFreePlayOnly = false;
    std::vector<Ref<Cursor>> HoveredCursors;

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
    bool Placing = false;
    std::vector<Ref<ColliderModeControl>> AllColliderControls;

    bool Enabled() const { return !disabled; }
    /// It was destroyed while it stood in the level, and must stay off.
    bool IsDestroyedInPlace() const { return disabled && markedForDestruction; }
    virtual void setPickedUp(bool value) { pickedUp = value; }
    void SwitchColliderTo(ColliderModeEnum mode);

    /// Sets it up for being held.
    virtual void EnablePlacement(bool showGuides);
    /// Sets it up for standing in the level while others are placed.
    virtual void EnablePlaced();
    /// Sets it up for play.
    virtual void Enable();
    virtual void Disable();
    Routine EnableNextFrame();

    void handleEvent(GameEvent& e) override;
    virtual void ToPlayMode();
    virtual void ToPlaceMode(bool enableSelection);
    virtual void ToSuddenDeath() {}
    virtual void EndPlay() {}

    // Its look (placeable_phases.cpp)

    std::vector<Ref<SpriteRenderer>> ArtSprites;
    /// Shown only while it is held.
    std::vector<Ref<SpriteRenderer>> PlacementGuides;
    std::unique_ptr<SortOrder> spriteSortOrder;
    std::string DefaultSortingLayer = "Default";
    bool dontChangeArtLayers = false;
    bool dontFollowParentLayer = false;
    bool alwaysMovingSpriteLayer = false;
    bool useDefaultSortingLayerEvenWhenMoving = false;
    bool AttachedPieceMovingLayer = false;
    bool LimitToArtSprites = false;
    /// The art has colours of its own, which `initialColors` remembers.
    bool noneDefaultColors = false;
    std::vector<Color> initialColors;
    Color customSubtractHighlight = colors::kClear;
    bool canSetCustomColor = false;
    Color CustomColor = colors::kClear;

    /// Colours the art by whether a bomb threatens it, it fits where it is held, or cursors hover it.
    virtual void Tint();
    virtual void SetColor(Color color);
    // Neither of these tints.
    void AddBombTint(Color color);
    void RemoveBombTint() { bombTints = std::max(0, bombTints - 1); }
    virtual void SpriteAssignmentRule(SpriteRenderer& sprite);
    void UpdateSortOrder();

    // Whether it fits (placeable_validity.cpp)

    bool IgnorePlacementRules = false;
    bool IgnoreBounds = false;
    // Sorted out of AllColliderControls when it wakes.
    std::vector<Ref<CheckColliding>> PlacementCollidersNew;
    std::vector<Ref<CheckColliding>> ActiveCollidersNew;
    std::vector<Ref<CheckColliding>> ReverseAttachments;

    bool HasReverseAttachments() const { return !ReverseAttachments.empty(); }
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
    Vec2 OriginalPosition;
    float OriginalRotation = 0;
    Vec3 originalScale{1, 1, 1};

    /// The piece that it rides on.
    Ref<Placeable> ParentPiece;
    std::vector<Ref<Placeable>> ChildPieces;
    std::shared_ptr<AttachmentGroup> Group;
    /// The attachments that link it into its group.
    std::vector<Ref<Placeable>> AttachedBy;
    /// It belongs to its parent and goes where that goes, instead of merely resting on it.
    bool AttachesToParent = false;
    bool attachableWithGlue = true;
    bool DontBlockGlueSticky = false;
    bool KeepRelativeAttachPosition = true;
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
    std::vector<Ref<Placeable>> GetLinkedSetPieces();

    virtual void DestroySelf(bool destroyChildren, bool useSmoke, bool sendNetworkSignal);
    /// Tells the other machines too.
    void DestroySelfIn(bool destroyChildren, bool useSmoke, float seconds);
    void CreateSmokePoof();

    // Motion and load

    float Mass = 0;
    float massInfluenceRatio = 1;
    float MaximumMassSpeedRatio = 10;
    bool RadiusCalculatedMass = false;
    Ref<GameObject> centerOfMass;

    /// What the piece itself does to a character that touches it.
    virtual ModifierList GetPhysicsModifier() { return {}; }
    /// All that such a character gets. Here, the motion of whatever carries the piece.
    ModifierList GetPhysicsModifiers() override;
    std::optional<std::string> KillName() const override { return KillType; }
    int PlacerNumber() const override { return placedByPlayerNumber; }
    /// It moves what rides on it.
    bool IsMobileBlock();
    virtual float GetTotalMass();
    /// What a mover divides its speed by, for its load.
    float calculateMassRatio();

    // Damage by bombs

    bool damageable = false;
    bool alwaysSaveDamage = false;
    int damageLevel = 0;
    int initialDamage = 0;
    int DestroyedDamageLevel = 3;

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
    bool CanPlaceCheckThisFixedUpdate = false;
    bool CanPlaceCache = false;
};

}  // namespace tarnwick
