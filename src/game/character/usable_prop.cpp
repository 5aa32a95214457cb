/*
 * Lets a character that stands at the prop claim it, and shows the local player how. Contact marks
 * the prop as the character's usable one and lists the character as hovering; Use then freezes
 * that character in a menu until Release. Update colours the prop from the hover list and hides it
 * where the kind of lobby does not suit it.
 */
#include "game/character/usable_prop.h"

#include "engine/core/collections.h"
#include "engine/input/input.h"
#include "engine/net/net_client.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "game/character/character.h"
#include "game/frame/game_entry.h"
#include "game/frame/game_tuning.h"
#include "game/frame/ui_common_window.h"
#include "game/frame/ui_component.h"
#include "game/input/controller.h"
#include "game/input/multi_controller_ui_manager.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"

namespace tarnwick {

void UsableProp::Start() {
    // The handler captures `this` but sits in this prop's own list. It is what carries
    // CmdMarkInUse through to `inUse`.
    if (NetClient::IsActive()) eventMarkInUse.emplace_back([this](bool used) { AuthSetUsed(used); });
}

bool UsableProp::Use(Ref<LobbyPlayer> lobbyPlayer, InputKey key) {
    const Ref<Character> character = lobbyPlayer ? lobbyPlayer->characterInstance : nullptr;
    // All refusals come before the first change, so a failed call leaves the prop and the
    // character as they were.
    if (inUse || hidden || !character || character->inMenu) return false;
    usedInputKey = key;
    inUse = true;
    characterUsing = character;
    character->inMenu = true;
    character->Freeze(false, false, false);
    return true;
}

void UsableProp::Release(bool unFreeze) {
    inUse = false;
    // Without `unFreeze` the prop is free again, but the character stays frozen and in its menu,
    // which is then for the caller to undo.
    if (characterUsing && unFreeze) {
        characterUsing->inMenu = false;
        characterUsing->Unfreeze();
    }
    characterUsing = nullptr;
}

void UsableProp::CmdMarkInUse(bool used) {
    for (const auto& handler : eventMarkInUse) handler(used);
}

void UsableProp::OnTriggerStay(Collider& other) {
    const Ref<Character> character = other.GetComponentInParent<Character>();
    if (!character) return;
    const Vec2 velocity = character->chrRigidBody ? character->chrRigidBody->Velocity() : Vec2{};
    // Only sideways movement counts, both the speed and the left and right input. A character
    // without a body has speed 0.
    const bool still = std::abs(velocity.x) < 0.5f && character->right < 0.1f && character->left < 0.1f;
    // A character in a menu counts as stopped, so it keeps its prop while using it.
    if (still || character->inMenu) {
        if (character->GetUseableProp() != this) character->SetUseableProp(this);
        AddUnique(hoverCharacters, character);
    } else if (character->GetUseableProp() == this) {
        character->SetUseableProp(nullptr);
        Remove(hoverCharacters, character);
    }
    const Ref<LobbyPlayer> owner = character->associatedLobbyPlayer;
    if (hidden || !owner || !owner->IsLocalPlayer() || !GameEntry::ui) return;
    // While the player uses it, what it opens speaks for itself.
    if (character->inMenu) {
        // The exchange closes the window once. Contact repeats this call, and other props open the
        // same window id.
        if (std::exchange(hintShown, false)) GameEntry::ui->CloseWindow(UIWindowId::UICommonWindow);
        return;
    }
    GameEntry::ui->OpenWindow(UIWindowId::UICommonWindow, UICommonWindowData{HintFor(*owner)});
    hintShown = true;
}

std::string UsableProp::HintFor(const LobbyPlayer& owner) const {
    // Having no controller counts as keyboard and mouse, which is how a player on the touch screen
    // comes to the tap wording below.
    const Ref<Controller> controller = owner.LocalController();
    const GlyphFamily family =
        controller ? MultiControllerUIManager::GetControllerType(*controller) : GlyphFamily::KeyboardAndMouse;
    const bool onKeys = family == GlyphFamily::KeyboardAndMouse || family == GlyphFamily::KeyboardAndMouseAlt;
    // A player on keys or a pad presses its own key; one on the screen taps, as the controls lie elsewhere.
    const std::string how =
        onKeys && Input::FingersInUse()
            ? Translate("InLobby/TapBeside")
            : Translate("InLobby/PressKey", MultiControllerUIManager::ButtonWord(InputKey::Accept, family));
    return Translate(HintTerm(), how);
}

void UsableProp::OnTriggerExit(Collider& other) {
    if (const Ref<Character> character = other.GetComponentInParent<Character>()) {
        // Cleared only if it is still this prop, as a neighbouring one may have taken its place.
        if (character->GetUseableProp() == this) character->SetUseableProp(nullptr);
        Remove(hoverCharacters, character);
    }
    if (GameEntry::ui) GameEntry::ui->CloseWindow(UIWindowId::UICommonWindow);
    hintShown = false;
}

void UsableProp::SetHidden(bool hide) {
    // Update asks on every frame, so the search through the children runs only on a change.
    if (hidden == hide) return;
    hidden = hide;
    for (const auto& sprite : GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive))
        sprite->SetEnabled(!hide);
    // Showing the prop again turns its sprites back on, but leaves the canvases off.
    if (hide) {
        for (const auto& canvas : GetComponentsInChildren<Canvas>(Search::IncludeInactive)) canvas->SetEnabled(false);
    }
}

void UsableProp::Update() {
    // A character destroyed while in contact would otherwise keep the prop highlighted.
    std::erase_if(hoverCharacters, [](const Ref<Character>& c) { return !c; });
    if (spriteRenderer) {
        const GameTuning& tuning = GameTuning::Instance();
        spriteRenderer->color = !hoverCharacters.empty() && !inUse ? tuning.highlightColor2 : tuning.neutralColor;
    }
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    if (!lobby || showInLobby == LobbyType::ALL) return;
    // LOCAL hides in an online game (true == true), and ONLINE hides outside one (false == false).
    SetHidden((showInLobby == LobbyType::LOCAL) == lobby->isInOnlineGame);
}

}  // namespace tarnwick
