#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/services/room_data.h"

namespace tarnwick {

class Image;
class Text;

/// One row of the room list.
class UIRoomListItem : public Component {
public:
    Ref<Text> numberText, playersText, stateText, modeText, tagText, ownerText, winScoreText, roundsText;
    Ref<Image> modifierIcon, lockImage, background;
    /// For a room that can be joined, and for the others.
    Color highlightColor;
    Color normalColor;

    const RoomData& Room() const { return room; }
    void RefreshUI(const RoomData& shown);

private:
    RoomData room;
};

}  // namespace tarnwick
