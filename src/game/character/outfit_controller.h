#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/character/outfit.h"
#include "game/input/input_receiver.h"

namespace tarnwick {

class Animator;
class Character;
class Controller;
class LobbyPlayer;
class OutfitManager;
class SpriteRenderer;
class Text;
class UsableProp;

/// One row of the wardrobe: the outfit of one type that is worn, and arrows to the others.
class OutfitRowController : public Component {
public:
    Ref<SpriteRenderer> outfitImage;
    Ref<SpriteRenderer> leftArrow;
    Ref<SpriteRenderer> rightArrow;
    Ref<Animator> animator;
    Ref<Text> amountText;
    Outfit::OutfitType outfitType = Outfit::OutfitType::Accessory;

    void Show();
    void Hide();
    void Select(bool selected);
    void Left();
    void Right();
    void SetText(const std::string& amount);
    void SetOutfitImage(const Outfit* outfit);
    /// `shift` is hue, saturation and value.
    void SetOutfitImage(const Sprite& picture, Color colour, float scale, Vec3 shift);

private:
    void Awake() override;
    void ShowAll(bool on);
};

/// The wardrobe's panel for one character: a row for each type of outfit that players choose, in which its player steps
/// through what it owns for its animal. What it puts on is worn at once on every machine, and the lobby keeps it when
/// the panel closes.
class OutfitController : public Component, public InputReceiver {
public:
    static constexpr int numRows = Outfit::numOutfitTypes;

    std::vector<Ref<OutfitRowController>> outfitRowControllers;
    /// The prop that opened the panel.
    Ref<UsableProp> outfitChangeProp;
    Ref<LobbyPlayer> player;
    Ref<Character> characterUsing;
    Ref<tarnwick::OutfitManager> outfitManager;
    int row = 1;
    /// By type: 0 for nothing, k for the k-th unlocked outfit of the type.
    std::array<int, numRows> column{};
    std::array<int, numRows> numOutfits{};
    Sprite nullSprite;
    Color nullSpriteColor = colors::kWhite;
    float nullSpriteScale = 1;
    Ref<GameObject> backgroundSprite;

    void Show();
    void Hide();
    void Release(bool unFreeze);
    void SetUseController(Ref<Controller> controller);
    void ReceiveEvent(InputEvent& e) override;

    void UpdateNumOutfits();
    void ShouldRowExist();
    void SelectFirstPopulatedRow();
    void UpdateImages();
    /// Null when the character has no lists.
    const std::vector<Ref<Outfit>>* GetUnlockedOutfitListForCharacter(const Character& character, int type) const;
    const std::vector<Ref<Outfit>>* GetAllOutfitListForCharacter(const Character& character, int type) const;
    /// The index-th unlocked outfit of the type, from 0.
    Ref<Outfit> GetOutfitForCharacter(const Character& character, int type, int index) const;
    /// Piece i of the list is worn exactly when i is `which`.
    static void SetOutfitsOnOff(int which, const std::vector<Ref<Outfit>>& list);

private:
    void Update() override;
    void OnDestroy() override;
    bool HasForcedDefault(int type) const;
    bool TypeHasOutfits(int type) const;
    void Step(int direction);
    void MoveRow(int direction);
    void Close(bool unFreeze);

    Ref<Controller> useController;
};

}  // namespace tarnwick
