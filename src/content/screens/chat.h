#pragma once

#include "engine/scene/game_object.h"

namespace tarnwick {

class TouchControl;
class UGCNameTag;

/// "ChatSystemPrefab", the chat box.
void RegisterChat();

/// The hidden panel of emote buttons, for the touch panel's canvas.
GameObject& AddEmotePanel(GameObject& canvas, TouchControl& chatButton);

/// A name tag that takes the size of its name, up to `maxWidth`. To let cursors press it, add a button and a collider.
UGCNameTag& AddNameTag(GameObject& parent, float fontSize, float maxWidth);

}  // namespace tarnwick
