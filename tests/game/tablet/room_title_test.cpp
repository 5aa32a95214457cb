/*
 * Sets each language in turn and compares the finished title, with the name in front in both and a
 * wording of its own for an empty name.
 */
#include "engine/text/localization.h"
#include "game/tablet/tablet_treehouse_menu_home.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

using RoomTitle = GameTest;

TEST_F(RoomTitle, TheNameSitsWhereEachLanguagePutsItAndNobodyNamelessGetsAnEmptyOne) {
    struct Case {
        std::string_view language;
        const char* name;
        const char* title;
    };
    for (const Case& each : {Case{LocalizationManager::kEnglish, "Ann", "Ann's room"},
                             Case{LocalizationManager::kSimplifiedChinese, "Ann", "Ann的房间"},
                             Case{LocalizationManager::kEnglish, "", "Your room"},
                             Case{LocalizationManager::kSimplifiedChinese, "", "你的房间"}}) {
        LocalizationManager::SetCurrentLanguage(each.language);
        EXPECT_EQ(TabletTreehouseMenuHome::RoomTitle(each.name), each.title) << each.language << " " << each.name;
    }
    // The language is set through a static call and the last case leaves it Chinese, so English is
    // put back for whatever runs next.
    LocalizationManager::SetCurrentLanguage(LocalizationManager::kEnglish);
}

}  // namespace
}  // namespace tarnwick
