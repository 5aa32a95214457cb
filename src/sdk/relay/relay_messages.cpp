/*
 * Turns relay messages into wire bytes or JSON and back with one set of routines for every message
 * type. A message type supplies a table from Fields(), whose entries point at its own members, and
 * the conversions in Message walk that table to read or write them. Both parsers call Clear first,
 * so a parse replaces what the message held, and a failed one may leave it partly filled. The
 * helpers hold the rules of the formats: varints, UTF-8 and the integer forms accepted from JSON.
 * Fields that the table lacks pass through `unknown` in the wire form alone.
 */
#include "sdk/relay/relay_messages.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace tarnwick::Relay {
namespace {

// Wire types of the encoding.
constexpr int kVarint = 0, kFixed64 = 1, kLengthDelimited = 2, kFixed32 = 5;

// Writes seven bits at a time, lowest first, with the top bit set on every byte but the last. 300
// becomes 0xAC 0x02: its low seven bits 0x2C with 0x80 added, then 300 >> 7 = 2.
void PutVarint(std::string& out, std::uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<char>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

/// Reads a varint of at most ten bytes at `at`, moving past it.
std::optional<std::uint64_t> TakeVarint(std::string_view bytes, std::size_t& at) {
    std::uint64_t value = 0;
    // The tenth byte lands at shift 63, so just its lowest bit fits and the rest falls off. Input
    // that ends early, or a tenth byte still marked as continued, gives nullopt with `at` already
    // moved.
    for (int shift = 0; shift < 70 && at < bytes.size(); shift += 7) {
        const auto byte = static_cast<std::uint8_t>(bytes[at++]);
        value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if (!(byte & 0x80)) return value;
    }
    return std::nullopt;
}

/// The service refuses a string field that is not UTF-8, and so does the reader of its answers.
bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[at]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xe  ? 3
                           : (lead >> 3) == 0x1e ? 4
                                                 : 0;
        // Length 0 means a byte that cannot begin a character, such as a stray 0x80. The size test
        // must come before the loop, or a character cut off at the end would be read past it.
        if (length == 0 || at + length > text.size()) return false;
        // The mask strips the length marker from the lead byte. For 0xC3 0xA9 it is 0x7f >> 2 =
        // 0x1f, which leaves 3, and 3 << 6 | 0x29 = 0xE9.
        std::uint32_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<std::uint8_t>(text[at + i]);
            if ((next & 0xc0) != 0x80) return false;
            point = point << 6 | (next & 0x3f);
        }
        // Overlong forms, surrogates and points past the last one.
        constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        // 0xC0 0x80 decodes to 0, below the 0x80 that a two-byte form must reach, and is refused.
        if (point < kLeast[length] || (point >= 0xd800 && point <= 0xdfff) || point > 0x10ffff) return false;
        at += length;
    }
    return true;
}

/// An int32 of the JSON mapping: a whole number in range, written as a number or as a string of one.
std::optional<std::int32_t> JsonInt32(const nlohmann::json& value) {
    constexpr auto kLow = std::numeric_limits<std::int32_t>::min(), kHigh = std::numeric_limits<std::int32_t>::max();
    if (value.is_number_integer()) {
        // The JSON parser stores a whole number without a minus sign as unsigned. Read as int64,
        // 18446744073709551615 would turn into -1 and pass the range test.
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            return number <= static_cast<std::uint64_t>(kHigh) ? std::optional(static_cast<std::int32_t>(number))
                                                               : std::nullopt;
        }
        const auto number = value.get<std::int64_t>();
        return number >= kLow && number <= kHigh ? std::optional(static_cast<std::int32_t>(number)) : std::nullopt;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // 1e3 gives 1000, 1.5 gives nothing. The range is tested before the cast because
        // converting a double that does not fit an int32 is undefined.
        if (std::trunc(number) != number || number < kLow || number > kHigh) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        std::int32_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars stops at the first character it cannot use, so the end test refuses "12a". It
        // takes a minus sign but no plus sign or leading space, and reports 2147483648 as out of
        // range.
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
        return number;
    }
    return std::nullopt;
}

}  // namespace

// Resets the members through the table's pointers. An encoding leaves out fields at their default,
// so without this a value from an earlier parse would pass for one just received.
void Message::Clear() {
    for (const Field& field : Fields()) {
        if (field.text) field.text->clear();
        if (field.integer) *field.integer = 0;
    }
    unknown.clear();
}

std::string Message::SerializeAsString() const {
    std::string out;
    for (const Field& field : Fields()) {
        if (field.text && !field.text->empty()) {
            // The tag packs number and wire type: field 1 as text is 1 << 3 | 2 = 0x0A, field 2 as
            // an integer is 2 << 3 | 0 = 0x10.
            PutVarint(out, static_cast<std::uint64_t>(field.number) << 3 | kLengthDelimited);
            PutVarint(out, field.text->size());
            out += *field.text;
        } else if (field.integer && *field.integer != 0) {
            PutVarint(out, static_cast<std::uint64_t>(field.number) << 3 | kVarint);
            // A negative number goes sign-extended to 64 bits: ten bytes.
            PutVarint(out, static_cast<std::uint64_t>(static_cast<std::int64_t>(*field.integer)));
        }
    }
    return out + unknown;
}

