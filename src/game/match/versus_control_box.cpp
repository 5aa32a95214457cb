// What the players of a party round get to place: a box to pick from, or an item that the host draws for each.

#include "engine/core/log.h"
#include "game/blocks/level.h"
#include "game/blocks/pickable_block.h"
#include "game/blocks/placeable.h"
#include "game/character/character.h"
#include "game/core/events/piece_events.h"
#include "game/frame/game_tuning.h"
#include "game/input/zoom_camera.h"
#include "game/match/box_plan.h"
#include "game/match/versus_control.h"
#include "game/net/game_player.h"
#include "game/net/messages.h"
#include "game/party/twitch_chat_client_state.h"
#include "game/snapshots/placeable_metadata_list.h"

namespace tarnwick {
namespace {

// Supplies what each player places in a round, either from a shared box or as one item drawn per
// player by the host. Both routes first pass through SetupPartyBoxForRound, which resets the
// placing state on the calling machine and, with authority, plans the box from the last run's
// results. In the automatic draw the host sends catalogue indexes by RPC, the receivers turn them
// back into blocks and raise a pick event, and each player's own machine reports to the host,
// which waits for those reports before it sets up the cursors.
void HandItemTo(int networkNumber, PickableBlock& item, bool isTwitchItem) {
    GameEventManager::SendEvent(PickBlockEvent(networkNumber, item));
    const auto votes = TwitchChatClientState::Instance();
    if (isTwitchItem && votes) votes->AddPlayerWithTwitchItem(networkNumber);
}

}  // namespace

void VersusControl::showPartyBox() {
    if (!PartyBox) return;
    SetupPartyBoxForRound(true);
    PartyBox->ShowBox(IsSecondBox);
}

// With doChoosePieces false the plan and the forced pieces are still made, but the box is not
// filled, since the caller draws an item for each player itself.
void VersusControl::SetupPartyBoxForRound(bool doChoosePieces) {
    MainCamera->ForceShowAllPlayer(false);
    RestartPlacementTimer(PickingTime());
    placeStarted = false;
    GiveEverybodyPlacements(1);
    if (!HasAuthority()) return;

    // Must come before the plan, which reads the three counts it refreshes. The plan's new lose
    // streak is stored afterwards and feeds the next round's plan.
    CountLastRun();
    const int players = Count(Players());
    BoxPlan plan({.roundNumber = roundNumber,
                  .isFirstBox = !IsSecondBox,
                  .players = players,
                  .winners = winners,
                  .blockDeaths = blockDeaths,
                  .worldDeaths = worldDeaths,
                  .loseStreak = loseStreak,
                  .maxLoseStreak = MaxLoseStreak,
                  .levelDensity = levelDensity,
                  .minDensity = LevelLayout->MinDensity,
                  .maxDensity = LevelLayout->MaxDensity,
                  .averageChallenge = nonzeroAverageChallenge,
                  .blockWeight = blockDifficultyWeight,
                  .deathWeight = deathDifficultyWeight,
                  .twoPlayerCoinProbability = GameTuning::Instance().twoPlayerCoinProbability});
    loseStreak = plan.loseStreak;
    PartyBox->blockSelectionMode = plan.mode;
    // In the other modes the previous difficulty and density stay as they were.
    if (plan.mode == BoxPlan::BlockSelectionMode::Random) {
        PartyBox->Difficulty = CurrentTargetDifficulty = plan.difficulty;
        PartyBox->Density = plan.density;
    }

    const auto forced = PartyBox->GenerateAdditionalPieces(plan.forcedBombs, plan.forcedCoins);
    // Bombs or coins that could not be generated are made up with ordinary pieces. With 4 players,
    // 2 bombs and 1 coin planned, no extra items and only 2 pieces returned, the shortfall is 1
    // and ChoosePieces is asked for 4 + 1 + 0 + 1 = 6.
    const int shortfall = std::max(0, plan.forcedBombs + plan.forcedCoins - Count(forced));
    if (shortfall > 0) plan.reasons.emplace_back("Filter required extra blocks be generated instead of bombs or coins ");
    if (doChoosePieces) PartyBox->ChoosePieces(players + 1 + plan.extraItems + shortfall, forced);

    if (!DebugPartyBox) return;
    // Indexed by the mode's numeric value, so the names must keep the enum's order.
    constexpr const char* kModeNames[] = {"Random", "ForceStartMostlyPlatforms", "ForcePlatforms"};
    partyboxDebugInfo = plan.reasons;
    partyboxDebugInfo.push_back(fmt::format("PartyBox Mode: {}", kModeNames[static_cast<int>(plan.mode)]));
}

// Each player adds to exactly one count, so the three sum to the number of players. One "Won", one
// "Falling", one "Drowning" and one unlisted cause give 1 winner, 2 world deaths and 1 block
// death.
void VersusControl::CountLastRun() {
    winners = blockDeaths = worldDeaths = 0;
    for (const auto& player : Players()) {
        const std::string end = player->CharacterInstance ? player->CharacterInstance->LastDeath : "";
        if (end == "Won") {
            ++winners;
        } else if (end == "Falling" || end == "World" || end == "Drowning") {
            ++worldDeaths;
        } else {
            ++blockDeaths;
        }
    }
}

// The automatic draw

Routine VersusControl::DelayRpcForceSelectRandomBlocks() {
    co_await Seconds(1);
    RpcForceSelectRandomBlocks();
}

void VersusControl::ForceSelectRandomBlocks() {
    if (!PartyBox) return;
    SetupPartyBoxForRound(false);
    if (!HasAuthority()) return;

    PartyBox->ComputeEffectiveBlockWeights();
    // HostWaitToSetupPlacementCursors stops waiting for the numbers in this set, so last round's
    // entries must go before anything is sent.
    forcedPieceSpawns.clear();
    // Takes the voted items and empties the box's list, so no vote serves twice. With 2 votes and
    // 4 players, the first two players get the voted items and the others random ones; votes
    // beyond the number of players are dropped.
    const auto voted = std::exchange(PartyBox->twitchSelectedItems, {});
    std::size_t votesUsed = 0;
    bool everybodyHasAPiece = true;
    for (const auto& player : Players()) {
        const bool isTwitchItem = votesUsed < voted.size();
        const Ref<PickableBlock> item = isTwitchItem ? voted[votesUsed++] : PartyBox->SelectRandomPiece();
        if (item && ForcePiece(player->networkNumber, *item, isTwitchItem)) continue;
        // No item was sent for this player, so no report will come. Marking the number as done
        // keeps the host from waiting for it forever.
        forcedPieceSpawns.insert(player->networkNumber);
        everybodyHasAPiece = false;
    }
    StartRoutine(HostWaitToSetupPlacementCursors(everybodyHasAPiece));
}

// Returns false before sending anything if an index is not found. A variant travels as its base
// piece's index plus its own variant index, the base being the first entry of its FilterOverride.
bool VersusControl::ForcePiece(int networkNumber, const PickableBlock& item, bool isTwitchItem) {
    const Placeable& piece = *item.placeablePrefab;
    const bool isVariant = !piece.FilterOverride.empty();
    const Placeable& base = isVariant ? *piece.FilterOverride.front() : piece;
    const int index = MetaList->GetIndexForPlaceable(base.Name);
    const int variantIndex = isVariant ? MetaList->FindVariantIndex(piece) : 0;
    if (index < 0 || variantIndex < 0) {
        Log::Error("Error finding forced piece to spawn");
        return false;
    }

    if (isVariant) {
        RpcForceSpawnVariantPiece(networkNumber, index, variantIndex, isTwitchItem);
        Log::Warning("DEBUG: Party Box Auto-Pick> Spawning a {} (variant: {}) for player {}", base.Name, piece.Name, networkNumber);
    } else {
        RpcForceSpawnPiece(networkNumber, index, isTwitchItem);
        Log::Warning(" DEBUG: Party Box Auto-Pick> Spawning a {} for player {}", piece.Name, networkNumber);
    }
    return true;
}

void VersusControl::OnForceSpawnPiece(int networkNumber, int pickableIndex, bool isTwitchItem) {
    if (const auto item = MetaList->GetPickableByIndex(pickableIndex)) HandItemTo(networkNumber, *item, isTwitchItem);
    // Sent even when the lookup found nothing, because the host waits for the report and not for
    // the piece.
    SignalForcedPieceSpawned(networkNumber);
}

void VersusControl::OnForceSpawnVariantPiece(int networkNumber, int basePickableIndex, int variantIndex, bool isTwitchItem) {
    const auto base = MetaList->GetPickableByIndex(basePickableIndex);
    if (const auto item = base ? MetaList->GetPickableForVariantIndex(*base, variantIndex) : nullptr) {
        HandItemTo(networkNumber, *item, isTwitchItem);
    } else {
        Log::Error("Error force-spawning variant piece for player {}", networkNumber);
    }
    SignalForcedPieceSpawned(networkNumber);
}

void VersusControl::SignalForcedPieceSpawned(int networkNumber) const {
    const auto player = QueuedPlayer(networkNumber);
    // Only the machine that owns the player answers, although the others handle the same call.
    if (player && player->IsLocalPlayer()) SendToHost(MsgForcedPieceSpawned{networkNumber});
}

Routine VersusControl::HostWaitToSetupPlacementCursors(bool everybodyHasAPiece) {
    // Checked against the queue afresh each frame, so a player who drops out of it, or leaves an
    // empty entry, no longer holds up the rest.
    const auto isAwaited = [this](const Ref<GamePlayer>& player) {
        return player && !forcedPieceSpawns.contains(player->networkNumber);
    };
    while (std::any_of(PlayerQueue.begin(), PlayerQueue.end(), isAwaited)) co_await NextFrame();
    RpcSetupPlacementCursors(everybodyHasAPiece);
}

}  // namespace tarnwick
