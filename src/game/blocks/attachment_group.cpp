/*
 * Keeps pieces together as a list of links and works out from it who belongs, who is reachable and
 * what falls apart when a piece goes. Two records must agree: the links here and the
 * attachmentGroup pointer in each piece, which also keeps the group alive. Linking adds to both
 * and lets the top carry the newcomers. Removal unlinks first, then walks the graph from its root
 * and moves what is cut off into new groups.
 */
#include "game/blocks/attachment_group.h"

#include "engine/core/collections.h"
#include "engine/render/line_renderer.h"
#include "game/blocks/multipiece_part.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

AttachmentLink Directed(Placeable& inGroup, Placeable& newPiece, bool newIsTop) {
    return newIsTop ? AttachmentLink{newPiece, inGroup} : AttachmentLink{inGroup, newPiece};
}

// With two mobile ends the link's top wins; with none the result is null and the group stays
// without a top.
Ref<Placeable> MobileEnd(const AttachmentLink& link) {
    if (link.top->IsMobileBlock()) return link.top;
    return link.bottom->IsMobileBlock() ? link.bottom : nullptr;
}

bool IsAttachmentOf(Ref<Placeable> attachment, Ref<Placeable> parent) {
    return attachment && parent && attachment->attachesToParent && attachment->parentPiece == parent;
}

}  // namespace

AttachmentGroup::Ptr AttachmentGroup::Create(Placeable& top, Placeable& bottom) {
    const auto group = std::make_shared<AttachmentGroup>();
    group->links.push_back({top, bottom});
    group->top = MobileEnd(group->links.front());
    group->pieceCount = 2;
    return top.attachmentGroup = bottom.attachmentGroup = group;
}

// The survivor may be either argument, so callers must go on with the returned group. A null
// result means that nothing was changed.
AttachmentGroup::Ptr AttachmentGroup::MergeGroups(Ptr first, Ptr second) {
    if (!first || !second || first == second) return nullptr;
    if (first->top && second->top && first->top != second->top) return nullptr;
    // The group that has a top must survive, because Carry does nothing without one and the top is
    // not copied over.
    if (!first->top && second->top) std::swap(first, second);

    // Listed before the links move, since AllPieces reads the members from them.
    const Pieces joining = second->AllPieces();
    for (const AttachmentLink& link : std::exchange(second->links, {})) first->links.push_back(link);
    // All join before any is carried: a piece whose parent is in another group is taken out of its own.
    for (const auto& piece : joining) piece->attachmentGroup = first;
    for (const auto& piece : joining) first->Carry(piece);
    return first;
}

AttachmentGroup::Pieces AttachmentGroup::AllPieces() const {
    Pieces pieces;
    for (const AttachmentLink& link : links) {
        if (link.top) AddUnique(pieces, link.top);
        if (link.bottom) AddUnique(pieces, link.bottom);
    }
    return pieces;
}

// Matches in both directions: a link {A, B} is also found for (B, A). The pointer leads into the
// vector of links and is invalid once that grows or shrinks.
const AttachmentLink* AttachmentGroup::FindLink(Ref<Placeable> a, Ref<Placeable> b) const {
    for (const AttachmentLink& link : links) {
        if (link.Touches(a) && link.FarEnd(a) == b) return &link;
    }
    return nullptr;
}

bool AttachmentGroup::HasLinkWith(Ref<Placeable> piece) const {
    return std::any_of(links.begin(), links.end(), [&](const AttachmentLink& link) { return link.Touches(piece); });
}

/// An attachment stays with its own parent.
void AttachmentGroup::Carry(Ref<Placeable> piece) const {
    // Without a top nobody is attached yet; SetTopParent catches up on all members when one
    // appears.
    if (top && piece && !piece->attachesToParent) top->AttachPiece(*piece);
}

bool AttachmentGroup::AddLink(const AttachmentLink& link) {
    if (const AttachmentLink* existing = FindLink(link.top, link.bottom)) {
        Log::Warning("Link between {} and {} not added to group {}: Already exists", existing->bottom->UsefulName(),
                     existing->top->UsefulName(), id);
        return false;
    }
    links.push_back(link);
    // The link has to be stored by now, because SetTopParent finds the pieces to carry through the
    // links.
    if (const auto mobile = MobileEnd(link); mobile && !top) SetTopParent(*mobile);
    return true;
}

bool AttachmentGroup::AddLink(Placeable& inGroup, Placeable& newPiece, bool newIsTop) {
    const Ptr self = shared_from_this();
    if (!inGroup.attachmentGroup || !inGroup.attachmentGroup->HasLinkWith(inGroup)) {
        Log::Warning("Link not added; {} has no existing node.", inGroup.UsefulName());
        return false;
    }
    if (!AddLink(Directed(inGroup, newPiece, newIsTop))) {
        Log::Warning("Link not added");
        return false;
    }
    newPiece.attachmentGroup = self;
    Carry(newPiece);
    ++pieceCount;
    return true;
}

