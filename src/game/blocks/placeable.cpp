/*
 * Numbers each piece, keeps it in the list of live ones, holds it on its carrier, and works out
 * the motion and load that pass between them. Waking adds a piece to `allPlaceables` and makes it
 * a listener, and OnDestroy undoes both, so a piece that is merely disabled can still be found.
 * Motion is asked for up the chain of `parentPiece`, while mass is summed down through
 * `childPieces`.
 */
#include "game/blocks/placeable.h"

#include "engine/core/collections.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/check_colliding.h"
#include "game/blocks/owning_piece.h"
#include "game/blocks/sort_order.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/frame/game_tuning.h"
#include "game/net/messages.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

constexpr int kIdsPerPlayer = 1'000'000;
// The last digit tells a picked piece, 0, from its parts, which count on from 1. That leaves each
// player 100,000 sequence numbers.
constexpr int kIdsPerPiece = 10;

/// Identifiers also come from files and peers, so arithmetic on them wraps instead of overflowing.
int WrappedId(std::int64_t id) { return static_cast<int>(id); }

}  // namespace

Placeable::Placeable() = default;
Placeable::~Placeable() = default;

Placeable& Placeable::InstantiateFromPrototype() const { return Instantiate<Placeable>(Template::Of(SceneObject())); }

bool Placeable::IsAllowedByItemFilter() {
    const RoomRules& rules = RoomRules::Instance();
    const auto allowed = [&](const Ref<Placeable>& item) {
        const BlockData* entry = rules.itemFilter.Find(item->name);
        if (!entry && GameTuning::Instance().DebugAidsEnabled())
            Log::Info("{} Error: placeable not contained in item filter", name);
        return entry && entry->frequency > 0;
    };
    return filterOverride.empty() ? allowed(this) : std::all_of(filterOverride.begin(), filterOverride.end(), allowed);
}

void Placeable::Awake() {
    if (orientation != OrientMode::ROTATE) {
        orientation = OrientMode::ROTATE;
        orientationAlt = OrientMode::FLIPY;
    }
    allPlaceables.emplace_back(this);
    relativeAttachPosition = SceneObject().LocalPosition();
    TakeIdentifier();
    spriteSortOrder = std::make_unique<SortOrder>(SceneObject(), limitToArtSprites);
    CollectCheckColliders();
    if (nonDefaultColors) {
        for (const auto& sprite : artSprites) initialColors.push_back(sprite->color);
    }
    ChangeListener(true);
    // Sensors keep which objects hold no piece; a piece that wakes, is enabled or moves may now lie below one.
    WatchObject();
    OwningPiece::PiecesMoved();
}

void Placeable::OnEnable() { OwningPiece::PiecesMoved(); }

void Placeable::OnObjectChanged(ObjectChange change) {
    if (change == ObjectChange::Parent) OwningPiece::PiecesMoved();
}

void Placeable::OnDestroy() {
    ChangeListener(false);
    Remove(allPlaceables, this);
}

void Placeable::ChangeListener(bool adding) {
    GameEventManager::ChangeListener<StartPhaseEvent, ScoreboardEvent, PauseEvent, EndPhaseEvent, LevelResetEvent>(
        *this, adding);
}

void Placeable::CollectCheckColliders() {
    for (const auto& control : allColliderControls) {
        const auto check = control->GetComponent<CheckColliding>();
        if (!check) continue;
        if (check->placementPhase) placementCollidersNew.push_back(check);
        if (check->placementPhase && check->reverseAttach) reverseAttachments.push_back(check);
        if (check->runPhase) activeCollidersNew.push_back(check);
    }
}

void Placeable::FixedUpdate() {
    canPlaceCheckThisFixedUpdate = false;
    if (parentPiece && keepRelativeAttachPosition && !disabled) HoldAttachPosition();
}

// Puts a rider back once it has drifted more than about 0.03 units, the square root of 0.001.
// Without a scene parent its local position would be a world position, and the offset would throw
// it near the origin.
void Placeable::HoldAttachPosition() {
    GameObject& object = SceneObject();
    if (parentPiece->markedForDestruction || !object.Parent()) return;
    const Vec3 drift = object.LocalPosition() - relativeAttachPosition;
    if (Dot(drift, drift) > 0.001f) object.SetLocalPosition(relativeAttachPosition);
}

// With the counter at 40, a piece without an identifier becomes 42. One that brings its own keeps
// it but raises the counter: after 90, the next is 92.
void Placeable::TakeIdentifier() {
    if (id == 0) id = WrappedId(std::int64_t{idCount} + 2);
    idCount = std::max(idCount, id);
}

