#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/resets.h"
#include "game/blocks/placeable.h"

namespace tarnwick {

/// `Bottom` rests on `Top`, or is glued to it: the top is the one that carries.
struct AttachmentLink {
    Ref<Placeable> top;
    Ref<Placeable> bottom;

    bool Touches(Ref<Placeable> piece) const { return top == piece || bottom == piece; }
    Ref<Placeable> FarEnd(Ref<Placeable> piece) const { return top == piece ? bottom : top; }
};

/// Pieces that rest on each other or are glued together, as a graph. The first mobile block to join becomes its top,
/// and the others ride on that. Its members own it, through Placeable::Group.
class AttachmentGroup : public std::enable_shared_from_this<AttachmentGroup> {
public:
    using Ptr = std::shared_ptr<AttachmentGroup>;
    using Pieces = std::vector<Ref<Placeable>>;

    /// -1 once it is destroyed.
    int id = sequenceNumber++;
    /// As counted by linking; neither a merge nor a removal changes it.
    int pieceCount = 0;

    /// Makes the group of both pieces. Neither is attached to the other.
    static Ptr Create(Placeable& top, Placeable& bottom);
    /// Returns the one that remains; none when they are the same or have different tops.
    static Ptr MergeGroups(Ptr first, Ptr second);

    const std::vector<AttachmentLink>& Links() const { return links; }
    /// In the order of the links, without the absent ones.
    Pieces AllPieces() const;
    Ref<Placeable> TopParent() const { return top; }

    // A second link between two pieces is refused, in either direction.

    /// Brings `newPiece` into the group, to ride on its top.
    bool AddLink(Placeable& inGroup, Placeable& newPiece, bool newIsTop);
    bool AddLinkNoAttach(Placeable& inGroup, Placeable& newPiece, bool newIsTop);
    bool AddLink(const AttachmentLink& link);
    /// Changes nothing but the links.
    void ForceAddLink(Placeable& a, Placeable& b);
    void SetTopParent(Placeable& piece);

    /// What only this piece held in the group leaves too, and what is cut off forms groups of its own.
    void RemovePlaceable(Placeable& piece);
    void DestroyGroup();

    /// Whether links lead to the piece from the top, or without one from the first piece.
    bool IsConnected(Ref<Placeable> piece) const;
    bool IsConnectedTo(Ref<Placeable> root, Ref<Placeable> piece) const;

    bool ContainsSetPieces() const;
    bool ContainsNonSetPieces() const;
    bool ContainsMixedPieces() const { return ContainsSetPieces() && ContainsNonSetPieces(); }
    /// Whether set pieces alone lead from a moving set piece at the top to this one.
    bool SetPieceConnected(Placeable& piece) const;
    /// The nearest such set piece that an ordinary piece reaches through ordinary ones.
    Ref<Placeable> FindFirstConnectedSetPiece(Placeable& piece) const;

private:
    using PieceTest = std::function<bool(const Placeable&)>;

    const AttachmentLink* FindLink(Ref<Placeable> a, Ref<Placeable> b) const;
    bool HasLinkWith(Ref<Placeable> piece) const;
    Ref<Placeable> Root() const;
    /// Breadth first. The walk goes on only from pieces that pass `through`.
    Pieces Reach(Ref<Placeable> start, const PieceTest& through = {}) const;
    bool HasMovingSetPieceTop() const;
    void Carry(Ref<Placeable> piece) const;

    Pieces PiecesHeldBy(Placeable& attachment);
    void Unlink(Ref<Placeable> piece, const Placeable& removed);
    void CleanBrokenLinks(const Pieces& formerMembers);
    void SplitOff(const Pieces& cluster);

    static inline int sequenceNumber = 0;
    static inline const bool forgetsSequence = Resets::Add(Resets::Engine, [] { sequenceNumber = 0; });

    std::vector<AttachmentLink> links;
    Ref<Placeable> top;
};

}  // namespace tarnwick
