/*
 * Decides whether a piece of glue may bind two pieces and then changes their attachment groups.
 * Two grouped pieces have their groups merged under MayMerge; otherwise the lone one joins the
 * other's group under MayJoin. Both rules turn on whether a group hangs on a mobile block and
 * which pieces are set pieces, and they run before any group is changed. Successful gluing is
 * credited to the players who placed the pieces.
 */
#include "game/match/glue_rules.h"

#include "engine/core/collections.h"
#include "engine/core/log.h"
#include "game/blocks/attachment_group.h"
#include "game/net/player_saves.h"
#include "game/save/save_file_data.h"

namespace tarnwick {
namespace {

// Compared with the piece count after the join, so 4 counts and 3 does not.
constexpr int kLargeContraptionSize = 4;

// Returns whether the stat was really recorded, which lets the caller try the other piece. Number
// 0 credits nobody.
bool RecordSinglePieceStat(std::string_view statName, const Placeable& piece) {
    if (piece.placedByPlayerNumber == 0) return false;
    const auto save = SaveOfNetworkPlayer(piece.placedByPlayerNumber, true);
    if (save) save->IncrementStat(statName);
    return static_cast<bool>(save);
}

// One gluing counts once per player. Pieces placed by 2 and 2 give player 2 one count, by 2 and 3
// one each, and by 0 and 3 one to player 3.
void IncrementPieceStats(std::string_view statName, const Placeable& p0, const Placeable& p1) {
    if (!RecordSinglePieceStat(statName, p0) || p1.placedByPlayerNumber != p0.placedByPlayerNumber) {
        RecordSinglePieceStat(statName, p1);
    }
}

bool RidesOnAMover(const Placeable& member) {
    const Ref<Placeable> top = member.attachmentGroup->TopParent();
    return top && top->IsMobileBlock();
}

/// Whether the moving group of `rider` may take `other` along.
bool MayCarry(Placeable& rider, const Placeable& other) {
    // Called only for a rider that RidesOnAMover() has accepted, so TopParent() is not null here.
    const AttachmentGroup& group = *rider.attachmentGroup;
    if (!group.TopParent()->isSetPiece) return true;
    if (rider.isSetPiece) return group.SetPieceConnected(rider);
    return !other.isSetPiece && group.FindFirstConnectedSetPiece(rider);
}

bool MayMerge(Placeable& a, Placeable& b, const Placeable& glue) {
    const bool aMoves = RidesOnAMover(a);
    const bool bMoves = RidesOnAMover(b);
    if (aMoves && bMoves) return false;
    if ((aMoves && !MayCarry(a, b)) || (bMoves && !MayCarry(b, a))) return false;
    if (glue.isSetPiece) return true;
    // A moving side has already passed MayCarry, so only a group at rest is searched for set
    // pieces. Player glue between a moving group and a resting one that holds a set piece is
    // therefore refused.
    return (aMoves || !a.attachmentGroup->ContainsSetPieces()) && (bMoves || !b.attachmentGroup->ContainsSetPieces());
}

bool MayJoin(Placeable& newcomer, Placeable& member, const Placeable& touched) {
    const AttachmentGroup& group = *member.attachmentGroup;
    if (RidesOnAMover(member)) {
        if (newcomer.IsMobileBlock()) return false;
        return !newcomer.isSetPiece || (member.isSetPiece && group.SetPieceConnected(member));
    }
    // In a group at rest, an ordinary newcomer needs the touched piece to be a set piece; a mobile
    // newcomer does not.
    if (!touched.isSetPiece && !newcomer.IsMobileBlock()) return false;
    return newcomer.isSetPiece || !group.ContainsSetPieces();
}

void MergeGluedGroups(Placeable& touched, Placeable& parent) {
    const auto merged = AttachmentGroup::MergeGroups(parent.attachmentGroup, touched.attachmentGroup);
    if (!merged) return Log::Error("Failed to merge groups!");
    if (merged->pieceCount >= kLargeContraptionSize) IncrementPieceStats("LargeContraptionsMade", touched, parent);
}

}  // namespace

void TryAttachPlaceables(Placeable& touched, Placeable& parent, Placeable& glue,
                         const std::vector<Ref<Placeable>>& allGlue) {
    // MayJoin is not told whose glue it is and would let one set piece join another, so that case
    // has to end here.
    if (touched.isSetPiece && parent.isSetPiece && !glue.isSetPiece) return;
    if (!touched.attachableWithGlue) return;

    if (touched.attachmentGroup && parent.attachmentGroup) {
        if (!MayMerge(touched, parent, glue)) return;
        MergeGluedGroups(touched, parent);
    } else {
        const bool joinsParent = parent.attachmentGroup != nullptr;
        Placeable& member = joinsParent ? parent : touched;
        Placeable& newcomer = joinsParent ? touched : parent;
        if (!MayJoin(newcomer, member, touched)) return;

        const AttachmentGroup::Ptr group = member.attachmentGroup;
        // A newcomer that is itself glue skips AddLink, and so the error as well.
        if (!Contains(allGlue, &newcomer) && !group->AddLink(member, newcomer, joinsParent)) {
            Log::Error("DoAttach: Failed to add link.");
        }
        if (group->pieceCount >= kLargeContraptionSize) IncrementPieceStats("LargeContraptionsMade", touched, parent);
        IncrementPieceStats("PiecesGlued", touched, parent);
    }
    // Each refusal above returns before this, so glue is linked to the touched piece only once the
    // rules have let the join through.
    if (glue.attachmentGroup) glue.attachmentGroup->ForceAddLink(glue, touched);
}

}  // namespace tarnwick
