// The lists of the level's pieces.

#include "engine/core/log.h"
#include "game/blocks/goal_block.h"
#include "game/blocks/level.h"
#include "game/blocks/multipiece_block.h"
#include "game/blocks/multipiece_part.h"
#include "game/core/events/match_events.h"
#include "game/match/game_control.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"
#include "game/net/session_supervisor.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick {
namespace {

// Keeps the lists of placed pieces, active blocks and attachments together with running totals of
// area and challenge, and carries out destructions announced by other machines. Pieces enter
// through ListPiece and leave through DestroyMarkedPieces, which takes back what the first added
// to the totals. An announcement that cannot be carried out at once waits in msgToDestroyBlocks
// under its block id, until AfterAFixedUpdate meets that piece in the same scene load.
void DestroyAsOthersDid(Placeable& piece) { piece.DestroySelf(false, true, false); }

}  // namespace

Ref<Placeable> GameControl::PlacedPiece(int id) const {
    for (const auto& piece : placedBlocks) {
        if (piece && piece->id == id) return piece;
    }
    return nullptr;
}

bool GameControl::CurrentLevelHasGoal() const {
    return (levelLayout && levelLayout->goal) || GameObject::FindFirstOfType<GoalBlock>();
}

void GameControl::OnPiecePlaced(Ref<Placeable> piece) {
    if (piece && !Contains(placedBlocks, piece)) {
        ListPiece(*piece);
        for (const auto& acting : piece->GetComponentsInChildren<ActiveBlock>()) {
            AddUnique(activeBlocks, acting);
            if (acting->HasReverseAttachments()) AddUnique(attachments, acting);
        }
        if (const auto whole = piece.As<MultipieceBlock>()) {
            for (const auto& part : whole->pieceParts) {
                if (part) ListPiece(*part);
            }
        }
    }
    // Stands outside the test above, so it also applies when the piece was already listed.
    if (phases.Now() != GamePhase::PLAY) afterOneFixedUpdate = true;
}

void GameControl::ListPiece(Placeable& piece) {
    // A duplicate stops here, so its area and challenge count once. Listing pieces with challenge
    // 2, 0 and 1 gives blocksChallenge 3 and challengeBlocks 2; destroying the first leaves 1 and
    // 1.
    if (!AddUnique(placedBlocks, piece)) return;
    blocksArea += piece.area;
    blocksChallenge += piece.challenge;
    if (piece.challenge > 0) ++challengeBlocks;
    if (const auto acting = piece.GetComponent<ActiveBlock>()) AddUnique(activeBlocks, acting);
    if (piece.HasReverseAttachments()) AddUnique(attachments, piece);
}

void GameControl::DestroyMarkedPieces() {
    RemoveAbsent(activeBlocks);
    std::erase_if(placedBlocks, [this](const Ref<Placeable>& piece) {
        if (!piece) return true;
        if (!piece->markedForDestruction) return false;
        blocksArea -= piece->area;
        blocksChallenge -= piece->challenge;
        if (piece->challenge > 0) --challengeBlocks;
        Destroy(piece->SceneObject());
        return true;
    });
}

void GameControl::ActivateBlocks() {
    for (const auto& block : std::vector(activeBlocks)) {
        if (block && !block->Active()) block->SetActive(true);
    }
}

void GameControl::TellStoreOfDestruction(Placeable& piece) const {
    const auto store = GetComponent<QuickSaver>();
    if (!store) return;
    // A goal takes the unsaveable route even when its isSaveable is set.
    if (piece.isSaveable && !dynamic_cast<GoalBlock*>(&piece)) {
        store->OnPieceDestroyed(piece);
    } else {
        store->OnUnsaveablePieceDestroyed(piece);
    }
}

void GameControl::OnPieceDestroyedElsewhere(const MsgPieceDestroyed& message) {
    if (LobbyManager::Instance()->IsLocalNetworkNumber(message.machineNetworkNumber)) return;
    const auto piece = PlacedPiece(message.blockId);
    if (piece && message.sceneLoadNumber == SessionSupervisor::Instance().sceneLoadCounter) {
        DestroyAsOthersDid(*piece);
    } else if (!msgToDestroyBlocks.emplace(message.blockId, message.sceneLoadNumber).second) {
        Log::Warning("Block already marked for destruction: {}", message.blockId);
    }
}

void GameControl::AfterAFixedUpdate() {
    // Works on a copy, since destroying a piece may change placedBlocks.
    for (const auto& piece : std::vector(placedBlocks)) {
        const auto announced = piece ? msgToDestroyBlocks.find(piece->id) : msgToDestroyBlocks.end();
        if (announced == msgToDestroyBlocks.end()) continue;
        if (announced->second != SessionSupervisor::Instance().sceneLoadCounter) continue;
        // Erased before the piece is destroyed, so the iterator is done with before DestroySelf
        // can lead back to this map.
        msgToDestroyBlocks.erase(announced);
        DestroyAsOthersDid(*piece);
    }
    // Runs after the waiting destructions, so that glue is checked against their outcome.
    CheckAttachments();

    if (phases.Now() != GamePhase::PLAY) return;
    for (const auto& piece : std::vector(placedBlocks)) {
        if (piece && !piece->markedForDestruction && !piece->pickedUp)
            piece->SwitchColliderTo(ColliderModeEnum::RunPhase);
    }
    // Sent once the loop has switched the colliders, so listeners find the pieces in their run
    // phase.
    GameEventManager::SendEvent(TurnOffCheckColliders());
}

}  // namespace tarnwick