bool Message::ParseFromString(std::string_view bytes) {
    Clear();
    const std::vector<Field> fields = Fields();
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t start = at;
        const auto tag = TakeVarint(bytes, at);
        // Field numbers run from 1 to 2^29 - 1; the upper bound also keeps the cast to int from
        // losing bits.
        if (!tag || *tag >> 3 == 0 || *tag >> 3 > 0x1fffffff) return false;
        const int number = static_cast<int>(*tag >> 3), wireType = static_cast<int>(*tag & 7);
        std::string_view payload;
        std::optional<std::uint64_t> varint;
        switch (wireType) {
            case kVarint:
                if (!(varint = TakeVarint(bytes, at))) return false;
                break;
            case kFixed64:
            case kFixed32: {
                const std::size_t size = wireType == kFixed64 ? 8 : 4;
                // `at` never passes the end, so the subtraction cannot wrap. No field matches a
                // fixed-size type, so the value is stepped over here and kept in `unknown`.
                if (bytes.size() - at < size) return false;
                at += size;
                break;
            }
            case kLengthDelimited: {
                const auto size = TakeVarint(bytes, at);
                // Compared with the bytes left rather than as at + *size, which a huge size could
                // wrap around.
                if (!size || *size > bytes.size() - at) return false;
                payload = bytes.substr(at, *size);
                at += *size;
                break;
            }
            default:  // groups, which these messages never had, and wire types that do not exist
                return false;
        }
        // Number and wire type must both match. An integer field then keeps the low 32 bits of its
        // varint, which brings a ten-byte -1 back as -1.
        const Field* known = nullptr;
        for (const Field& field : fields) {
            const bool fits = field.text ? wireType == kLengthDelimited : wireType == kVarint;
            if (field.number == number && fits) known = &field;
        }
        if (!known) {
            // Copied from the first byte of the tag to the end of the value, so SerializeAsString
            // can append the bytes as complete fields.
            unknown.append(bytes.substr(start, at - start));
        } else if (known->text) {
            if (!IsUtf8(payload)) return false;
            known->text->assign(payload);  // the last of a repeated field wins
        } else {
            *known->integer = static_cast<std::int32_t>(static_cast<std::uint32_t>(*varint));
        }
    }
    return true;
}

std::string Message::ToJson() const {
    // The ordered type keeps the table's order; the plain one would sort the names.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const Field& field : Fields()) {
        if (field.text && !field.text->empty()) json[field.name] = *field.text;
        if (field.integer && *field.integer != 0) json[field.name] = *field.integer;
    }
    // The setters do not check for UTF-8, and dump would throw on bad bytes by default; here they
    // become the replacement character.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Message::ParseFromJson(std::string_view text) {
    Clear();
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so fails the next test.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return false;
    const std::vector<Field> fields = Fields();
    for (const auto& entry : json.items()) {
        const std::string& name = entry.key();
        const nlohmann::json& value = entry.value();
        // Names match exactly, case included: "gameId" is found, "gameid" is refused.
        const auto field = std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return name == f.name; });
        if (field == fields.end()) return false;
        if (value.is_null()) continue;
        if (field->text) {
            if (!value.is_string()) return false;
            *field->text = value.get<std::string>();
        } else {
            const auto number = JsonInt32(value);
            if (!number) return false;
            *field->integer = *number;
        }
    }
    return true;
}

// With an empty table a message accepts no JSON but an empty object, and any wire field goes to
// `unknown`.
std::vector<Message::Field> PingRequest::Fields() { return {}; }
std::vector<Message::Field> PingResponse::Fields() { return {}; }
std::vector<Message::Field> GetIpRequest::Fields() { return {}; }
std::vector<Message::Field> GetIpResponse::Fields() { return {{1, "ip", &ip_}}; }
std::vector<Message::Field> GetGameServerRequest::Fields() { return {{1, "gameId", &gameId}}; }
// The nullptr skips the text slot so that the address lands in `integer`. Exactly one of the two
// must be set: the parsers take a null `text` to mean an integer field and write through the other
// pointer. The addresses belong to this object, so a table must not outlive it.
std::vector<Message::Field> GetGameServerResponse::Fields() {
    return {{1, "serverIp", &serverIp}, {2, "serverPort", nullptr, &serverPort}};
}
std::vector<Message::Field> GetNextAvailableServerRequest::Fields() { return {}; }
std::vector<Message::Field> GetNextAvailableServerResponse::Fields() {
    return {{1, "serverIp", &serverIp}, {2, "serverPort", nullptr, &serverPort}};
}
std::vector<Message::Field> RemoveGameFromServerRequest::Fields() {
    return {{1, "gameId", &gameId}, {2, "serverId", &serverId}};
}
std::vector<Message::Field> RemoveGameFromServerResponse::Fields() { return {}; }
std::vector<Message::Field> RegisterGameRequest::Fields() {
    return {{1, "gameId", &gameId}, {2, "serverId", &serverId}};
}
std::vector<Message::Field> RegisterGameResponse::Fields() { return {}; }
std::vector<Message::Field> ServiceError::Fields() {
    return {{1, "errorCode", nullptr, &errorCode}, {2, "path", &path_}};
}

}  // namespace tarnwick::Relay