// Here `inGroup` must be reachable from this group's root. The new piece is not carried, except
// when the link brings the first mobile block: SetTopParent then carries the members, this piece
// included.
bool AttachmentGroup::AddLinkNoAttach(Placeable& inGroup, Placeable& newPiece, bool newIsTop) {
    if (!IsConnected(inGroup) || !AddLink(Directed(inGroup, newPiece, newIsTop))) return false;
    newPiece.attachmentGroup = shared_from_this();
    ++pieceCount;
    return true;
}

void AttachmentGroup::ForceAddLink(Placeable& a, Placeable& b) {
    if (!FindLink(a, b)) links.push_back({a, b});
}

void AttachmentGroup::SetTopParent(Placeable& piece) {
    piece.attachmentGroup = shared_from_this();
    top = piece;
    for (const auto& member : AllPieces()) Carry(member);
}

void AttachmentGroup::RemovePlaceable(Placeable& piece) {
    // Members drop their pointers below, and this one keeps the group alive until the work is
    // done.
    const Ptr self = shared_from_this();
    if (piece.attachmentGroup != self) Log::Error("FindNodeForPlaceable: Wrong group!");

    // Must be taken before any link goes, or the pieces that are cut off could no longer be found.
    const Pieces formerMembers = AllPieces();
    Pieces leaving = PiecesHeldBy(piece);
    if (piece.attachmentGroup == self) leaving.insert(leaving.begin(), piece);
    for (const auto& leaver : leaving) Unlink(leaver, piece);

    CleanBrokenLinks(formerMembers);
    if (links.empty()) DestroyGroup();
}

/// Those that nothing but this attachment keeps in the group. All members forget that it held them.
AttachmentGroup::Pieces AttachmentGroup::PiecesHeldBy(Placeable& attachment) {
    Pieces held;
    for (const auto& member : AllPieces()) {
        // The removal runs for every member, even one that stays. Held by {A, B}, a member still
        // has B when A goes and is skipped; held by {A} alone, it has nothing left and goes on to
        // the next test.
        if (!Remove(member->attachedBy, attachment) || !member->attachedBy.empty()) continue;
        if (member != top) {
            AddUnique(held, member);
        } else if (attachment.attachesToParent && attachment.parentPiece &&
                   attachment.parentPiece != member->parentPiece && attachment.parentPiece != member) {
            // The top cannot leave, so the other side of the joint does.
            AddUnique(held, attachment.parentPiece);
        }
    }
    return held;
}

void AttachmentGroup::Unlink(Ref<Placeable> piece, const Placeable& removed) {
    piece->attachmentGroup = nullptr;
    Pieces neighbours;
    std::erase_if(links, [&](const AttachmentLink& link) {
        if (!link.Touches(piece)) return false;
        // The link between an attachment and its parent outlives the parent's leaving, unless the
        // attachment is itself the piece removed. If glue G sits on X and X leaves, X-G remains,
        // and when the root no longer reaches X, SplitOff can move both into one new group.
        const bool keepsAttachment = (link.bottom != &removed && IsAttachmentOf(link.bottom, link.top)) ||
                                     (link.top != &removed && IsAttachmentOf(link.top, link.bottom));
        if (!keepsAttachment) neighbours.push_back(link.FarEnd(piece));
        return !keepsAttachment;
    });
    for (const auto& neighbour : neighbours) {
        // A neighbour whose last link went is alone, and so belongs to no group.
        if (neighbour && !HasLinkWith(neighbour)) neighbour->attachmentGroup = nullptr;
    }
}

void AttachmentGroup::CleanBrokenLinks(const Pieces& formerMembers) {
    // Root reads the first link when there is no top, so empty links must be ruled out first.
    const Pieces connected = links.empty() ? Pieces() : Reach(Root());
    Pieces orphans;
    Pieces attachments;
    for (const auto& piece : formerMembers) {
        // Pieces that are gone, about to go, in someone's hand or still reached from the root need
        // no new group.
        if (!piece || piece->markedForDestruction || piece->pickedUp || Contains(connected, piece)) continue;
        (IsAttachmentOf(piece, piece->parentPiece) ? attachments : orphans).push_back(piece);
    }

    std::vector<Pieces> clusters;
    for (const auto& orphan : orphans) {
        // Links work both ways, so reaching the first piece of a cluster means reaching all that
        // were joined to it by links.
        const auto reaches = [&](const Pieces& cluster) { return IsConnectedTo(cluster.front(), orphan); };
        const auto found = std::find_if(clusters.begin(), clusters.end(), reaches);
        Pieces& cluster = found == clusters.end() ? clusters.emplace_back() : *found;
        cluster.push_back(orphan);
        for (const auto& attachment : attachments) {
            // An attachment never starts a cluster; it follows its parent into the parent's.
            if (attachment->parentPiece == orphan) cluster.push_back(attachment);
        }
    }
    // Only after all clusters are known, because SplitOff takes away links that the search above
    // walks along.
    for (const Pieces& cluster : clusters) SplitOff(cluster);
}