void Placeable::GenerateIDOnPick(int sequenceID, int playerNetworkNumber) {
    // Sequence 12 of player 3 gives 120 + 3,000,000 = 3,000,120, and the parts become 3,000,121,
    // 3,000,122 and so on.
    id = WrappedId(std::int64_t{sequenceID} * kIdsPerPiece + std::int64_t{playerNetworkNumber} * kIdsPerPlayer);
    UpdateChildIDs();
}

void Placeable::UpdateChildIDs() {
    std::int64_t next = id / kIdsPerPiece * kIdsPerPiece;
    for (const auto& part : GetComponentsInChildren<Placeable>()) {
        if (part != this) part->id = WrappedId(++next);
    }
}

// Gets the sequence back from a picked identifier: 3,000,120 % 1,000,000 / 10 = 12, and the same
// for its part 3,000,121. Below a million the identifier is returned undivided.
int Placeable::GetOriginalSequenceID() const { return id < kIdsPerPlayer ? id : id % kIdsPerPlayer / kIdsPerPiece; }

void Placeable::SetInitialSequenceID(int id) {
    idCount = id;
    Log::Info("Placeable: Initial sequence ID set to {}", id);
}

Ref<Placeable> Placeable::FindByID(int id) {
    for (const auto& piece : allPlaceables) {
        if (piece && piece->id == id) return piece;
    }
    return nullptr;
}

bool Placeable::InteractableInCurrentMode() const {
    return !interactableInFreePlayOnly || RoomRules::Instance().gameMode == GameMode::FREEPLAY;
}

Vec3 Placeable::GetTransformedPlacementOffset() const {
    const Vec3 scale = SceneObject().LocalScale();
    // Only the sign of the scale counts: (0.5, 0) on a piece scaled by -2 across becomes (-0.5,
    // 0). Mirroring comes before turning, because the scale acts along the piece's own axes.
    const Vec2 offset = placementOffset * Vec2(Sign(scale.x), Sign(scale.y));
    return WithZ(ignoreOffsetInRotation ? offset : Rotated(offset, SceneObject().Rotation()));
}

void Placeable::ApplyTransformFromMessage(const MsgBookPiecePicked& message) {
    if (!message.setTransform) return;
    SceneObject().SetPosition(message.piecePosition);
    SceneObject().SetLocalRotation(message.pieceRotation.Angle());
    SceneObject().SetLocalScale(message.pieceScale);
    SetRotationDirection(message.pieceRotationDirection);
}

void Placeable::SnapRotation() { SceneObject().SetRotation(90 * Round(SceneObject().Rotation() / 90)); }

bool Placeable::MovesRiders(const PhysicsModifier& modifier) {
    using enum PhysicsModifier::ModType;
    return modifier.modifierType == BaseMotion || modifier.modifierType == Rotation ||
           modifier.modifierType == Treadmill;
}

Placeable::ModifierList Placeable::GetPhysicsModifiers() {
    if (!parentPiece) return {};
    // The carrier asks its own carrier in turn, so motion comes down the chain, while its other
    // effects are dropped here. What this piece does itself is not added.
    ModifierList motion = parentPiece->GetPhysicsModifiers();
    std::erase_if(motion, std::not_fn(MovesRiders));
    return motion;
}

bool Placeable::IsMobileBlock() {
    const ModifierList own = GetPhysicsModifier();
    return std::any_of(own.begin(), own.end(), MovesRiders);
}

float Placeable::GetTotalMass() {
    float total = mass;
    for (const auto& child : childPieces) {
        if (child) total += child->GetTotalMass();
    }
    return total;
}

float Placeable::LoadByRadius() const {
    const float weightOfDistance = GameTuning::Instance().radiusModifier;
    float load = 0;
    for (const auto& child : childPieces) {
        if (!child) continue;
        // A coin leaves its place when somebody takes it.
        const Vec3 point = HasAny(child->placeableTag, PieceTag::Coin) ? WithZ(child->originalPosition)
                           : child->centerOfMass                       ? child->centerOfMass->Position()
                                                                       : child->SceneObject().Position();
        const float distance = Distance(SceneObject().Position(), point);
        // At distance 1 a child counts with its plain mass. With a `radiusModifier` of 0.5, one at
        // distance 3 counts 0.5 * (9 - 1) + 1 = 5 times. What the child carries is left out.
        load += child->mass * (weightOfDistance * (distance * distance - 1) + 1);
    }
    return load;
}

float Placeable::CalculateMassRatio() {
    if (mass == 0) return 1;
    const float load = radiusCalculatedMass ? LoadByRadius() : std::max(0.0f, GetTotalMass() - mass);
    // Mass 2, load 6 and influence 0.5 give (3 + 2) / 2 = 2.5. The lower bound of 1 keeps a load
    // from speeding the piece up.
    return Clamp((load * massInfluenceRatio + mass) / mass, 1, maximumMassSpeedRatio);
}

}  // namespace tarnwick
