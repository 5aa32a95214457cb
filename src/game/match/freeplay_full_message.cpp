/*
 * Keeps a running sum of what the level's pieces cost and writes it out as a percentage of the
 * limit in the tuning. The start of a phase only decides whether the texts are out; every other
 * event goes through Count, which corrects the sum, and then Show, which redraws the texts.
 * LateUpdate settles the visibility again each frame, because the book's tablet can come and go
 * without an event here.
 */
#include "game/match/freeplay_full_message.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "game/blocks/multipiece_block.h"
#include "game/blocks/placeable.h"
#include "game/core/events/match_events.h"
#include "game/core/events/network_events.h"
#include "game/core/events/piece_events.h"
#include "game/cursors/inventory_book.h"
#include "game/frame/game_tuning.h"
#include "game/match/game_control.h"
#include "game/net/messages.h"
#include "game/rules/room_rules.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick {

int FreeplayFullMessage::Percent(int fullness, int limit) {
    // A limit below 1 reads as full, which also avoids dividing by zero. The product is widened
    // first, as a large sum times 100 would overflow an int. Against a limit of 300, a sum of 1
    // gives 0 and is raised to 1, while 299 gives 99.
    if (limit < 1) return 100;
    const auto percent = static_cast<int>(static_cast<long long>(fullness) * 100 / limit);
    return fullness > 0 ? std::max(percent, 1) : percent;
}

void FreeplayFullMessage::Awake() {
    GameEventManager::ChangeListener<PiecePlacedEvent, NetworkMessageReceivedEvent, DestroyPieceEvent, StartPhaseEvent>(
        *this, true);
    for (const auto& text : {percentText, percentShadow}) {
        if (text) text->text = "0%";
    }
    if (textHolder) textHolder->SetActive(false);
}

void FreeplayFullMessage::OnDestroy() {
    GameEventManager::ChangeListener<PiecePlacedEvent, NetworkMessageReceivedEvent, DestroyPieceEvent, StartPhaseEvent>(
        *this, false);
}

void FreeplayFullMessage::HandleEvent(GameEvent& e) {
    if (const auto* started = e.As<StartPhaseEvent>()) {
        const GameMode mode = RoomRules::Instance().gameMode;
        building = mode == GameMode::FREEPLAY || mode == GameMode::CREATIVE;
        building = building && started->phase == GamePhase::PLACE;
        if (textHolder) textHolder->SetActive(building);
        return;
    }
    Count(e);
    Show();
}

void FreeplayFullMessage::LateUpdate() {
    if (!textHolder) return;
    const Ref<GameControl> match = GameControl::Current();
    const bool tabletUp = match && match->invBookInstance && match->invBookInstance->ShownTablet();
    const bool shown = building && !tabletUp;
    if (textHolder->ActiveSelf() != shown) textHolder->SetActive(shown);
}

// Count asks for the parts on a placement but not on a removal. A piece of cost 5 with two parts
// of 3 and one child of 2 comes to 13 with parts and 7 without. Children are followed one level
// down.
int FreeplayFullMessage::CostOf(const Placeable& piece, bool withParts) {
    int cost = piece.placementCost;
    if (const auto whole = piece.GetComponent<MultipieceBlock>(); whole && withParts) {
        for (const auto& part : whole->pieceParts) {
            if (part) cost += part->placementCost;
        }
    }
    for (const auto& child : piece.childPieces) {
        if (child) cost += child->placementCost;
    }
    return cost;
}

void FreeplayFullMessage::Count(const GameEvent& e) {
    if (++opsSinceLastCount >= kEventsBetweenCounts) {
        const Ref<GameControl> match = GameControl::Current();
        const auto store = match ? match->GetComponent<QuickSaver>() : nullptr;
        // The fresh count replaces the sum, so the event that sets it off is not added or taken
        // off as well. Without a store the old sum stays.
        if (store) totalFullness = store->CalculateLevelFullness();
        opsSinceLastCount = 0;
        return;
    }
    if (const auto* placed = e.As<PiecePlacedEvent>()) {
        const Ref<Placeable> piece = placed->placedBlock;
        if (piece && piece->isSaveable) totalFullness += CostOf(*piece, true);
    } else if (const auto* destroyed = e.As<DestroyPieceEvent>()) {
        const Ref<Placeable> piece = destroyed->piece;
        // The pick-up message below already takes a lifted piece's cost off, so destroying it in
        // the hand must not take it off twice.
        if (piece && piece->isSaveable && !piece->pickedUp) totalFullness -= CostOf(*piece, false);
    } else if (const auto* lifted = MessageOf<MsgPiecePickedUp>(e); lifted && lifted->pieceId != 0) {
        for (const auto& piece : Placeable::allPlaceables) {
            if (!piece || piece->id != lifted->pieceId) continue;
            totalFullness -= CostOf(*piece, false);
            break;
        }
    }
}

void FreeplayFullMessage::Show() {
    const GameTuning& tuning = GameTuning::Instance();
    const int percent = Percent(totalFullness, tuning.levelFullnessScoreLimit);
    percentStr = std::to_string(percent) + "%";
    for (const auto& text : {percentText, percentShadow}) {
        if (text) text->text = percentStr;
    }
    textColor = percent > 99 ? tuning.systemAlertColor : colors::kWhite;
    for (const auto& text : {messageText, percentText}) {
        if (text) text->color = textColor;
    }
}

}  // namespace tarnwick
