/*
 * Checks number formatting and parsing, string helpers, UTF-8 and translation. The number tests
 * hold the output to one form whatever the global locale is. The localization tests share one
 * current language, so each sets the one it depends on, and the last compares the shipped language
 * files with each other.
 */
#include <locale>
#include <nlohmann/json.hpp>

#include "engine/core/paths.h"
#include "engine/storage/file.h"
#include "engine/text/localization.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/text/utf8.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

namespace kit = LocalizationManager;
using testing::ElementsAre;
using Table = std::map<std::string, std::string>;

struct DecimalComma : std::numpunct<char> {
    DecimalComma() : std::numpunct<char>(1) {}
    char do_decimal_point() const override { return ','; }
};

TEST(Numbers, AreWrittenAlikeInEveryLocale) {
    // Static, because the facet is built with a reference count of 1 and no locale will delete it.
    // It has to outlive every locale that holds it.
    static DecimalComma comma;
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), &comma));
    const std::pair<float, const char*> cases[]{
        {0.8f, "0.8"},       {100, "100"},        {1234567, "1234567"},   {1e7f, "1E+07"},
        {2.5e7f, "2.5E+07"}, {0.0001f, "0.0001"}, {1e-5f, "1E-05"},       {1 / 3.0f, "0.3333333"},
        {-0.0f, "0"},        {NAN, "NaN"},        {INFINITY, "Infinity"}, {-INFINITY, "-Infinity"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FloatToText(value), text);
        // The round trip is compared as text, since NaN equals nothing and seven digits of 1/3 do
        // not give back the very same float.
        EXPECT_EQ(FloatToText(ParseFloat(text).value()), text);
    }
    EXPECT_EQ(DoubleToText(25.0 / 3), "8.33333333333333");
    EXPECT_EQ(FixedToText(2.5, 2), "2.50");
    std::locale::global(before);
}

TEST(Numbers, ParsingTakesTheWholeTextOrNothing) {
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    EXPECT_EQ(ParseBool(" tRUE "), true);
    EXPECT_EQ(ParseBool("1"), std::nullopt);
    EXPECT_EQ(ParseFloat("0,5"), std::nullopt);
    for (const char* bad : {"", "+", "+-1", "1.0", "12x", "1 2", "2147483648"})
        EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
}

TEST(Strings, SplitAndReplaceKeepTheirEdges) {
    EXPECT_THAT(Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(SplitWords("  a \t b\n"), ElementsAre("a", "b"));
    // The replacement contains the search text, so replaced parts must not be searched again.
    EXPECT_EQ(ReplaceAll("aXa", "a", "aa"), "aaXaa");
    // Only ASCII letters change. `@` and `[` are the neighbours of A and Z and catch a range that
    // is one too wide.
    EXPECT_EQ(ToLower("@AZ[É中"), "@az[É中");
}

TEST(Utf8, CountsCharactersAndReplacesMalformedBytes) {
    const std::string text = "aé中😀";
    EXPECT_EQ(Utf8::Decode(text), U"aé中😀");
    EXPECT_EQ(Utf8::Repair(text), text);
    EXPECT_EQ(Utf8::Substring(text, 1, 2), "é中");
    // The text has 10 bytes but 4 characters, so a limit of 9 leaves it whole only if characters
    // are counted.
    EXPECT_EQ(Utf8::Truncate(text, 9), text);
    // Cut short, overlong, a surrogate, beyond the last character, and a stray continuation byte.
    for (const std::string bad : {"\xE4\xB8", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"}) {
        // One replacement for each byte, not one for each bad sequence: four bytes give four.
        EXPECT_EQ(Utf8::Decode(bad), std::u32string(bad.size(), Utf8::kReplacement));
    }
}

TEST(Localization, StartsInTheSystemsLanguageAndFollowsChanges) {
    // Must come before the first lookup, which picks the language from the environment.
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    // Braces inside an argument are plain text and are not taken for a placeholder.
    EXPECT_EQ(Translate("Twitch Voting/User Voted", "{Ann}"), "{Ann} 已投票");
    EXPECT_EQ(Translate("没有这一条"), "没有这一条");

    const unsigned revision = kit::Revision();
    kit::SetCurrentLanguage("Klingon");
    // Neither an unknown language nor the current one counts as a change, so the revision stays.
    kit::SetCurrentLanguage(kit::kSimplifiedChinese);
    EXPECT_EQ(kit::Revision(), revision);

    kit::SetCurrentLanguage(kit::kEnglish);
    EXPECT_GT(kit::Revision(), revision);
    EXPECT_EQ(Translate("Twitch Voting/User Voted", "Ann"), "Ann has voted");
    EXPECT_EQ(Translate("No/Such term"), "No/Such term");
    EXPECT_THAT(kit::MissingTerms(), ElementsAre("No/Such term"));
}

TEST(Localization, FillsPlaceholdersInAnyOrderAndSurvivesBadOnes) {
    EXPECT_EQ(FormatText("{1}, {0}, {1}", 2, "x"), "x, 2, x");
    // With too few arguments the whole text comes back unfilled, including the {0} that could have
    // been filled.
    EXPECT_EQ(FormatText("{0} {1}", 2), "{0} {1}");
    EXPECT_EQ(FormatText("{", 2), "{");
}

Table ReadLanguage(const char* code) {
    Table all;
    for (const auto& path : File::List(Paths::Assets() / "text" / code, ".json")) {
        for (const auto& [term, text] : nlohmann::json::parse(File::ReadText(path)).get<Table>()) {
            // emplace keeps the entry that is already there, so a term found in two files is
            // compared with its first text.
            EXPECT_EQ(all.emplace(term, text).first->second, text) << term << " has another text in " << path;
        }
    }
    return all;
}

std::string Placeholders(const std::string& text) {
    std::string found;
    for (char digit = '0'; digit <= '9'; ++digit) {
        // The closing brace is not looked for. The result is a sorted set of digits, "01" for
        // "{1}, {0}, {1}", so a translation may reorder or repeat placeholders.
        if (ContainsText(text, std::string{'{', digit})) found += digit;
    }
    return found;
}

TEST(Localization, TheShippedLanguagesHaveTheSameTermsAndPlaceholders) {
    const Table english = ReadLanguage("en");
    const Table chinese = ReadLanguage("zh-CN");
    // With an empty table the loop below would pass without checking a thing.
    ASSERT_FALSE(english.empty());
    kit::SetCurrentLanguage(kit::kSimplifiedChinese);
    for (const auto& [term, text] : english) {
        // A term with fewer characters than bytes is not pure ASCII; it may go without a Chinese
        // entry, as Translate gives an unknown term back unchanged.
        EXPECT_TRUE(chinese.contains(term) || Utf8::Length(term) < term.size()) << term << " has no Chinese text";
        EXPECT_EQ(Placeholders(Translate(term)), Placeholders(text)) << term;
    }
    for (const auto& [term, text] : chinese) EXPECT_TRUE(english.contains(term)) << term << " has no English text";
}

}  // namespace
}  // namespace tarnwick
