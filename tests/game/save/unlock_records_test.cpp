/*
 * Checks the library of unlock records from both sides. The first test walks the records and wants
 * a title and a picture for each, and the second walks what the animals can wear and wants a
 * matching record. Both boot and enter a scene before they ask for the library.
 */
#include "content/animals/wardrobe.h"
#include "engine/core/collections.h"
#include "engine/text/localization.h"
#include "game/character/art_matcher.h"
#include "game/save/unlock_info_library.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

using Unlocks = GameTest;

TEST_F(Unlocks, EveryRecordOfTheLibraryHasATitleOfItsOwnAndAPicture) {
    BootToEmptyScene();
    EnterScene("Empty");
    const auto library = UnlockInfoLibrary::Instance();
    // One set serves all three lists, so a title used by both an outfit and a level fails as well.
    std::set<std::string> titles;
    for (const auto* records : {&library->allCharacterUnlocks, &library->allOutfitUnlocks, &library->allLevelUnlocks}) {
        for (const auto& record : *records) {
            const std::string title = record->UpperString();
            // Translation keys contain a slash, as in "CharacterNames/Bunny", so a slash in a
            // title suggests a key that was not translated.
            EXPECT_TRUE(!title.empty() && !Contains(title, '/') && titles.insert(title).second) << title;
            EXPECT_GT(record->itemSprite.PixelSize().x, 0) << title;
        }
    }
    EXPECT_EQ(library->GetCharacterUnlock(Animals::ROBOT)->UpperString(), Translate("CharacterNames/Bunny"));
    EXPECT_EQ(library->GetOutfitUnlock(Animals::ELEPHANT, 4)->UpperString(),
              Translate("UnlockableText/ElephantOxpecker"));
    // Outfit numbers may have gaps: the elephant has a record for 4 but none for 3, and the lookup
    // then gives null.
    EXPECT_FALSE(library->GetOutfitUnlock(Animals::ELEPHANT, 3));
}

// The statistics page counts and lists these records, so it offers what a box can give and the wardrobe can show.
TEST_F(Unlocks, EveryOutfitThatAnAnimalWearsHasItsRecordWithItsPictureAndNoOtherHasOne) {
    BootToEmptyScene();
    EnterScene("Empty");
    const auto library = UnlockInfoLibrary::Instance();
    // A fixed total, which has to change along with the records.
    EXPECT_EQ(library->allOutfitUnlocks.size(), 48u);
    for (const auto& [animal, drawer] : OutfitDrawers()) {
        const ArtMatcher& matcher = *drawer.Prototype().GetComponent<ArtMatcher>();
        int pieces = 0;
        for (const Ref<Outfit>& outfit : matcher.outfits) {
            // Outfits that cannot be selected need no record and are left out of the count.
            if (!outfit->IsSelectable()) continue;
            ++pieces;
            const Ref<UnLockInfo> record = library->GetOutfitUnlock(matcher.characterSprite, outfit->outfitMaskNumber);
            ASSERT_TRUE(record) << outfit->outfitString;
            EXPECT_EQ(record->itemSprite, outfit->uiSprite) << outfit->outfitString;
        }
        // Comparing counts catches the opposite mistake, a record for something that the animal
        // does not offer.
        EXPECT_EQ(library->GetNumOutfitsForAnimal(matcher.characterSprite), pieces)
            << EnumName(matcher.characterSprite);
    }
}

}  // namespace
}  // namespace tarnwick
