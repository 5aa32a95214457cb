#include "server/word_list.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tarnwick {
namespace {

struct WordListTest : testing::Test {
    void SetUp() override {
        std::ofstream(file) << "darn\n\n  Heck \n坏蛋\nab\n";
        WordList::Load(file);
    }
    void TearDown() override {
        std::filesystem::remove(file);
        WordList::Load(file);  // no file: no words, for whatever runs next
    }
    const std::filesystem::path file = testing::TempDir() + "word_list_test_words.txt";
};

TEST_F(WordListTest, MasksEveryCharacterOfEachListedWordInAnyCaseAndLeavesTheRest) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Darnell", "●●●●ell"},      // inside a longer word, whatever its case
        {"DARN darn", "●●●● ●●●●"},  // every time it comes
        {"oh heck!", "oh ●●●●!"},    // the list's spaces and case do not count
        {"小坏蛋好", "小●●好"},      // positions count characters, not bytes
        {"abab", "●●●●"},           {"cab, dab", "c●●, d●●"}, {"Nothing here", "Nothing here"}, {"", ""},
    };
    for (const auto& each : cases) EXPECT_EQ(WordList::Mask(each.text), each.shown) << each.text;
}

TEST_F(WordListTest, FindsTheCharactersThatTheFilterReports) {
    using Match = std::pair<std::size_t, std::size_t>;
    EXPECT_EQ(WordList::Find("小坏蛋 DARN"), (std::vector<Match>{{4, 7}, {1, 2}}));
    EXPECT_EQ(WordList::Word("小坏蛋 DARN", {4, 7}), "darn");
}

TEST_F(WordListTest, AMissingListMasksNothing) {
    std::filesystem::remove(file);
    WordList::Load(file);
    EXPECT_EQ(WordList::Mask("Darnell"), "Darnell");
}

}  // namespace
}  // namespace tarnwick
