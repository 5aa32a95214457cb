/*
 * Checks two pure functions of the main menu's announcement: the file name under which its picture
 * is cached and the scale of its card.
 */
#include <gtest/gtest.h>

#include "game/browser/main_menu_announcement.h"

namespace tarnwick {
namespace {

// The query and the fragment are cut off before the name is taken. An address without a last name,
// or ending in "..", gives none, while "%5C" stays as written and is not decoded.
TEST(MainMenuAnnouncement, APictureIsCachedUnderTheLastNameOfItsPath) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"https://news.example/news/spring_event.png?v=2", "spring_event.png"},
        {"http://127.0.0.1:8080/a/b/c.jpg#top", "c.jpg"},
        {"", std::nullopt},
        {"https://news.example", std::nullopt},
        {"https://news.example/news/", std::nullopt},
        {"https://news.example/news/..", std::nullopt},
        {"https://news.example/x/..%5Cup.png", "..%5Cup.png"},
    };
    for (const auto& [address, name] : cases) {
        EXPECT_EQ(MainMenuAnnouncement::GetLatestImageFilenameFromURL(address), name) << address;
    }
}

// The shape counts: 4:3 falls to the minimum, 16:9 and wider reach 1, and 1600 by 1080 lies
// between.
TEST(MainMenuAnnouncement, ANarrowScreenShowsTheCardSmaller) {
    constexpr float kMinimum = 0.6f;
    EXPECT_FLOAT_EQ(MainMenuAnnouncement::ScaleFor({1024, 768}, kMinimum), kMinimum);
    EXPECT_FLOAT_EQ(MainMenuAnnouncement::ScaleFor({1920, 1080}, kMinimum), 1);
    EXPECT_FLOAT_EQ(MainMenuAnnouncement::ScaleFor({2400, 1080}, kMinimum), 1);
    const float between = MainMenuAnnouncement::ScaleFor({1600, 1080}, kMinimum);
    EXPECT_GT(between, kMinimum);
    EXPECT_LT(between, 1);
}

}  // namespace
}  // namespace tarnwick
