// Glue joins the pieces that it touches, once a physics step has shown what those are.

#include "engine/core/log.h"
#include "game/blocks/attachment_group.h"
#include "game/blocks/honey_piece.h"
#include "game/match/game_control.h"
#include "game/match/glue_rules.h"
#include "game/save/achievement_checker.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {
namespace {

// Attaches whatever a glue piece touches to the piece that carries the glue, then enforces the
// colliders that glue depends on. CheckAttachments drives both steps over the attachments list.
// Spreading comes first, so the collider check, which may destroy glue and drop it from the list,
// runs on links already made. Sort orders and building achievements are refreshed last, from what
// is left.
void SpreadGlue(Placeable& glue, Placeable& parent, const std::vector<Ref<Placeable>>& allGlue) {
    Ref<Placeable> lastTouched;
    for (const auto& touched : glue.GetPiecesAtAttachPoints()) {
        if (!touched || touched == &parent) continue;
        // Recorded before the attempt to attach, so honey remembers the last piece it touched even
        // if the two could not be joined, and null if it touched nothing but its parent.
        lastTouched = touched;
        if (touched->attachmentGroup != parent.attachmentGroup) TryAttachPlaceables(*touched, parent, glue, allGlue);
        if (touched->attachmentGroup != parent.attachmentGroup) continue;
        AddUnique(parent.attachedBy, glue);
        AddUnique(touched->attachedBy, glue);
    }
    if (auto* honey = dynamic_cast<HoneyPiece*>(&glue)) honey->lastReverseAttachment = lastTouched;

    if (parent.attachmentGroup && !glue.attachmentGroup) {
        parent.attachmentGroup->AddLinkNoAttach(parent, glue, false);
        AddUnique(parent.attachedBy, glue);
    }
}

}  // namespace

void GameControl::CheckAttachments() {
    RemoveAbsent(attachments);
    for (const auto& glue : std::vector(attachments)) {
        if (glue && glue->parentPiece) SpreadGlue(*glue, *glue->parentPiece, attachments);
    }
    CheckAttachmentRequiredColliders();

    for (const auto& piece : placedBlocks) {
        if (piece && !piece->markedForDestruction && !piece->pickedUp) piece->UpdateSortOrder();
    }
    for (const auto& save : StatTracker::Instance().GetActiveUserSaveFileDatas()) {
        AchievementChecker::Instance().BuildingAchievementChecks(*save);
    }
}

void GameControl::CheckAttachmentRequiredColliders() {
    // Loops over a copy, because Remove shortens attachments inside the loop. Glue that is being
    // held is spared.
    for (const auto& glue : std::vector(attachments)) {
        if (!glue || glue->pickedUp || glue->RequiredColliderConditionsSatisfied()) continue;
        Log::Info("Destroying Glue {} (required colliders conditions not satisfied)", glue->id);
        glue->DestroySelf(false, true, true);
        Remove(attachments, glue);
    }
}

}  // namespace tarnwick
