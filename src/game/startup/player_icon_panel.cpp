#include "game/startup/player_icon_panel.h"

#include "engine/audio/audio.h"
#include "engine/ui/text.h"
#include "game/hub/main_menu_control.h"
#include "game/startup/sdk_runtime_data.h"

namespace tarnwick {

void PlayerIconPanel::Awake() { Audio::StopAll(); }

void PlayerIconPanel::Update() {
    // The tablet's frame takes the corner while a player is in the menu's book.
    card->SetActive(!SDKRuntimeData::UserID.empty() && !(mainMenuControl && mainMenuControl->Started));
    nameText->text = SDKRuntimeData::UserNick;
    idText->text = SDKRuntimeData::UserID;
}

}  // namespace tarnwick
