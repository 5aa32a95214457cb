/*
 * Arranges the touch controls for the lobby, for placing pieces and for running, and moves two of
 * them aside for the pointer while a piece is held. ResetButton gives a common start, on which
 * InLobby builds; InPLACE and InPLAY clear each other's flag, so each does its work once per
 * change. Back and Inventory change role between situations, and a role brings its own place and
 * picture. Later calls in a method override earlier ones, so their order matters.
 */
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/touch_stick.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "game/core/game_state.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_common_window.h"
#include "game/frame/ui_extension.h"
#include "game/input/multi_controller_ui_manager.h"
#include "game/input/touch_controller.h"
#include "game/input/touch_panel.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

constexpr float kSmallButton = 120;
// From the top right corner.
constexpr Vec2 kMenuPlace{-100, -100};
constexpr Vec2 kBelowMenuPlace{-100, -300};
// From the bottom left.
constexpr Vec2 kAcceptPlace{1100, 80};
// Lies 200 left of Accept; DodgePointer shifts both alike and keeps that distance.
constexpr Vec2 kDeletePlace{900, 80};

GameMode CurrentMode() { return RoomRules::Instance().gameMode; }

bool IsOnline() { return GameState::Place().online; }

// Runs at each switch to the dance, resets included, so it first asks whether the window is open.
// It goes by the window's id and closes a common window whatever its text.
void CloseHint() {
    if (GameEntry::ui && GameEntry::ui->GetWindowVisible(UIWindowId::UICommonWindow))
        GameEntry::ui->CloseWindow(UIWindowId::UICommonWindow);
}

void ShowInventoryHint() {
    if (!GameEntry::ui) return;
    // With keys or a pad in hand the book's button is not on the screen: the hint names their keys instead, each
    // player's own.
    const std::string keys = MultiControllerUIManager::ButtonWordsInPlay(InputKey::Inventory);
    const std::string text =
        !keys.empty() ? Translate("Input/InventoryHintKeys", keys) : std::string("请从左上角打开道具库选取道具");
    // On its plate: over a level the words may lie on anything, a ceiling along the top among them.
    GameEntry::ui->OpenWindow(UIWindowId::UICommonWindow, UICommonWindowData{text});
}

void ShowAccountSwitchNotice() {
    UIExtension::OpenConfirmWindow(*GameEntry::ui, "切换账号需要重启游戏，请点\n击下方退出游戏按钮退出游戏重进～",
                                   Engine::RequestQuit);
}

}  // namespace

void TouchPanel::Update() {
    // Reading the request clears it, so the notice opens once and not in each frame.
    if (std::exchange(isSwitchCount, false)) {
        Log::Error("SwitchUser");
        ShowAccountSwitchNotice();
    }
    if (isSetting) DodgePointer();
    ShowChatWhenOnline();
}

void TouchPanel::ResetButton() {
    // Otherwise a later RestoreControls would bring back controls of the situation just left.
    hiddenControls.clear();
    isCharacterVisible = false;
    SetBackButton(true);
    SetInventoryDance(true);
    isPlay = isPlace = isSetting = false;
    // Agrees with the hiding below, so that ShowChatWhenOnline brings "Chat" back at the next
    // update if the game is online.
    isChatButtonHide = true;
    lastMenuTime = 0;

    // Has to come after SetBackButton, which ends by showing "Back".
    for (const Ref<TouchControl>& control : controls) control->SetVisible(false);
    leftJoystick->SetActive(false);
    leftJoystick->image->color = colors::kWhite;
    // Both role flags were set true above, so the stored layout may move "Back" and "Inventory" as
    // well.
    UpdateBtnPosFromSave();
    CameraSliderShow(false);
    isPauseHideSlider = false;
    isCameraFixed = false;
}

void TouchPanel::InLobby() {
    ResetButton();
    // Without this the controller's LateUpdate returns before it looks for a tap.
    GameState::Instance().touchController->isMouseAccept = true;
    Place("Scoreboard", kMenuPlace, align::kTopRight);
    SetButtonSprite("Scoreboard", "菜单");
    SetButtonVisible(true, "Scoreboard");
}

void TouchPanel::InPLACE() {
    const GameMode mode = CurrentMode();
    if (isPlace || mode == GameMode::CHALLENGE) return;
    // Set before SetCharacterControlsVisible, which reads it to decide whether "Back" stays.
    isPlace = true;
    isPlay = isSetting = isShowScoreBoard = isCameraFixed = false;

    SetCharacterControlsVisible(false);
    Place("Pause", kMenuPlace, align::kTopRight);
    SetButtonVisible(true, "Pause");
    // The hub's menu button lies in the same place.
    SetButtonVisible(false, "Scoreboard");
    CameraSliderShow(true);

    if (mode == GameMode::FREEPLAY) {
        MakeBackContinue();
        SetButtonVisible(true, "Back");
        SetButtonColor(colors::kWhite, {"Back"});
    } else if (IsOnline()) {
        SetButtonVisible(true, "ScoreboardInGame");
    }
    if (mode != GameMode::PARTY) {
        // After a reset the controls count as hidden already, so hiding them left the dance in the book's place.
        MakeInventoryStore();
        SetButtonVisible(true, "Inventory");
        SetButtonColor(colors::kWhite, {"Inventory"});
        ShowInventoryHint();
    }
}

void TouchPanel::InPLAY() {
    if (isPlay) return;
    isPlay = true;
    isPlace = isShowScoreBoard = isCameraFixed = false;

    SetCharacterControlsVisible(true);
    Place("Pause", kMenuPlace, align::kTopRight);
    // "Inventory" is named again because SetCharacterControlsVisible returns early when its flag
    // already agrees, and SetAccept may have hidden the button since.
    SetButtonVisible(true, {"Pause", "Inventory"});
    SetButtonVisible(false, "Scoreboard");
    CameraSliderShow(false);
    // Follows SetCharacterControlsVisible, whose stored layout may just have put "Back" in its
    // cancel place; this makes it the reset button below the menu, and shows it in every mode.
    SetBackButton(false);
    if (CurrentMode() == GameMode::FREEPLAY) SetButtonColor(colors::kWhite, {"Back"});
}

