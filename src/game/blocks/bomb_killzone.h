#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace tarnwick {

class BoxCollider;
class Collider;
class CollisionTag;
class Placeable;

/// The blast area of a bomb. It lists and tints the pieces that it covers, so that players see what will go.
class BombKillzone : public Component {
public:
    std::vector<Ref<GameObject>> inBlastZone;
    Ref<BoxCollider> killzoneCollider;
    bool useCustomTint = false;
    Color tintColor = colors::kClear;
    /// Attachments and the start's protection put their pieces into the area too.
    bool detectAttachments = false;
    /// It paints instead of destroying, so pieces that cannot be destroyed belong to it too.
    bool paints = false;

    void AddBlock(Placeable& piece);
    void RemoveBlock(Placeable& piece);
    /// Untints and forgets them all.
    void Reset();
    /// Lists anew what the area covers now.
    void RecalculateBlocks();

protected:
    void Awake() override;
    void OnDestroy() override { Reset(); }

private:
    /// What is known of a collider in the area: every step looks at each again. A collider keeps the piece nearest
    /// above it for as long as that piece is above it, since pieces move and attach whole.
    struct Covered {
        Ref<Collider> collider;
        /// Its touches with the area.
        int touches = 0;
        Ref<Placeable> nearest;
        bool isArea = false;
        /// Its object's tags, found once there are some; they are read afresh each step.
        Ref<CollisionTag> tag;
        /// The list's version in which its piece was last seen on the list. Only a change of the list takes a piece
        /// off it, so until then every look at this collider would only find it there again.
        std::uint64_t listedIn = kNotListed;

        void Forget() { *this = {collider, touches}; }
    };
    static constexpr std::uint64_t kNotListed = ~std::uint64_t{0};

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnObjectChanged(ObjectChange change) override;

    /// Looks again at all that is in the area after each physics step, for as long as anything is. A report of each
    /// collider that stays would cost far more: an area covers a crowd of them, step after step.
    Routine LookAgainAfterEachStep();
    void Add(Covered& seen);
    /// Whether the collider belongs to a piece, which it then keeps.
    bool Knows(Covered& seen);
    /// Whether the known piece is one for the area, by what the collider is.
    bool Counts(Covered& seen);
    Ref<Placeable> PieceOf(Covered& seen);
    std::vector<Covered>::iterator Find(Collider& collider);
    /// Whether the piece is on the list now, having been put there or found there.
    bool List(Placeable& piece);
    /// The piece that the area belongs to. Every step asks it of every piece in the area, so it is kept until the
    /// area changes parent or that piece goes.
    Ref<Placeable> OwnPiece() const;

    /// What is in the area now, in the order it came.
    std::vector<Covered> inside;
    RoutineHandle lookingAgain;
    /// Counts the changes of InBlastZone.
    std::uint64_t listVersion = 0;

    mutable Ref<Placeable> ownPiece;
    mutable bool ownPieceKnown = false;
    mutable bool hadOwnPiece = false;
};

}  // namespace tarnwick
