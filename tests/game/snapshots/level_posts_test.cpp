/*
 * Checks the texts made for sharing a level's code: a forum post, and the address of a post page
 * that carries its text escaped. The expected words come from Translate as well, so the tests do
 * not depend on the wording. The page's address is read from SettingsFile, shared state that the
 * second test clears before and after using it.
 */
#include <gtest/gtest.h>

#include "engine/net/http.h"
#include "engine/text/localization.h"
#include "game/snapshots/level_posts.h"
#include "sdk/launch.h"

namespace tarnwick {
namespace {

TEST(ShareLinks, AForumPostEndsWithTheCodeOrWithItsPicture) {
    const std::string start = Translate("Snapshot/RedditShareDescriptionP1") + " Barn\n\n" +
                              Translate("Snapshot/RedditShareTitleP2") + " AB12CD";
    EXPECT_EQ(LevelPosts::ForumPostText("Barn", "AB12CD", ""), start);
    EXPECT_EQ(LevelPosts::ForumPostText("Barn", "AB12CD", "https://pics.example/p.png"),
              start + "\n\nhttps://pics.example/p.png");
}

TEST(ShareLinks, APostPageGetsTheEscapedTextAndNothingWhileUnset) {
    SettingsFile::Clear();
    EXPECT_EQ(LevelPosts::PostPageUrl("Barn", "AB12CD", ""), "");

    SettingsFile::SetText("links.postPage", "https://posts.example/new");
    const std::string prefix = "https://posts.example/new?text=";
    const std::string text =
        Translate("Snapshot/TwitterShareP1") + " \"Barn\" " + Translate("Snapshot/TwitterShareP2") + " AB12CD";
    // A single trailing .jpg is cut off, so a.jpg.jpg keeps its first one, while .png stays.
    // Without a picture no separating space is added either.
    const std::pair<std::string, std::string> pictures[] = {
        {"", ""},
        {"https://pics.example/a.jpg", " https://pics.example/a"},
        {"https://pics.example/a.jpg.jpg", " https://pics.example/a.jpg"},
        {"https://pics.example/a.png", " https://pics.example/a.png"},
    };
    for (const auto& [picture, appended] : pictures) {
        EXPECT_EQ(LevelPosts::PostPageUrl("Barn", "AB12CD", picture), prefix + Http::Escape(text + appended))
            << picture;
    }
    // The level's name may itself hold quotes, spaces and line breaks, none of which may reach the
    // address unescaped.
    const std::string odd = LevelPosts::PostPageUrl("a \"b\"\nc", "AB12CD", "");
    EXPECT_EQ(odd.find_first_of("\"\n "), std::string::npos) << odd;
    SettingsFile::Clear();
}

}  // namespace
}  // namespace tarnwick