void AttachmentGroup::SplitOff(const Pieces& cluster) {
    for (const auto& piece : cluster) {
        // A piece may still ride on a carrier that stays behind, such as the old top, and must let
        // go of it.
        if (piece->parentPiece && !Contains(cluster, piece->parentPiece)) {
            piece->parentPiece->DetachPiece(*piece, false);
        }
    }
    if (cluster.size() == 1) {
        cluster.front()->attachmentGroup = nullptr;
        return;
    }

    const auto group = std::make_shared<AttachmentGroup>();
    // Every link that touches the cluster leaves this group, but only those with both ends present
    // move to the new one.
    std::erase_if(links, [&](const AttachmentLink& link) {
        const bool involved = Contains(cluster, link.top) || Contains(cluster, link.bottom);
        if (involved && link.top && link.bottom) group->links.push_back(link);
        return involved;
    });
    const Pieces members = group->AllPieces();
    group->pieceCount = Count(members);
    for (const auto& member : members) member->attachmentGroup = group;

    if (std::none_of(cluster.begin(), cluster.end(), [](const auto& piece) { return piece->IsMobileBlock(); })) return;
    // Riders go onto the top end of their own link. The loop walks a copy, so it holds even if
    // attaching changes the group's links.
    for (const auto& [carrier, rider] : std::vector(group->links)) {
        if (!carrier->attachesToParent && !rider->attachesToParent) carrier->AttachPiece(*rider);
    }
}

void AttachmentGroup::DestroyGroup() {
    // Clearing the members' pointers can release the last other owner while links and id are still
    // in use.
    const Ptr self = shared_from_this();
    if (top && top->attachmentGroup == self) top->attachmentGroup = nullptr;
    for (const auto& piece : AllPieces()) {
        piece->attachmentGroup = nullptr;
        if (piece->parentPiece && !piece.As<MultipiecePart>()) piece->parentPiece->DetachPiece(*piece, false);
    }
    links.clear();
    id = -1;
}

// Without a top there must be at least one link.
Ref<Placeable> AttachmentGroup::Root() const { return top ? top : links.front().top; }

// The result doubles as the queue: links A-B and B-C, started at A, give A, then B, then C. A
// piece that fails `through` is still listed, but nothing behind it is. Absent ends can be listed
// too, so callers must test for null.
AttachmentGroup::Pieces AttachmentGroup::Reach(Ref<Placeable> start, const PieceTest& through) const {
    Pieces reached{start};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        // A copy, since adding to the vector may move its elements.
        const Ref<Placeable> piece = reached[next];
        if (through && !(piece && through(*piece))) continue;
        for (const AttachmentLink& link : links) {
            if (link.Touches(piece)) AddUnique(reached, link.FarEnd(piece));
        }
    }
    return reached;
}

bool AttachmentGroup::IsConnectedTo(Ref<Placeable> root, Ref<Placeable> piece) const {
    return Contains(Reach(root), piece);
}

bool AttachmentGroup::IsConnected(Ref<Placeable> piece) const { return !links.empty() && IsConnectedTo(Root(), piece); }

bool AttachmentGroup::ContainsSetPieces() const {
    const Pieces pieces = AllPieces();
    return std::any_of(pieces.begin(), pieces.end(), [](const auto& piece) { return piece->isSetPiece; });
}

bool AttachmentGroup::ContainsNonSetPieces() const {
    const Pieces pieces = AllPieces();
    return std::any_of(pieces.begin(), pieces.end(), [](const auto& piece) { return !piece->isSetPiece; });
}

bool AttachmentGroup::HasMovingSetPieceTop() const { return top && top->isSetPiece && top->IsMobileBlock(); }

bool AttachmentGroup::SetPieceConnected(Placeable& piece) const {
    // The walk also lists ordinary pieces on its border, so the piece itself has to be tested as
    // well.
    return piece.isSetPiece && HasMovingSetPieceTop() &&
           Contains(Reach(top, [](const Placeable& each) { return each.isSetPiece; }), &piece);
}

Ref<Placeable> AttachmentGroup::FindFirstConnectedSetPiece(Placeable& piece) const {
    const char* problem = piece.attachmentGroup.get() != this ? "Wrong group!"
                          : piece.isSetPiece                  ? "p.isSetPiece == true"
                          : !HasLinkWith(piece)               ? "Can't find start node"
                                                              : nullptr;
    if (problem) {
        Log::Error("FindFirstConnectedSetPiece: {}", problem);
        return nullptr;
    }
    // Nearest first, so the first hit is the answer. For ordinary P and Q and set piece S in a
    // row, the walk from P gives P, Q, S; only S can pass, and nothing behind S is searched.
    for (const auto& reached : Reach(piece, [](const Placeable& each) { return !each.isSetPiece; })) {
        if (reached && SetPieceConnected(*reached)) return reached;
    }
    return nullptr;
}

}  // namespace tarnwick
