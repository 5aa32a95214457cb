#include "game/startup/ui_room_list_item.h"

#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_state.h"

namespace tarnwick {

void UIRoomListItem::RefreshUI(const RoomData& shown) {
    room = shown;
    const bool ready = room.RoomState == RoomState::Ready;
    const auto tag = EnumFromName<LobbyTags>(room.RoomTag);

    numberText->text = std::to_string(room.RoomNumber);
    // The host's own player takes one of the seats.
    playersText->text = fmt::format("{0}/4", std::clamp(room.RoomCurrentPlayers, 2u, RoomData::kSeats) - 1);
    stateText->text = Translate(ready ? "NewAdd/RoomStateReady" : "NewAdd/RoomStatePlaying");
    modeText->text = GameState::GetLocalizedGameModeName(static_cast<GameMode>(room.RoomMode));
    tagText->text = tag ? GameState::GetLocalizedGameLobbyTagName(*tag) : "";
    // A dedicated host's room has nobody in charge until its first player arrives.
    const bool owned = !room.RoomOwner.empty() && room.RoomOwner != RoomData::kNoOwner;
    ownerText->text = owned ? room.RoomOwner : Translate(RoomData::kNoOwner);
    winScoreText->text = std::to_string(room.RoomWinScore);
    roundsText->text = std::to_string(room.RoomGameNum);
    lockImage->SetEnabled(!room.RoomPassword.empty());
    modifierIcon->SetEnabled(room.HaveModifier);
    background->color = ready && !room.IsFull() ? highlightColor : normalColor;
}

}  // namespace tarnwick
