#include "game/services/backend_json.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>

#include "engine/text/utf8.h"

namespace tarnwick {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r";
// A word runs up to one of these, so "12}" gives "12" and leaves the brace for the next token.
constexpr std::string_view kWordBreak = " \t\n\r{}[],:\"";

// Gives -1 for a character that is no hexadecimal digit, which ParseString turns into an Error.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// A word as a 64-bit float: a sign before or after the digits, a point, an exponent, NaN and the infinities.
/// Anything else reads as 0.
double ReadNumberWord(std::string word) {
    if (word == "NaN") return std::nan("");
    bool negative = false;
    // One sign is taken, and the end is looked at first: "5-" reads as -5, while "-5-" loses its
    // last sign, still starts with "-" and so reads as 0.
    if (!word.empty() && (word.back() == '-' || word.back() == '+')) {
        negative = word.back() == '-';
        word.pop_back();
    } else if (!word.empty() && (word.front() == '-' || word.front() == '+')) {
        negative = word.front() == '-';
        word.erase(0, 1);
    }
    if (word == "Infinity") return negative ? -INFINITY : INFINITY;
    // from_chars would also take "inf", "nan" and other spellings that are not ours.
    const bool plain = !word.empty() && word.find_first_not_of("0123456789.eE+-") == std::string::npos &&
                       (std::isdigit(static_cast<unsigned char>(word.front())) || word.front() == '.');
    double value = 0;
    if (!plain) return 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up and fit a double: "1.2.3" stops at the second point and
    // "1e999" is out of range, so both give 0.
    if (error != std::errc() || end != word.data() + word.size()) return 0;
    return negative ? -value : value;
}

std::string NumberText(double value) {
    // These bare words are not standard JSON, but ReadNumberWord takes them back.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// Kept apart from the double version because to_chars writes the shortest digits that read back as
// the same type: 0.1f gives "0.1" here, but would give "0.10000000149011612" once widened.
std::string NumberText(float value) {
    if (std::isnan(value) || std::isinf(value)) return NumberText(static_cast<double>(value));
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

}  // namespace

BackendValue BackendJson::From(const std::optional<std::string>& json) {
    if (!json) return {};
    return Parser::Parse(*json);
}

BackendValue BackendJson::Parser::Parse(std::string_view json) {
    Parser parser(json);
    // Empty or blank input gives the token NONE, and with it the value none.
    return parser.ParseByToken(parser.NextToken());
}

void BackendJson::Parser::SkipWhiteSpace() {
    while (!AtEnd() && kWhiteSpace.find(Peek()) != std::string_view::npos) ++position;
}

std::string BackendJson::Parser::NextWord() {
    const std::size_t start = position;
    while (!AtEnd() && kWordBreak.find(Peek()) == std::string_view::npos) ++position;
    return std::string(json.substr(start, position - start));
}

// Consumes closers, commas and whole words such as true, but leaves "{", "[", ":", a quote and the
// start of a number in place, because the callers step over or read those themselves. A change to
// this for one token needs the same change in its reader.
BackendJson::Parser::TOKEN BackendJson::Parser::NextToken() {
    SkipWhiteSpace();
    if (AtEnd()) return TOKEN::NONE;
    switch (Peek()) {
        case '{': return TOKEN::CurlyOpen;
        case '[': return TOKEN::SquaredOpen;
        case ':': return TOKEN::COLON;
        case '"': return TOKEN::STRING;
        case '}': ++position; return TOKEN::CurlyClose;
        case ']': ++position; return TOKEN::SquaredClose;
        case ',': ++position; return TOKEN::COMMA;
        case '-':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
        case 'I':
        case 'N': return TOKEN::NUMBER;
        default: break;
    }
    // The break characters all have a case above or were skipped as white space, so the word holds
    // at least one character and the position moves on. An unknown word counts as NONE, just like
    // the end of the text.
    const std::string word = NextWord();
    return word == "true" ? TOKEN::TRUE : word == "false" ? TOKEN::FALSE : word == "null" ? TOKEN::Null : TOKEN::NONE;
}

BackendValue BackendJson::Parser::ParseByToken(TOKEN token) {
    switch (token) {
        case TOKEN::CurlyOpen: return ParseObject();
        case TOKEN::SquaredOpen: return ParseArray();
        case TOKEN::STRING: return ParseString();
        case TOKEN::NUMBER: return ParseNumber();
        case TOKEN::TRUE: return true;
        case TOKEN::FALSE: return false;
        default: return {};
    }
}

BackendValue BackendJson::Parser::ParseObject() {
    // 64 levels pass and the 65th throws. Each return below takes its level off again, so that
    // neighbours do not add up; after a throw the parser is gone, and its count with it.
    if (++depth > kDeepest) throw Error(fmt::format("JSON nested deeper than {}", kDeepest));
    ++position;
    auto map = std::make_shared<BackendMap>();
    while (true) {
        const TOKEN token = NextToken();
        // Commas are skipped wherever a key may start, so doubled, leading or trailing ones make
        // no difference.
        if (token == TOKEN::COMMA) continue;
        // Text that ends before the closing brace drops the entries read so far: {"a":1 gives
        // none, not a map with one entry.
        if (token == TOKEN::NONE) {
            --depth;
            return {};
        }
        if (token == TOKEN::CurlyClose) {
            --depth;
            return map;
        }
        // Whatever stands here opens the key, as a quote would.
        std::string key = ParseString();
        if (NextToken() != TOKEN::COLON) {
            --depth;
            return {};
        }
        // NextToken left the colon in place; without this step the value would be read from the
        // colon and come out as none.
        ++position;
        (*map)[key] = ParseByToken(NextToken());
    }
}

BackendValue BackendJson::Parser::ParseArray() {
    if (++depth > kDeepest) throw Error(fmt::format("JSON nested deeper than {}", kDeepest));
    ++position;
    auto list = std::make_shared<BackendList>();
    while (true) {
        const TOKEN token = NextToken();
        if (token == TOKEN::COMMA) continue;
        if (token == TOKEN::SquaredClose) {
            --depth;
            return list;
        }
        // A colon has to end the list, because NextToken does not consume it: pushing it as none
        // would loop on the same character for ever. An unknown word ends the list too, so [1,x]
        // gives none.
        if (token == TOKEN::NONE || token == TOKEN::COLON) {
            --depth;
            return {};
        }
        list->push_back(ParseByToken(token));
    }
}

// Reads up to the closing quote, or to the end of the text when there is none, and returns what it
// has. Bytes outside escapes are copied unchanged.
std::string BackendJson::Parser::ParseString() {
    ++position;
    std::string text;
    // Holds the first half of a surrogate pair until what follows shows whether the second half is
    // there.
    char16_t highSurrogate = 0;
    const auto appendUnit = [&](char16_t unit) {
        if (unit >= 0xD800 && unit < 0xDC00) {
            if (highSurrogate) Utf8::Append(text, Utf8::kReplacement);
            highSurrogate = unit;
            return;
        }
        if (unit >= 0xDC00 && unit < 0xE000 && highSurrogate) {
            Utf8::Append(text, 0x10000 + ((char32_t{highSurrogate} - 0xD800) << 10) + (unit - 0xDC00));
        } else {
            if (highSurrogate) Utf8::Append(text, Utf8::kReplacement);
            // A second half without a first becomes the replacement character, as surrogates have
            // no valid UTF-8 form.
            Utf8::Append(text, unit >= 0xD800 && unit < 0xE000 ? Utf8::kReplacement : char32_t{unit});
        }
        highSurrogate = 0;
    };
    const auto flushSurrogate = [&] {
        if (highSurrogate) Utf8::Append(text, Utf8::kReplacement);
        highSurrogate = 0;
    };
    while (!AtEnd()) {
        const char c = json[position++];
        if (c == '"') break;
        if (c != '\\') {
            flushSurrogate();
            text += c;
            continue;
        }
        if (AtEnd()) break;
        const char escaped = json[position++];
        if (escaped == 'u') {
            // Tested ahead of the loop, which reads four characters without looking for the end.
            if (position + 4 > json.size()) throw Error("a \\u escape ends early");
            int unit = 0;
            for (int i = 0; i < 4; ++i) {
                const int digit = HexDigit(json[position++]);
                if (digit < 0) throw Error("a \\u escape holds a character that is not a hexadecimal digit");
                unit = unit * 16 + digit;
            }
            appendUnit(static_cast<char16_t>(unit));
            continue;
        }
        flushSurrogate();
        switch (escaped) {
            case '"':
            case '\\':
            case '/': text += escaped; break;
            case 'b': text += '\b'; break;
            case 'f': text += '\f'; break;
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            case 't': text += '\t'; break;
            default: break;  // an unknown escape is dropped with its backslash
        }
    }
    flushSurrogate();
    return text;
}

double BackendJson::Parser::ParseNumber() { return ReadNumberWord(NextWord()); }

std::string BackendJson::Serializer::Serialize(const BackendValue& value) {
    Serializer serializer;
    serializer.Write(value);
    // The move is needed: a member of a local object is not moved from by itself on return, so the
    // text would be copied.
    return std::move(serializer.builder);
}

template <typename List>
void BackendJson::Serializer::WriteList(const List& list) {
    builder += '[';
    bool first = true;
    for (const auto& element : list) {
        if (!first) builder += ',';
        first = false;
        // Wrapping each element lets the one Write serve lists of any element type.
        Write(BackendValue(element));
    }
    builder += ']';
}

void BackendJson::Serializer::WriteMap(const BackendMap& map) {
    builder += '{';
    bool first = true;
    for (const auto& [key, value] : map) {
        if (!first) builder += ',';
        first = false;
        WriteString(key);
        builder += ':';
        Write(value);
    }
    builder += '}';
}

void BackendJson::Serializer::WriteString(std::string_view text) {
    builder += '"';
    const auto writeUnit = [this](char32_t unit) {
        switch (unit) {
            case '\b': builder += "\\b"; return;
            case '\t': builder += "\\t"; return;
            case '\n': builder += "\\n"; return;
            case '\f': builder += "\\f"; return;
            case '\r': builder += "\\r"; return;
            case '"': builder += "\\\""; return;
            case '\\': builder += "\\\\"; return;
            default: break;
        }
        if (unit >= 32 && unit <= 126) {
            builder += static_cast<char>(unit);
        } else {
            builder += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
        }
    };
    // Utf8::Next moves the position on, which is why the loop header does not.
    for (std::size_t position = 0; position < text.size();) {
        const char32_t character = Utf8::Next(text, position);
        if (character >= 0x10000) {
            // The reverse of appendUnit: 0x1F600 less 0x10000 is 0xF600, whose upper bits give
            // 0xD83D and whose lower ten give 0xDE00.
            writeUnit(0xD800 + ((character - 0x10000) >> 10));
            writeUnit(0xDC00 + ((character - 0x10000) & 0x3FF));
        } else {
            writeUnit(character);
        }
    }
    builder += '"';
}

void BackendJson::Serializer::Write(const BackendValue& value) {
    std::visit(
        [this](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            // A record is written as its map, so the reader gives it back as a plain map. Null
            // pointers need their own test here and below, since a variant can hold a pointer kind
            // that points to nothing.
            if constexpr (std::is_same_v<T, BackendDataPtr>) {
                if (held) {
                    WriteMap(held->BaseData());
                } else {
                    builder += "null";
                }
            } else if constexpr (std::is_same_v<T, std::monostate>) {
                builder += "null";
            } else if constexpr (std::is_same_v<T, std::string>) {
                WriteString(held);
            } else if constexpr (std::is_same_v<T, bool>) {
                builder += held ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::shared_ptr<BackendMap>>) {
                if (held) {
                    WriteMap(*held);
                } else {
                    builder += "null";
                }
            } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
                builder += std::to_string(held);
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                builder += NumberText(held);
            } else if constexpr (std::is_same_v<T, BackendDate>) {
                WriteString(held.Text());
            } else {
                // Every kind of list.
                if (held) {
                    WriteList(*held);
                } else {
                    builder += "null";
                }
            }
        },
        value.kind);
}

}  // namespace tarnwick
