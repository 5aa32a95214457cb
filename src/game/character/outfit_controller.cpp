/*
 * Runs the wardrobe panel. Show turns the outfits the lobby holds for the player into positions in
 * the unlocked lists, input events step those positions, and UpdateImages redraws the rows,
 * switches outfits on or off and announces them. The shared state is `row`, the selected row, and
 * `column`, which counts from 1 so that 0 can mean nothing worn; the matching list index is
 * `column` minus 1. The lists belong to the OutfitManager, and without them the rows read 0/0.
 * Close hides the panel after Release has handed the choice to the lobby player and let go of the
 * controller.
 */
#include "game/character/outfit_controller.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/collections.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/character/art_matcher.h"
#include "game/character/character.h"
#include "game/character/outfit_manager.h"
#include "game/character/usable_prop.h"
#include "game/frame/modifiers.h"
#include "game/input/controller.h"
#include "game/input/input_event.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/player.h"

namespace tarnwick {
namespace {

constexpr float kInputLockAfterClosing = 0.2f;  // seconds
constexpr const char* kArrowSound = "UI_Lobby_Arrow_Selection";

// True only for the event in which the key goes up: a change whose new value is off.
bool Released(const InputEvent& e, InputKey key) { return e.key == key && e.changed && !e.valueb; }

/// 0 and 1 wrap round through 0 ... last.
int Wrap(int value, int last) { return value > last ? 0 : value < 0 ? last : value; }

}  // namespace

// A row

void OutfitRowController::Awake() {
    if (!animator) animator = GetComponentInChildren<Animator>();
}

void OutfitRowController::ShowAll(bool on) {
    for (const auto& art : {outfitImage, leftArrow, rightArrow}) {
        if (art) art->SetEnabled(on);
    }
    if (amountText) amountText->SetEnabled(on);
}

void OutfitRowController::Show() { ShowAll(true); }
void OutfitRowController::Hide() { ShowAll(false); }

void OutfitRowController::Select(bool selected) {
    if (animator) animator->SetBool("Selected", selected);
}

void OutfitRowController::Left() {
    if (animator) animator->SetTrigger("GoLeft");
    Audio::PostEvent(kArrowSound, SceneObject());
}

void OutfitRowController::Right() {
    if (animator) animator->SetTrigger("GoRight");
    Audio::PostEvent(kArrowSound, SceneObject());
}

void OutfitRowController::SetText(const std::string& amount) {
    if (amountText) amountText->text = amount;
}

// A null outfit leaves the old picture standing. A Skin row has its sprite cleared instead, so it
// shows only its text and arrows.
void OutfitRowController::SetOutfitImage(const Outfit* outfit) {
    if (!outfit || !outfitImage) return;
    if (outfitType == Outfit::OutfitType::Skin) {
        outfitImage->sprite = {};
        return;
    }
    outfitImage->sprite = outfit->uiSprite;
    // The offset's depth is dropped, so the picture stays at the row's own depth.
    outfitImage->SceneObject().SetLocalPosition(WithZ(outfit->uiSpriteOffset, 0));
    outfitImage->SceneObject().SetLocalScale(outfit->uiSpriteScale);
    outfitImage->color = colors::kWhite;
    outfit->ApplyHSVMaterialProperties(*outfitImage);
}

void OutfitRowController::SetOutfitImage(const Sprite& picture, Color colour, float scale, Vec3 shift) {
    if (!picture || !outfitImage || outfitType == Outfit::OutfitType::Skin) return;
    outfitImage->sprite = picture;
    // The other overload moves and scales the picture to suit an outfit, so both are set anew here
    // or the blank picture would inherit them.
    outfitImage->SceneObject().SetLocalPosition(Vec3{});
    outfitImage->SceneObject().SetLocalScale(scale);
    outfitImage->color = colour;
    outfitImage->colorShift.hue = shift.x;
    outfitImage->colorShift.saturation = shift.y;
    outfitImage->colorShift.value = shift.z;
}

// The lists

const std::vector<Ref<Outfit>>* OutfitController::GetUnlockedOutfitListForCharacter(const Character& character,
                                                                                    int type) const {
    if (!outfitManager || type < 0 || type >= numRows) return nullptr;
    // The map is keyed by non-const references, hence the cast; the character is only looked up.
    // The pointer returned leads into the manager's map, which RebuildDatabase clears, so it must
    // not be kept from one frame to the next.
    const auto lists = outfitManager->characterOutfitsUnlocked.find(Ref<Character>(const_cast<Character*>(&character)));
    return lists == outfitManager->characterOutfitsUnlocked.end() ? nullptr : &lists->second[type];
}

const std::vector<Ref<Outfit>>* OutfitController::GetAllOutfitListForCharacter(const Character& character,
                                                                               int type) const {
    if (!outfitManager || type < 0 || type >= numRows) return nullptr;
    const auto lists = outfitManager->characterOutfitsAll.find(Ref<Character>(const_cast<Character*>(&character)));
    return lists == outfitManager->characterOutfitsAll.end() ? nullptr : &lists->second[type];
}

// Callers pass `column` minus 1, so a column of 0 arrives as -1 and gives null, as does an index
// past the end.
Ref<Outfit> OutfitController::GetOutfitForCharacter(const Character& character, int type, int index) const {
    const auto* unlocked = GetUnlockedOutfitListForCharacter(character, type);
    return unlocked && index >= 0 && index < std::ssize(*unlocked) ? (*unlocked)[index] : nullptr;
}

void OutfitController::SetOutfitsOnOff(int which, const std::vector<Ref<Outfit>>& list) {
    for (int i = 0; i < std::ssize(list); ++i) {
        if (list[i]) list[i]->on = i == which;
    }
}

bool OutfitController::HasForcedDefault(int type) const {
    return characterUsing && characterUsing->outfitArt && characterUsing->outfitArt->GetDefaultForcedOutfit(type);
}

// Asks for all outfits, not just unlocked ones, which matches ShouldRowExist: a row with only
// locked pieces is still shown and can be selected.
bool OutfitController::TypeHasOutfits(int type) const {
    const auto* all = characterUsing ? GetAllOutfitListForCharacter(*characterUsing, type) : nullptr;
    return all && !all->empty();
}

// Showing

void OutfitController::Show() {
    column.fill(0);
    if (!characterUsing) return;
    const std::vector<Ref<Outfit>> pieces =
        characterUsing->outfitArt ? characterUsing->outfitArt->outfits : std::vector<Ref<Outfit>>{};
    // A list with fewer entries than there are types is passed over as a whole, and each column
    // stays 0 until the forced defaults are looked at.
    if (player && player->characterOutfitsList.Count() >= numRows) {
        for (int type = 0; type < numRows; ++type) {
            const int index = player->characterOutfitsList[type];
            const auto* unlocked = GetUnlockedOutfitListForCharacter(*characterUsing, type);
            if (index < 0 || index >= std::ssize(pieces) || !unlocked) continue;
            // The lobby's number is an index into the character's full outfit list, while `column`
            // counts unlocked pieces of one type. If piece 7 stands at index 2 of its unlocked
            // list, the column becomes 3; a piece that isn't in that list gives 0.
            const int at = IndexOf(*unlocked, pieces[index]);
            column[type] = at < 0 ? 0 : at + 1;
        }
    }
    // Only types still at 0 fall back to their forced default, so a choice found above is kept. A
    // default that isn't among the unlocked outfits gives -1 + 1, which is 0 again.
    for (int type = 0; type < numRows; ++type) {
        if (column[type] != 0 || !HasForcedDefault(type)) continue;
        const auto* unlocked = GetUnlockedOutfitListForCharacter(*characterUsing, type);
        const int at = unlocked ? IndexOf(*unlocked, characterUsing->outfitArt->GetDefaultForcedOutfit(type)) : -1;
        column[type] = at + 1;
    }
    SelectFirstPopulatedRow();
    UpdateImages();
    if (backgroundSprite) backgroundSprite->SetActive(true);
}

void OutfitController::Hide() {
    for (const auto& each : outfitRowControllers) {
        if (each) each->Hide();
    }
    if (backgroundSprite) backgroundSprite->SetActive(false);
}

void OutfitController::SelectFirstPopulatedRow() {
    std::vector<int> order;
    for (int i = 0; i < std::ssize(outfitRowControllers); ++i) order.push_back(i);
    // Orders the rows by their place in the scene rather than in the vector; `order` holds vector
    // indexes, which is what `row` needs.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return outfitRowControllers[a]->SceneObject().SiblingIndex() <
               outfitRowControllers[b]->SceneObject().SiblingIndex();
    });
    const auto populated = [this](int index) {
        const auto* unlocked = characterUsing ? GetUnlockedOutfitListForCharacter(*characterUsing, index) : nullptr;
        return unlocked && !unlocked->empty();
    };
    // The second row in scene order is preferred if it has unlocked outfits; otherwise the first
    // such row wins. If there is none, `row` keeps its value.
    if (order.size() > 1 && populated(order[1])) {
        row = order[1];
        return;
    }
    for (const int index : order) {
        if (!populated(index)) continue;
        row = index;
        return;
    }
}

