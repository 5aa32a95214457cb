#include "game/startup/player_icon_panel.h"

#include "engine/audio/audio.h"
#include "engine/ui/text.h"
#include "game/startup/sdk_runtime_data.h"

namespace tarnwick {

void PlayerIconPanel::Awake() { Audio::StopAll(); }

void PlayerIconPanel::Update() {
    card->SetActive(!SDKRuntimeData::UserID.empty());
    nameText->text = SDKRuntimeData::UserNick;
    idText->text = SDKRuntimeData::UserID;
}

}  // namespace tarnwick
