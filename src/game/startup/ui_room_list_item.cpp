/*
 * Fills one row of the room list from a copy of the room, which Room() hands back later. The
 * player count is clamped before one is taken off, so a room that reports 0 still reads 1/4.
 */
#include "game/startup/ui_room_list_item.h"

#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_state.h"

namespace tarnwick {

void UIRoomListItem::RefreshUI(const RoomData& shown) {
    room = shown;
    const bool ready = room.roomState == RoomState::Ready;
    // A name that matches no tag gives an empty result, and the label stays blank.
    const auto tag = EnumFromName<LobbyTags>(room.roomTag);

    numberText->text = std::to_string(room.roomNumber);
    // The host's own player takes one of the seats.
    playersText->text = fmt::format("{0}/4", std::clamp(room.roomCurrentPlayers, 2u, RoomData::kSeats) - 1);
    stateText->text = Translate(ready ? "NewAdd/RoomStateReady" : "NewAdd/RoomStatePlaying");
    modeText->text = GameState::GetLocalizedGameModeName(static_cast<GameMode>(room.roomMode));
    tagText->text = tag ? GameState::GetLocalizedGameLobbyTagName(*tag) : "";
    // A dedicated host's room has nobody in charge until its first player arrives.
    const bool owned = !room.roomOwner.empty() && room.roomOwner != RoomData::kNoOwner;
    // kNoOwner is both the stored marker and the term to translate.
    ownerText->text = owned ? room.roomOwner : Translate(RoomData::kNoOwner);
    winScoreText->text = std::to_string(room.roomWinScore);
    roundsText->text = std::to_string(room.roomGameNum);
    lockImage->SetEnabled(!room.roomPassword.empty());
    modifierIcon->SetEnabled(room.haveModifier);
    // A password does not dim the row; only a full room or one that is not ready loses the
    // highlight.
    background->color = ready && !room.IsFull() ? highlightColor : normalColor;
}

}  // namespace tarnwick
