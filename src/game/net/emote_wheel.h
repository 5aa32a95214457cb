#pragma once

#include "engine/scene/component.h"
#include "game/core/animals.h"
#include "game/input/input_receiver.h"
#include "game/net/faced_ref.h"

namespace tarnwick {

class EmoteSystem;
class GamePlayer;
class LobbyPlayer;

/// A local player's emote wheel as the session drives it: whose it is, and whose portrait it shows while it has nothing
/// to follow. The wheel lies above the session, which holds it as an `EmoteWheelRef`.
class EmoteWheel : public Component, public InputReceiver {
public:
    virtual void SetLobbyPlayer(Ref<LobbyPlayer> player) = 0;
    /// In a level, where it follows that player's character and cursors.
    virtual void SetGamePlayer(Ref<GamePlayer> player) = 0;
    virtual void ShowPortraitOf(Animals animal) = 0;
    /// The touch panel's emote buttons send this wheel's messages from now on.
    virtual void TakeTouchButtons() = 0;
};

using EmoteWheelRef = FacedRef<EmoteSystem, EmoteWheel>;

}  // namespace tarnwick
