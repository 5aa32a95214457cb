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

Ref<Placeable> MobileEnd(const AttachmentLink& link) {
    if (link.Top->IsMobileBlock()) return link.Top;
    return link.Bottom->IsMobileBlock() ? link.Bottom : nullptr;
}

bool IsAttachmentOf(Ref<Placeable> attachment, Ref<Placeable> parent) {
    return attachment && parent && attachment->AttachesToParent && attachment->ParentPiece == parent;
}

}  // namespace

AttachmentGroup::Ptr AttachmentGroup::Create(Placeable& top, Placeable& bottom) {
    const auto group = std::make_shared<AttachmentGroup>();
    group->links.push_back({top, bottom});
    group->top = MobileEnd(group->links.front());
    group->PieceCount = 2;
    return top.Group = bottom.Group = group;
}

AttachmentGroup::Ptr AttachmentGroup::MergeGroups(Ptr first, Ptr second) {
    if (!first || !second || first == second) return nullptr;
    if (first->top && second->top && first->top != second->top) return nullptr;
    if (!first->top && second->top) std::swap(first, second);

    const Pieces joining = second->AllPieces();
    for (const AttachmentLink& link : std::exchange(second->links, {})) first->links.push_back(link);
    // All join before any is carried: a piece whose parent is in another group is taken out of its own.
    for (const auto& piece : joining) piece->Group = first;
    for (const auto& piece : joining) first->Carry(piece);
    return first;
}

AttachmentGroup::Pieces AttachmentGroup::AllPieces() const {
    Pieces pieces;
    for (const AttachmentLink& link : links) {
        if (link.Top) AddUnique(pieces, link.Top);
        if (link.Bottom) AddUnique(pieces, link.Bottom);
    }
    return pieces;
}

Placeable::ModifierList AttachmentGroup::GetGroupPhysicsModifier() const {
    return top ? top->GetPhysicsModifier() : Placeable::ModifierList();
}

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
    if (top && piece && !piece->AttachesToParent) top->AttachPiece(*piece);
}

bool AttachmentGroup::AddLink(const AttachmentLink& link) {
    if (const AttachmentLink* existing = FindLink(link.Top, link.Bottom)) {
        Log::Warning("Link between {} and {} not added to group {}: Already exists", existing->Bottom->UsefulName(),
                     existing->Top->UsefulName(), id);
        return false;
    }
    links.push_back(link);
    if (const auto mobile = MobileEnd(link); mobile && !top) SetTopParent(*mobile);
    return true;
}

bool AttachmentGroup::AddLink(Placeable& inGroup, Placeable& newPiece, bool newIsTop) {
    const Ptr self = shared_from_this();
    if (!inGroup.Group || !inGroup.Group->HasLinkWith(inGroup)) {
        Log::Warning("Link not added; {} has no existing node.", inGroup.UsefulName());
        return false;
    }
    if (!AddLink(Directed(inGroup, newPiece, newIsTop))) {
        Log::Warning("Link not added");
        return false;
    }
    newPiece.Group = self;
    Carry(newPiece);
    ++PieceCount;
    return true;
}

bool AttachmentGroup::AddLinkNoAttach(Placeable& inGroup, Placeable& newPiece, bool newIsTop) {
    if (!IsConnected(inGroup) || !AddLink(Directed(inGroup, newPiece, newIsTop))) return false;
    newPiece.Group = shared_from_this();
    ++PieceCount;
    return true;
}

void AttachmentGroup::ForceAddLink(Placeable& a, Placeable& b) {
    if (!FindLink(a, b)) links.push_back({a, b});
}

void AttachmentGroup::SetTopParent(Placeable& piece) {
    piece.Group = shared_from_this();
    top = piece;
    for (const auto& member : AllPieces()) Carry(member);
}

void AttachmentGroup::RemovePlaceable(Placeable& piece) {
    const Ptr self = shared_from_this();
    if (piece.Group != self) Log::Error("FindNodeForPlaceable: Wrong group!");

    const Pieces formerMembers = AllPieces();
    Pieces leaving = PiecesHeldBy(piece);
    if (piece.Group == self) leaving.insert(leaving.begin(), piece);
    for (const auto& leaver : leaving) Unlink(leaver, piece);

    CleanBrokenLinks(formerMembers);
    if (links.empty()) DestroyGroup();
}

/// Those that nothing but this attachment keeps in the group. All members forget that it held them.
AttachmentGroup::Pieces AttachmentGroup::PiecesHeldBy(Placeable& attachment) {
    Pieces held;
    for (const auto& member : AllPieces()) {
        if (!Remove(member->AttachedBy, attachment) || !member->AttachedBy.empty()) continue;
        if (member != top) {
            AddUnique(held, member);
        } else if (attachment.AttachesToParent && attachment.ParentPiece &&
                   attachment.ParentPiece != member->ParentPiece && attachment.ParentPiece != member) {
            // The top cannot leave, so the other side of the joint does.
            AddUnique(held, attachment.ParentPiece);
        }
    }
    return held;
}

void AttachmentGroup::Unlink(Ref<Placeable> piece, const Placeable& removed) {
    piece->Group = nullptr;
    Pieces neighbours;
    std::erase_if(links, [&](const AttachmentLink& link) {
        if (!link.Touches(piece)) return false;
        const bool keepsAttachment = (link.Bottom != &removed && IsAttachmentOf(link.Bottom, link.Top)) ||
                                     (link.Top != &removed && IsAttachmentOf(link.Top, link.Bottom));
        if (!keepsAttachment) neighbours.push_back(link.FarEnd(piece));
        return !keepsAttachment;
    });
    for (const auto& neighbour : neighbours) {
        if (neighbour && !HasLinkWith(neighbour)) neighbour->Group = nullptr;
    }
}

