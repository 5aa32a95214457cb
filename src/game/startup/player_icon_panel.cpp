#include "game/startup/player_icon_panel.h"

#include "engine/audio/audio.h"
#include "engine/ui/text.h"
#include "game/core/sdk_runtime_data.h"
#include "sdk/quib_login.h"

namespace tarnwick {

void PlayerIconPanel::Awake() { Audio::StopAll(); }

void PlayerIconPanel::Update() {
    // The tablet's frame takes the corner while a player is in the menu's book, and a newcomer is asked for a name
    // before the card shows one.
    card->SetActive(!SDKRuntimeData::userId.empty() && QuibLogin::HasChosenNick() && !(menuStarted && menuStarted()));
    nameText->text = SDKRuntimeData::userNick;
}

}  // namespace tarnwick
