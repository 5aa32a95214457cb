/*
 * Reads the source text of the accessor header to look up its terms, and compares the version text
 * with the program's version number in turn for each language.
 */
#include "game/frame/script_localization.h"

#include "engine/core/paths.h"
#include "engine/storage/file.h"
#include "engine/text/strings.h"
#include "game/frame/version.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

using Terms = GameTest;

TEST_F(Terms, EveryAccessorHasAText) {
    const auto header =
        std::filesystem::canonical(Paths::Assets()).parent_path() / "src/game/frame/script_localization.h";
    const std::string source = File::ReadText(header);
    // Cutting at quotes leaves the quoted terms at odd indices: f("x") gives f(, x and ). Starting
    // at the first inline constexpr keeps quoted include paths out.
    const std::vector<std::string> pieces = Split(source.substr(source.find("inline constexpr")), '"');
    ASSERT_GT(pieces.size(), 2U);
    for (std::size_t i = 1; i < pieces.size(); i += 2)
        EXPECT_TRUE(LocalizationManager::HasTerm(pieces[i])) << pieces[i];
}

TEST_F(Terms, TheCurrentVersionIsThisOneInEveryLanguage) {
    for (const std::string& language : LocalizationManager::GetAllLanguages()) {
        LocalizationManager::SetCurrentLanguage(language);
        EXPECT_EQ(ScriptLocalization::currentVersion(), FullVersionNumber());
    }
}

}  // namespace
}  // namespace tarnwick