void TouchPanel::SetCharacterControlsVisible(bool visible) {
    if (isCharacterVisible == visible) return;
    isCharacterVisible = visible;

    SetInventoryDance(visible);
    if (visible) {
        SetButtonSprite("Sprint", "加速");
        // Comes after SetInventoryDance, which sets the default place and the flag that lets the
        // stored one replace it.
        UpdateBtnPosFromSave();
    }
    SetButtonVisible(visible, {"Left Joystick", "Jump", "Inventory", "Sprint"});
    SetButtonColor(buttonColor, {"Jump", "Sprint"});
    SetButtonColor(visible ? buttonColor : colors::kWhite, {"Inventory"});

    // In free play "Back" switches between building and running, so it stays.
    const bool backStays = CurrentMode() == GameMode::FREEPLAY && (isPlace || isPlay);
    // Going from running to placing in free play, visible is false but isPlace is already true, so
    // "Back" stays and turns white. In party mode the same call hides it.
    SetButtonVisible(visible || backStays, "Back");
    SetButtonColor(backStays ? colors::kWhite : buttonColor, {"Back"});
}

void TouchPanel::SetAccept(bool isSet) {
    isSetting = isSet;
    const GameMode mode = CurrentMode();
    SetButtonVisible(isSet, "Accept");

    if (isSet) {
        // "Accept" goes to its unshifted place next, and DodgePointer must not take the shift as
        // already made.
        isOffset = false;
        Place("Accept", kAcceptPlace, align::kBottomLeft);
        SetButtonSprite("Accept", "确定");
        SetButtonVisible(mode != GameMode::PARTY, "Inventory");
        // Party mode has just hidden "Inventory", so it is not made the delete button.
        if (mode == GameMode::PARTY) return;
        SetButtonVisible(false, "Back");
        Place("Inventory", kDeletePlace, align::kBottomLeft);
        SetButtonSprite("Inventory", "删除");
        SetButtonColor(colors::kWhite, {"Inventory"});
    } else if (mode == GameMode::FREEPLAY) {
        // "Inventory" may still have the place and picture of the delete button, so both roles are
        // rebuilt before the buttons show.
        MakeBackContinue();
        MakeInventoryStore();
        SetButtonVisible(true, {"Inventory", "Back"});
    } else if (mode == GameMode::CREATIVE) {
        MakeInventoryStore();
        SetButtonVisible(false, "Back");
    } else {
        SetButtonVisible(false, "Back");
    }
}

// Shows "Back" in either role; a caller that wants it hidden does that afterwards. As cancel it
// stands at 1820, which is 100 from the right edge of the 1920 wide canvas.
void TouchPanel::SetBackButton(bool isBackButton) {
    isBackButtonShow = isBackButton;
    if (isBackButton) {
        Place("Back", {1820, 100}, align::kBottomLeft);
    } else {
        Place("Back", kBelowMenuPlace, align::kTopRight);
    }
    SetButtonSprite("Back", isBackButton ? "取消" : "重置");
    SetButtonVisible(true, "Back");
}

void TouchPanel::SetInventoryDance(bool isDance) {
    inventoryIsDance = isDance;
    if (!isDance) {
        MakeInventoryStore();
        return;
    }
    // Low beside the jump, where it stays clear of the doors' names.
    Place("Inventory", {1430, 150}, align::kBottomLeft);
    SetButtonSprite("Inventory", "跳舞");
    SetButtonSize("Inventory", kSmallButton);
    CloseHint();
}

void TouchPanel::MakeBackContinue() {
    // Keeps UpdateBtnPosFromSave from pulling the button to the stored place of cancel. Showing it
    // is left to the caller.
    isBackButtonShow = false;
    Place("Back", kBelowMenuPlace, align::kTopRight);
    SetButtonSprite("Back", "继续");
}

void TouchPanel::MakeInventoryStore() {
    Place("Inventory", {100, -100}, align::kTopLeft);
    SetButtonSprite("Inventory", "仓库");
    SetButtonSize("Inventory", kSmallButton);
}

void TouchPanel::DodgePointer() {
    const Vec2 share = Input::MousePosition() / Screen::Size();
    // Measured in shares of the screen: at 1920 by 1080 the zone is y below 216 and x between 768
    // and 1344, around the usual places of both buttons. A pointer over a touch control does not
    // count as in the way.
    const bool inTheWay = share.y < 0.2f && share.x > 0.4f && share.x < 0.7f &&
                          !TouchController::IsOverTouchControl(Input::MousePosition());
    // The exchange stores the new state and compares the old, so the buttons are placed again only
    // when the pointer enters or leaves the zone.
    if (std::exchange(isOffset, inTheWay) == inTheWay) return;

    // isOffset is already the new state: on entering, "Accept" goes from 1100 to 1700 and
    // "Inventory" from 900 to 1500.
    const Vec2 shift{isOffset ? 600 : 0, 0};
    Place("Accept", kAcceptPlace + shift, align::kBottomLeft);
    Place("Inventory", kDeletePlace + shift, align::kBottomLeft);
}

void TouchPanel::ShowChatWhenOnline() {
    const bool hide = !IsOnline();
    // Acts on a change alone; setting it in each frame would undo HideControls while a menu is up.
    if (std::exchange(isChatButtonHide, hide) != hide) SetButtonVisible(!hide, "Chat");
}

}  // namespace tarnwick
