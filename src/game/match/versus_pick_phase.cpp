/*
 * Fills the party box for the players to choose from, or draws an item for each of them in its
 * place. Both ways go through Prepare, which restarts the picking on every machine and lets the
 * host alone work out a BoxPlan from the last run. In a draw the host sends out each item, the
 * machines hand it over, and the one where the player sits reports back. The reports gather in
 * forcedArrived, and the placement cursors are held back until it covers the whole queue.
 */
#include "game/match/versus_pick_phase.h"

#include "engine/core/log.h"
#include "game/blocks/level.h"
#include "game/blocks/pickable_block.h"
#include "game/blocks/placeable.h"
#include "game/blocks/placeable_metadata_list.h"
#include "game/character/character.h"
#include "game/core/events/piece_events.h"
#include "game/frame/game_tuning.h"
#include "game/input/zoom_camera.h"
#include "game/match/box_plan.h"
#include "game/match/versus_control.h"
#include "game/net/game_player.h"
#include "game/net/messages.h"
#include "game/party/twitch_chat_client_state.h"

namespace tarnwick {
namespace {

void HandItemTo(int networkNumber, PickableBlock& item, bool isTwitchItem) {
    GameEventManager::SendEvent(PickBlockEvent(networkNumber, item));
    const auto votes = TwitchChatClientState::Instance();
    if (isTwitchItem && votes) votes->AddPlayerWithTwitchItem(networkNumber);
}

}  // namespace

// Prepare has to run first, since on the host it is what puts the pieces into the box.
void VersusPickPhase::ShowBox() {
    if (!m.partyBox) return;
    Prepare(true);
    m.partyBox->ShowBox(secondBox);
}

void VersusPickPhase::Prepare(bool chooseItems) {
    m.mainCamera->ForceShowAllPlayer(false);
    m.place.StartPicking();
    if (!m.HasAuthority()) return;

    // The plan takes the counts of wins and deaths from the match, so they must be brought up to
    // date before it is made.
    CountLastRun();
    const int players = Count(m.Players());
    BoxPlan plan({.roundNumber = m.roundNumber,
                  .isFirstBox = !secondBox,
                  .players = players,
                  .winners = m.winners,
                  .blockDeaths = m.blockDeaths,
                  .worldDeaths = m.worldDeaths,
                  .loseStreak = m.loseStreak,
                  .maxLoseStreak = m.maxLoseStreak,
                  .levelDensity = m.levelDensity,
                  .minDensity = m.levelLayout->minDensity,
                  .maxDensity = m.levelLayout->maxDensity,
                  .averageChallenge = m.nonzeroAverageChallenge,
                  .blockWeight = m.blockDifficultyWeight,
                  .deathWeight = m.deathDifficultyWeight,
                  .twoPlayerCoinProbability = GameTuning::Instance().twoPlayerCoinProbability});
    // Written back so that the next plan starts from the streak this one arrived at.
    m.loseStreak = plan.loseStreak;
    m.partyBox->blockSelectionMode = plan.mode;
    // In the other modes the box keeps its earlier difficulty and density, and TargetDifficulty
    // goes on giving the earlier value.
    if (plan.mode == BoxPlan::BlockSelectionMode::Random) {
        m.partyBox->difficulty = targetDifficulty = plan.difficulty;
        m.partyBox->density = plan.density;
    }

    const auto forced = m.partyBox->GenerateAdditionalPieces(plan.forcedBombs, plan.forcedCoins);
    // Pieces that could not be generated are made up for with ordinary ones. If 2 bombs and 1 coin
    // are wanted and 1 piece comes, the shortfall is 2; with 4 players and 1 extra item,
    // ChoosePieces is then asked for 4 + 1 + 1 + 2 = 8.
    const int shortfall = std::max(0, plan.forcedBombs + plan.forcedCoins - Count(forced));
    if (shortfall > 0)
        plan.reasons.emplace_back("Filter required extra blocks be generated instead of bombs or coins ");
    if (chooseItems) m.partyBox->ChoosePieces(players + 1 + plan.extraItems + shortfall, forced);

    if (!m.debugPartyBox) return;
    // Indexed by the value of the mode, so the names must keep the order of the enum and a new
    // mode needs its name here.
    constexpr const char* kModeNames[] = {"Random", "ForceStartMostlyPlatforms", "ForcePlatforms"};
    debugLines = plan.reasons;
    debugLines.push_back(fmt::format("PartyBox Mode: {}", kModeNames[static_cast<int>(plan.mode)]));
}

void VersusPickPhase::CountLastRun() {
    m.winners = m.blockDeaths = m.worldDeaths = 0;
    for (const auto& player : m.Players()) {
        const std::string end = player->characterInstance ? player->characterInstance->lastDeath : "";
        if (end == "Won") {
            ++m.winners;
        } else if (end == "Falling" || end == "World" || end == "Drowning") {
            ++m.worldDeaths;
        } else {
            // Takes every text not named above, so a new way to die by the world has to join that
            // list or it counts against the blocks.
            ++m.blockDeaths;
        }
    }
}

// The automatic draw

Routine VersusPickPhase::DrawAfterASecond() {
    co_await Seconds(1);
    m.rpcForceSelectRandomBlocks();
}

// Every machine prepares, but only the host draws. Votes go to the first players in order: with 2
// votes and 4 players, the other two get random pieces.
void VersusPickPhase::DrawForEverybody() {
    if (!m.partyBox) return;
    Prepare(false);
    if (!m.HasAuthority()) return;

    m.partyBox->ComputeEffectiveBlockWeights();
    forcedArrived.clear();
    // Taking the list out of the box keeps a vote from being used again in the next draw.
    const auto voted = std::exchange(m.partyBox->twitchSelectedItems, {});
    std::size_t votesUsed = 0;
    bool everybodyHasAPiece = true;
    for (const auto& player : m.Players()) {
        const bool isTwitchItem = votesUsed < voted.size();
        const Ref<PickableBlock> item = isTwitchItem ? voted[votesUsed++] : m.partyBox->SelectRandomPiece();
        if (item && ForceItem(player->networkNumber, *item, isTwitchItem)) continue;
        // No report will come for a player without an item, so the player is entered as arrived;
        // otherwise the wait would not end.
        forcedArrived.insert(player->networkNumber);
        everybodyHasAPiece = false;
    }
    // If somebody has no piece, the machines are told not to wait for pieces, because that player
    // would keep them waiting.
    m.StartRoutine(WaitThenBringOutCursors(everybodyHasAPiece));
}

bool VersusPickPhase::ForceItem(int networkNumber, const PickableBlock& item, bool isTwitchItem) {
    const Placeable& piece = *item.placeablePrefab;
    const bool isVariant = !piece.filterOverride.empty();
    const Placeable& base = isVariant ? *piece.filterOverride.front() : piece;
    const int index = m.metaList->GetIndexForPlaceable(base.name);
    // An ordinary piece gets 0 merely to pass the check below; the index is not sent for it.
    const int variantIndex = isVariant ? m.metaList->FindVariantIndex(piece) : 0;
    if (index < 0 || variantIndex < 0) {
        Log::Error("Error finding forced piece to spawn");
        return false;
    }

    if (isVariant) {
        m.rpcForceSpawnVariantPiece(networkNumber, index, variantIndex, isTwitchItem);
        Log::Warning("DEBUG: Party Box Auto-Pick> Spawning a {} (variant: {}) for player {}", base.name, piece.name,
                     networkNumber);
    } else {
        m.rpcForceSpawnPiece(networkNumber, index, isTwitchItem);
        Log::Warning(" DEBUG: Party Box Auto-Pick> Spawning a {} for player {}", piece.name, networkNumber);
    }
    return true;
}

void VersusPickPhase::OnForcedItem(int networkNumber, int pickableIndex, bool isTwitchItem) {
    if (const auto item = m.metaList->GetPickableByIndex(pickableIndex)) HandItemTo(networkNumber, *item, isTwitchItem);
    // Reported even if the index led to no item, since the host waits for the report and not for
    // the piece.
    SignalForcedItemArrived(networkNumber);
}

void VersusPickPhase::OnForcedVariant(int networkNumber, int basePickableIndex, int variantIndex, bool isTwitchItem) {
    const auto base = m.metaList->GetPickableByIndex(basePickableIndex);
    if (const auto item = base ? m.metaList->GetPickableForVariantIndex(*base, variantIndex) : nullptr) {
        HandItemTo(networkNumber, *item, isTwitchItem);
    } else {
        Log::Error("Error force-spawning variant piece for player {}", networkNumber);
    }
    SignalForcedItemArrived(networkNumber);
}

// Every machine runs the handover, but only the player's own one reports it.
void VersusPickPhase::SignalForcedItemArrived(int networkNumber) const {
    const auto player = m.QueuedPlayer(networkNumber);
    if (player && player->IsLocalPlayer()) SendToHost(MsgForcedPieceSpawned{networkNumber});
}

// Looks at the queue afresh in each frame, so a player who has left it is no longer waited for.
Routine VersusPickPhase::WaitThenBringOutCursors(bool everybodyHasAPiece) {
    const auto isAwaited = [this](const Ref<GamePlayer>& player) {
        return player && !forcedArrived.contains(player->networkNumber);
    };
    while (std::any_of(m.playerQueue.begin(), m.playerQueue.end(), isAwaited)) co_await NextFrame();
    m.rpcSetupPlacementCursors(everybodyHasAPiece);
}

}  // namespace tarnwick