void OutfitController::UpdateNumOutfits() {
    if (!characterUsing) return;
    for (int type = 0; type < numRows; ++type) {
        const auto* unlocked = GetUnlockedOutfitListForCharacter(*characterUsing, type);
        numOutfits[type] = unlocked ? static_cast<int>(unlocked->size()) : 0;
    }
    ShouldRowExist();
}

// Takes row i to stand for type i. It reads `characterUsing` unchecked, so it relies on the check
// in UpdateNumOutfits, its caller.
void OutfitController::ShouldRowExist() {
    for (int type = 0; type < numRows && type < std::ssize(outfitRowControllers); ++type) {
        const auto* all = GetAllOutfitListForCharacter(*characterUsing, type);
        // Null here means that the character has no lists at all, so the remaining types would
        // give the same answer.
        if (!all) break;
        all->empty() ? outfitRowControllers[type]->Hide() : outfitRowControllers[type]->Show();
    }
}

void OutfitController::UpdateImages() {
    for (int i = 0; i < std::ssize(outfitRowControllers); ++i) {
        outfitRowControllers[i]->Select(i == row);
        // Shows each row first; UpdateNumOutfits then hides those whose type has no outfits, so it
        // has to come after this loop.
        outfitRowControllers[i]->Show();
    }
    if (!characterUsing) return;
    const bool hasLists = outfitManager && outfitManager->characterOutfitsUnlocked.contains(characterUsing);
    if (hasLists) {
        // The counts must be fresh before the rows below print them, as in 2/5 for the second of
        // five.
        UpdateNumOutfits();
        for (const auto& each : outfitRowControllers) {
            const int type = static_cast<int>(each->outfitType);
            each->SetText(fmt::format("{}/{}", column[type], numOutfits[type]));
            const Ref<Outfit> worn = GetOutfitForCharacter(*characterUsing, type, column[type] - 1);
            if (numOutfits[type] > 0 && column[type] != 0 && worn) {
                each->SetOutfitImage(worn.Get());
            } else {
                each->SetOutfitImage(nullSprite, nullSpriteColor, nullSpriteScale, {});
            }
        }
        for (int type = 0; type < numRows; ++type) {
            if (const auto* unlocked = GetUnlockedOutfitListForCharacter(*characterUsing, type)) {
                // A column of 0 passes -1, which matches no piece and so takes off everything
                // unlocked of that type.
                SetOutfitsOnOff(column[type] - 1, *unlocked);
            }
        }
        // Comes after the loop above because the pieces' `on` flags have to be settled before they
        // are announced.
        characterUsing->TellEverybodyAboutOutfits();
    } else {
        for (const auto& each : outfitRowControllers) {
            each->SetText("0/0");
            each->SetOutfitImage(nullSprite, nullSpriteColor, nullSpriteScale, {});
        }
    }
    characterUsing->OnOutfitsUpdated();
}