void AttachmentGroup::CleanBrokenLinks(const Pieces& formerMembers) {
    const Pieces connected = links.empty() ? Pieces() : Reach(Root());
    Pieces orphans;
    Pieces attachments;
    for (const auto& piece : formerMembers) {
        if (!piece || piece->markedForDestruction || piece->pickedUp || Contains(connected, piece)) continue;
        (IsAttachmentOf(piece, piece->ParentPiece) ? attachments : orphans).push_back(piece);
    }

    std::vector<Pieces> clusters;
    for (const auto& orphan : orphans) {
        const auto reaches = [&](const Pieces& cluster) { return isConnectedTo(cluster.front(), orphan); };
        const auto found = std::find_if(clusters.begin(), clusters.end(), reaches);
        Pieces& cluster = found == clusters.end() ? clusters.emplace_back() : *found;
        cluster.push_back(orphan);
        for (const auto& attachment : attachments) {
            if (attachment->ParentPiece == orphan) cluster.push_back(attachment);
        }
    }
    for (const Pieces& cluster : clusters) SplitOff(cluster);
}

void AttachmentGroup::SplitOff(const Pieces& cluster) {
    for (const auto& piece : cluster) {
        if (piece->ParentPiece && !Contains(cluster, piece->ParentPiece)) {
            piece->ParentPiece->DetachPiece(*piece, false);
        }
    }
    if (cluster.size() == 1) {
        cluster.front()->Group = nullptr;
        return;
    }

    const auto group = std::make_shared<AttachmentGroup>();
    std::erase_if(links, [&](const AttachmentLink& link) {
        const bool involved = Contains(cluster, link.Top) || Contains(cluster, link.Bottom);
        if (involved && link.Top && link.Bottom) group->links.push_back(link);
        return involved;
    });
    const Pieces members = group->AllPieces();
    group->PieceCount = Count(members);
    for (const auto& member : members) member->Group = group;

    if (std::none_of(cluster.begin(), cluster.end(), [](const auto& piece) { return piece->IsMobileBlock(); })) return;
    for (const auto& [carrier, rider] : std::vector(group->links)) {
        if (!carrier->AttachesToParent && !rider->AttachesToParent) carrier->AttachPiece(*rider);
    }
}

void AttachmentGroup::DestroyGroup() {
    const Ptr self = shared_from_this();
    if (top && top->Group == self) top->Group = nullptr;
    for (const auto& piece : AllPieces()) {
        piece->Group = nullptr;
        if (piece->ParentPiece && !piece.As<MultipiecePart>()) piece->ParentPiece->DetachPiece(*piece, false);
    }
    links.clear();
    id = -1;
}

Ref<Placeable> AttachmentGroup::Root() const { return top ? top : links.front().Top; }

AttachmentGroup::Pieces AttachmentGroup::Reach(Ref<Placeable> start, const PieceTest& through) const {
    Pieces reached{start};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const Ref<Placeable> piece = reached[next];
        if (through && !(piece && through(*piece))) continue;
        for (const AttachmentLink& link : links) {
            if (link.Touches(piece)) AddUnique(reached, link.FarEnd(piece));
        }
    }
    return reached;
}

bool AttachmentGroup::isConnectedTo(Ref<Placeable> root, Ref<Placeable> piece) const {
    return Contains(Reach(root), piece);
}

bool AttachmentGroup::IsConnected(Ref<Placeable> piece) const { return !links.empty() && isConnectedTo(Root(), piece); }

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
    return piece.isSetPiece && HasMovingSetPieceTop() &&
           Contains(Reach(top, [](const Placeable& each) { return each.isSetPiece; }), &piece);
}

Ref<Placeable> AttachmentGroup::FindFirstConnectedSetPiece(Placeable& piece) const {
    const char* problem = piece.Group.get() != this ? "Wrong group!"
                          : piece.isSetPiece        ? "p.isSetPiece == true"
                          : !HasLinkWith(piece)     ? "Can't find start node"
                                                    : nullptr;
    if (problem) {
        Log::Error("FindFirstConnectedSetPiece: {}", problem);
        return nullptr;
    }
    for (const auto& reached : Reach(piece, [](const Placeable& each) { return !each.isSetPiece; })) {
        if (reached && SetPieceConnected(*reached)) return reached;
    }
    return nullptr;
}

void AttachmentGroup::DrawLinks() const {
    for (const AttachmentLink& link : links) {
        if (!link.Top || !link.Bottom) continue;
        auto& line = GameObject::Create("Link").AddComponent<LineRenderer>();
        line.sortingLayer = sorting::kUI1;
        line.positions = {link.Top->SceneObject().Position(), link.Bottom->SceneObject().Position()};
        const bool glued = link.Top->HasReverseAttachments() || link.Bottom->HasReverseAttachments();
        line.startColor = line.endColor = glued ? Color{1, 1, 0} : link.Touches(Root()) ? colors::kGreen : colors::kRed;
        Destroy(line.SceneObject(), 1.0f / 6);
    }
}

}  // namespace tarnwick
