#include "drive/drive.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/character/art_matcher.h"
#include "game/character/character.h"
#include "game/character/outfit_controller.h"
#include "game/hub/outfit_change_prop.h"

namespace tarnwick::drive {
namespace {

/// `wardrobe` answers whether the tree house's wardrobe stands `open`, and for each of its panels that shows the
/// `rows` that show, by type, with what each reads, and the type of the `selected` row.
const Command wardrobe("wardrobe", [](Arguments&, Json& answer) {
    const auto prop = GameObject::FindFirstOfType<OutfitChangeProp>();
    if (!prop) throw std::runtime_error("no wardrobe");
    answer["open"] = prop->spriteRenderer && prop->spriteRenderer->sprite == prop->spriteAvailable;
    answer["panels"] = Json::array();
    for (const auto& [character, panel] : OutfitChangeProp::outfitControllers) {
        if (!character || !panel || !panel->backgroundSprite || !panel->backgroundSprite->ActiveSelf()) continue;
        static constexpr const char* kTypes[]{"Accessory", "Body", "Head", "Skin"};
        Json rows = Json::object();
        for (const auto& row : panel->outfitRowControllers) {
            const auto type = static_cast<std::size_t>(row->outfitType);
            if (row->amountText && row->amountText->IsEnabled() && type < std::size(kTypes))
                rows[kTypes[type]] = row->amountText->text;
        }
        const auto& rowsShown = panel->outfitRowControllers;
        const auto selected = panel->row >= 0 && panel->row < std::ssize(rowsShown)
                                  ? static_cast<std::size_t>(rowsShown[panel->row]->outfitType)
                                  : std::size(kTypes);
        answer["panels"].push_back({{"animal", EnumName(character->animalType.Get())},
                                    {"rows", rows},
                                    {"selected", selected < std::size(kTypes) ? kTypes[selected] : ""}});
    }
});

/// `worn ANIMAL` answers `outfits`, the names of what that animal's character wears on this machine.
const Command worn("worn", [](Arguments& args, Json& answer) {
    const std::string animal = args.Word();
    answer["outfits"] = Json::array();
    for (const auto& character : GameObject::FindAllOfType<Character>()) {
        if (EnumName(character->animalType.Get()) != animal || !character->outfitArt) continue;
        for (const auto& outfit : character->outfitArt->outfits) {
            if (outfit->on && outfit->IsSelectable()) answer["outfits"].push_back(outfit->outfitString);
        }
        return;
    }
    throw std::runtime_error("no such character");
});

}  // namespace
}  // namespace tarnwick::drive