// Input

void OutfitController::SetUseController(Ref<Controller> controller) {
    // Leaves the old controller before joining the new one, so the panel listens to one at a time.
    // Null just detaches it.
    if (useController) useController->RemoveReceiver(this);
    useController = controller;
    if (useController) useController->AddReceiver(this);
}

void OutfitController::Close(bool unFreeze) {
    if (characterUsing) characterUsing->LockInputTemporarily(kInputLockAfterClosing);
    Release(unFreeze);
    Hide();
}

void OutfitController::ReceiveEvent(InputEvent& e) {
    if (!characterUsing) return;
    // Swallows the release of the key that opened the panel, once. If that key was Accept, its
    // release would otherwise close the panel again straight away.
    if (outfitChangeProp && e.key == outfitChangeProp->usedInputKey && e.changed && !e.valueb) {
        outfitChangeProp->usedInputKey = InputKey::NoKey;
        return;
    }
    using enum InputKey;
    if (Released(e, Inventory) || Released(e, Accept) || Released(e, Back)) {
        Close(true);
        e.Consume();
        return;
    }
    // These keys close the panel but leave the character frozen and in its menu state, and the
    // event isn't consumed.
    if (Released(e, Start) || Released(e, Scoreboard) || Released(e, Esc)) {
        Close(false);
        return;
    }
    if (e.key == ChangeMode) return;

    // Runs for presses and releases alike, so that Step wraps at the current number of unlocked
    // outfits.
    UpdateNumOutfits();
    if (!e.changed || !e.valueb) return;
    const bool mirrored = Modifiers::Instance().CameraFlippedOnY();
    const int sideways = e.key == OrthoRight || e.key == RotateRight ? 1
                         : e.key == OrthoLeft || e.key == RotateLeft ? -1
                                                                     : 0;
    const int upwards = e.key == OrthoUp ? 1 : e.key == OrthoDown ? -1 : 0;
    if (sideways == 0 && upwards == 0) return;
    // With the camera flipped both directions swap, so that a press moves the way the player sees
    // it.
    if (sideways != 0) Step(mirrored ? -sideways : sideways);
    if (upwards != 0) MoveRow(mirrored ? -upwards : upwards);
    UpdateImages();
}

