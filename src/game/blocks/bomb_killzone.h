#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace tarnwick {

class BoxCollider;
class Placeable;

/// The blast area of a bomb. It lists and tints the pieces that it covers, so that players see what will go.
class BombKillzone : public Component {
public:
    std::vector<Ref<GameObject>> InBlastZone;
    Ref<BoxCollider> killzoneCollider;
    bool UseCustomTint = false;
    Color TintColor = colors::kClear;
    /// Attachments and the start's protection put their pieces into the area too.
    bool DetectAttachments = false;
    /// It paints instead of destroying, so pieces that cannot be destroyed belong to it too.
    bool Paints = false;

    void addBlock(Placeable& piece);
    void removeBlock(Placeable& piece);
    /// Untints and forgets them all.
    void Reset();
    /// Lists anew what the area covers now.
    void RecalculateBlocks();

protected:
    void Awake() override;
    void OnDestroy() override { Reset(); }

private:
    void OnTriggerEnter(Collider& other) override { Add(other); }
    void OnTriggerStay(Collider& other) override { Add(other); }
    void OnTriggerExit(Collider& other) override;
    void OnObjectChanged(ObjectChange change) override;

    void Add(Collider& other);
    Ref<Placeable> PieceOf(Collider& other) const;
    /// The piece that the area belongs to. Every step asks it of every piece in the area, so it is kept until the
    /// area changes parent or that piece goes.
    Ref<Placeable> OwnPiece() const;

    mutable Ref<Placeable> ownPiece;
    mutable bool ownPieceKnown = false;
    mutable bool hadOwnPiece = false;
};

}  // namespace tarnwick
