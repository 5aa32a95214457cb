/*
 * Marks the connect button busy from a press until the join is over. TryConnect sets the state and
 * starts the permission check, SetWorking passes it on to the spinner and whichever buttons are
 * wired, and Update clears it once no join is running.
 */
#include "game/browser/switch_connect_button.h"

#include "engine/core/log.h"
#include "game/browser/pickable_network_button.h"
#include "game/cursors/pickable_button.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_main_menu_online_indicator.h"

namespace tarnwick {

void SwitchConnectButton::Start() { SetWorking(false); }

void SwitchConnectButton::Update() {
    // The join begins within the press; once it has ended without leaving the scene, the button is free again.
    if (working && !PickableNetworkButton::Joining()) SetWorking(false);
}

void SwitchConnectButton::SetWorking(bool on) {
    working = on;
    if (spinner) spinner->SetActive(on);
    if (tabletButton) tabletButton->SetDisabled(on);
    if (pickableButton) pickableButton->deactivatedInBook = on;
}

void SwitchConnectButton::Show(bool show) {
    if (tabletButton) tabletButton->SceneObject().SetActive(show);
    if (pickableButton) pickableButton->SceneObject().SetActive(show);
}

void SwitchConnectButton::TryConnect(Ref<PickCursor> /*cursor*/) {
    Log::Info("Connect button clicked");
    SetWorking(true);
    // The answer is logged and nothing more: Update frees the button by watching Joining,
    // whichever way the check goes.
    const auto onResponse = [](bool valid) {
        Log::Info("MainUserOnlinePermissionsValid: {}", valid ? "True" : "False");
    };
    TabletMainMenuOnlineIndicator::EnsureMainUserOnlinePermissionsValid(onResponse, {}, {}, *this, true);
}

}  // namespace tarnwick