void OutfitController::Step(int direction) {
    if (row < 0 || row >= std::ssize(outfitRowControllers)) return;
    OutfitRowController& selected = *outfitRowControllers[row];
    const int type = static_cast<int>(selected.outfitType);
    int& at = column[type];
    // Positions run from 0 to the number unlocked. With three, going right from 3 gives 0, nothing
    // worn; with a forced default the next line turns that into 1, and going left from 1 gives 3.
    at = Wrap(at + direction, numOutfits[type]);
    // A type that is always worn never shows nothing.
    if (at == 0 && HasForcedDefault(type)) at = direction > 0 ? 1 : numOutfits[type];
    direction > 0 ? selected.Right() : selected.Left();
}

void OutfitController::MoveRow(int direction) {
    row = Wrap(row + direction, numRows - 1);
    // Steps once more in the same direction to pass over a type without outfits. Here too the row
    // number serves as the type.
    if (!TypeHasOutfits(row)) row = Wrap(row + direction, numRows - 1);
    Audio::PostEvent(kArrowSound, SceneObject());
}

// Ends the session without hiding the rows, which is left to Close. The outfits go to the local
// player's lobby player, if there is one, and the character is unfrozen only on request.
void OutfitController::Release(bool unFreeze) {
    if (outfitChangeProp) outfitChangeProp->Release(false);
    const Ref<Player> local = player ? player->localPlayer : nullptr;
    if (local && local->assocLobbyPlayer && characterUsing) {
        local->assocLobbyPlayer->cmdSetOutfitsFromArray(characterUsing->GetOutfitsAsArray());
    }
    SetUseController(nullptr);
    if (unFreeze && characterUsing) {
        characterUsing->inMenu = false;
        characterUsing->Unfreeze();
    }
}

void OutfitController::Update() {
    const auto session = LobbyManager::Instance();
    // Release clears `useController`, so this fires once and not in every frame while the players
    // stay locked.
    if (session && session->HasPlayersLockedForLoad() && useController) Release(true);
}

// Takes the panel off the controller's receivers, so that no event is delivered to it once it is
// gone.
void OutfitController::OnDestroy() { SetUseController(nullptr); }

}  // namespace tarnwick
