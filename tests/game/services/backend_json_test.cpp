/*
 * Pins down how the backend's JSON is read and written, and how typed values are taken from it.
 * The parser is lenient: much malformed text becomes null or a partial value, and errors are kept
 * for bad unicode escapes and for nesting that is too deep. Reread runs text through the parser
 * and the writer, so each case compares plain strings. The later tests cover the records on top,
 * whose getters convert by fixed rules and whose adders refuse a name already in use.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/services/backend_data.h"
#include "game/services/backend_json.h"

namespace tarnwick {
namespace {

/// The text form of what the reader made, written back: the simplest way to compare nested values.
std::string Reread(std::string_view json) { return BackendJson::To(BackendJson::Parser::Parse(json)); }

TEST(BackendJson, ReadsForgivinglyAsTheServiceWritesIt) {
    // Some results are easy to misjudge: a number with letters behind it is 0, a minus sign counts
    // even after the digit, and an unknown escape loses its letter too. Characters beyond ASCII
    // are written back as escapes.
    const struct {
        const char* json;
        const char* readAs;
    } cases[] = {
        {"", "null"},
        {"tru", "null"},
        {R"({"a" 1})", "null"},  // a key without its colon
        {"[1,2,]", "[1,2]"},
        {"[1 2]", "[1,2]"},
        {R"({"a":1 "b":2})", R"({"a":1,"b":2})"},
        {R"({"a":1,,"a":3})", R"({"a":3})"},  // repeated commas; the last value of a key
        {"12abc", "0"},
        {"5-", "-5"},
        {"-Infinity", "-Infinity"},
        {"[1e-5,2.5E3]", "[1e-05,2500]"},
        {R"("a\qb")", R"("ab")"},
        {R"("open)", R"("open")"},
        {R"("\u00e9\n\/")", R"("\u00e9\n/")"},
        {R"("\ud83d\ude00")", R"("\ud83d\ude00")"},  // a pair of escapes is one character
        {"{} and more", "{}"},
        {"[1,}]", "[1,null]"},
    };
    for (const auto& [json, readAs] : cases) EXPECT_EQ(Reread(json), readAs) << json;
    // NaN does not equal itself, so it cannot be compared like the other values.
    EXPECT_TRUE(std::isnan(*BackendJson::Parser::Parse("NaN").As<double>()));
    // Looks at the decoded bytes, since writing the value back would only show the escape again.
    EXPECT_EQ(*BackendJson::Parser::Parse("\"\\u00e9\"").As<std::string>(), "\xc3\xa9");
}

TEST(BackendJson, FailsOnBadEscapesAndPastItsDepthInsteadOfOverflowing) {
    // One escape has a letter that is no hex digit, and the other ends before its four digits.
    EXPECT_THROW(BackendJson::Parser::Parse(R"("\u00g9")"), BackendJson::Error);
    EXPECT_THROW(BackendJson::Parser::Parse(R"("\u00)"), BackendJson::Error);

    // Builds balanced brackets, so a depth of 2 gives "[[]]" and the depth is the only possible
    // reason to fail.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The limit itself is still allowed, and one level more is refused.
    EXPECT_NO_THROW(BackendJson::Parser::Parse(nested(BackendJson::Parser::kDeepest)));
    EXPECT_THROW(BackendJson::Parser::Parse(nested(BackendJson::Parser::kDeepest + 1)), BackendJson::Error);
    // A million open brackets must end in an error rather than use up the stack.
    EXPECT_THROW(BackendJson::Parser::Parse(std::string(1'000'000, '[')), BackendJson::Error);
    EXPECT_THROW(BackendData(std::string(100, '[')), BackendJson::Error);
}

TEST(BackendJson, WritesEveryKindCompactly) {
    auto nested = std::make_shared<BackendRequestData>();
    nested->AddString("x", "\xc3\xa9\n").AddBoolean("on", true);
    BackendRequestData record;
    record.AddObject("inner", nested)
        .AddNumber("i", std::int32_t{-3})
        .AddNumber("f", 0.5f)
        .AddNumber("d", 1e-5)
        .AddNumber("nan", std::nan(""))
        .AddStringList("names", std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b\"c"}))
        .Add("when", BackendDate{1709647629})
        .AddDate("day", BackendDate{1709647629})
        .Add("nothing", BackendValue());
    // Fields keep the order in which they were added. NaN is written as a bare word, which
    // standard JSON does not have but this parser reads. Add writes a date to the second, AddDate
    // only to the minute.
    EXPECT_EQ(record.JSON(),
              R"({"inner":{"x":"\u00e9\n","on":true},"i":-3,"f":0.5,"d":1e-05,"nan":NaN,"names":["a","b\"c"],)"
              R"("when":"2024-03-05T14:07:09Z","day":"2024-03-05T14:07Z","nothing":null})");
    // What it wrote reads back.
    EXPECT_EQ(BackendData(record.JSON()).JSON(), R"({"inner":{"x":"\u00e9\n","on":true},"i":-3,"f":0.5,"d":1e-05,)"
                                                 R"("nan":NaN,"names":["a","b\"c"],"when":"2024-03-05T14:07:09Z",)"
                                                 R"("day":"2024-03-05T14:07Z","nothing":null})");
    // An added record stays shared.
    nested->AddNumber("later", std::int64_t{7});
    // The record holds a pointer to the nested one and builds its text anew on each call, so a
    // field added afterwards still appears.
    EXPECT_NE(record.JSON().find(R"("later":7)"), std::string::npos);
}

TEST(BackendData, GettersConvertOnlyWhereTheirRulesSay) {
    const BackendData read(std::string(R"({"k":1,"half":2.5,"big":1e12,"t":"12","w":"x","on":true,)"
                                       R"("list":[1.5,2.5,-0.5],"texts":["a"],"map":{"a":1}})"));
    EXPECT_EQ(read.GetInt("k"), 1);
    // Conversion goes one way: the text "12" and the value true can be read as integers, but a
    // number is given neither as text nor as a boolean.
    EXPECT_EQ(read.GetString("k"), std::nullopt);
    EXPECT_EQ(read.GetBoolean("k"), std::nullopt);
    // A missing number is 0 while a missing text is empty, so a zero does not prove that the field
    // was there.
    EXPECT_EQ(read.GetLong("missing"), 0);
    EXPECT_EQ(read.GetString("missing"), std::nullopt);
    EXPECT_EQ(read.GetInt("half"), 2);
    EXPECT_EQ(read.GetInt("big"), std::nullopt);  // beyond 32 bits
    EXPECT_EQ(read.GetLong("big"), 1'000'000'000'000);
    EXPECT_EQ(read.GetInt("t"), 12);
    EXPECT_EQ(read.GetInt("w"), std::nullopt);
    EXPECT_EQ(read.GetInt("on"), 1);
    EXPECT_EQ(read.GetInt("map"), std::nullopt);
    // Halves go to the even neighbour, so 1.5 and 2.5 both become 2, and -0.5 becomes 0.
    EXPECT_EQ(*read.GetIntList("list"), (std::vector<std::int32_t>{2, 2, 0}));
    EXPECT_EQ(*read.GetDoubleList("list"), (std::vector<double>{1.5, 2.5, -0.5}));
    // Text in a list of integers throws, although a single unreadable text such as "w" just gives
    // no value.
    EXPECT_THROW(read.GetIntList("texts"), std::invalid_argument);
    EXPECT_EQ(read.GetStringList("texts"), nullptr);  // what the reader makes is a list of values
    EXPECT_EQ(read.GetObject("map")->GetInt("a"), 1);
    EXPECT_EQ(read.GetObject("k"), nullptr);
}

TEST(BackendData, AddersWantNewNamesExceptTheOneThatReadsJson) {
    BackendRequestData record;
    record.AddString("a", "old").AddString("b", "kept");
    // A name in use is refused and its old value stays, so a field is not replaced by accident.
    EXPECT_THROW(record.AddString("a", "new"), std::invalid_argument);
    EXPECT_EQ(record.GetString("a"), "old");
    // This adder does replace an existing field, which keeps its position in front of "b".
    record.AddJSONStringAsObject("a", R"({"n":1})");
    EXPECT_EQ(record.JSON(), R"({"a":{"n":1},"b":"kept"})");  // in its place

    // FromJson wants an object at the top level, so a list and absent text are both refused.
    // BackendData instead takes absent text as an empty record, as the last line shows.
    EXPECT_THROW(BackendObject::FromJson("[1]"), std::invalid_argument);
    EXPECT_THROW(BackendObject::FromJson(std::nullopt), std::invalid_argument);
    EXPECT_THROW(BackendRequestData("nope"), std::invalid_argument);
    EXPECT_EQ(BackendObject("LogEventRequest").Type(), "LogEventRequest");
    EXPECT_EQ(BackendData(std::optional<std::string>()).JSON(), "{}");
}

}  // namespace
}  // namespace tarnwick
