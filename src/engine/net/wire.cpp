/*
 * Turns values into bytes and back. NetWriter appends to a buffer, and NetReader takes the same
 * values off the front of a view, so both sides must name the same types in the same order;
 * nothing in the bytes tells the type. Reads end in ReadRaw, which checks the length, and integers
 * wider than a byte mostly go through a packed form that is short for small values. Frame puts a
 * length and an id before a payload, so that several messages can share a packet.
 */
#include "engine/net/wire.h"

#include <bit>

#include "engine/net/net_objects.h"
#include "engine/text/utf8.h"

namespace tarnwick {
namespace {

// A packed integer's first byte tells its form.
constexpr std::uint64_t kMaxOneByte = 240;
// Leads 241 to 248 give eight blocks of 256 values after 240: 240 + 8 * 256 = 2287. The three-byte
// form adds 65536 more, up to 67823.
constexpr std::uint64_t kMaxTwoBytes = 2287;
constexpr std::uint64_t kMaxThreeBytes = 67823;
constexpr int kTwoByteLead = 241;
constexpr int kThreeByteLead = 249;
constexpr int kLongLeadBase = 247;  // plus the number of bytes that follow, 3 to 8

// A replacement character that really stands in the text takes three bytes in UTF-8, so one that
// consumed a single byte marks a broken byte. Masking in place keeps the text's length.
void MaskBrokenCharacters(std::string& text) {
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        if (Utf8::Next(text, position) == Utf8::kReplacement && position == start + 1) text[start] = '?';
    }
}

}  // namespace

void NetWriter::Write(std::uint64_t value) {
    if (value <= kMaxOneByte) {
        WriteFixed(value, 1);
    } else if (value <= kMaxTwoBytes) {
        // 1000 is 760 past 240, or 2 * 256 + 248, and becomes the bytes 243, 248.
        WriteFixed(kTwoByteLead + ((value - kMaxOneByte) >> 8), 1);
        WriteFixed(value - kMaxOneByte, 1);
    } else if (value <= kMaxThreeBytes) {
        // 5000 is 2712 past 2288, or 10 * 256 + 152, and becomes 249, 10, 152. The high byte comes
        // first here, unlike in the longer form.
        const std::uint64_t offset = value - (kMaxTwoBytes + 1);
        WriteFixed(kThreeByteLead, 1);
        WriteFixed(offset >> 8, 1);
        WriteFixed(offset, 1);
    } else {
        // Whole bytes needed, at least 3 at this point: 100000 has 17 bits, so the lead is 250 and
        // the bytes 160, 134, 1 follow.
        const int size = (static_cast<int>(std::bit_width(value)) + 7) / 8;
        WriteFixed(kLongLeadBase + size, 1);
        WriteFixed(value, size);
    }
}

void NetWriter::Write(float value) { WriteFixed(std::bit_cast<std::uint32_t>(value), 4); }

void NetWriter::Write(double value) { WriteFixed(std::bit_cast<std::uint64_t>(value), 8); }

void NetWriter::Write(std::string_view text) {
    if (text.size() > kMaxStringBytes) throw std::length_error("a text is too long to be sent");
    WriteCount(text.size());
    WriteRaw(AsBytes(text));
}

void NetWriter::Write(const Vec2& vector) {
    for (const float part : {vector.x, vector.y}) Write(part);
}

void NetWriter::Write(const Vec3& vector) {
    for (const float part : {vector.x, vector.y, vector.z}) Write(part);
}

void NetWriter::Write(const Quat& rotation) {
    for (const float part : {rotation.x, rotation.y, rotation.z, rotation.w}) Write(part);
}

void NetWriter::Write(const Color& color) {
    for (const float part : {color.r, color.g, color.b, color.a}) Write(part);
}

void NetWriter::Write(const Bytes& block) {
    WriteCount(block.size());
    WriteRaw(block);
}

// Bits above the chosen size are dropped, which the packed forms rely on to cut out single bytes.
void NetWriter::WriteFixed(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) data.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The count has two bytes, so 65536 would go out as 0 if it were let through.
void NetWriter::WriteCount(std::size_t count) {
    if (count > UINT16_MAX) throw std::length_error("an array is too long to be sent");
    WriteFixed(count, 2);
}

void NetWriter::WriteRaw(ByteView raw) { data.insert(data.end(), raw.begin(), raw.end()); }

void NetWriter::WriteObject(Handle handle) { Write(NetObjects::IdOf(handle)); }

void NetReader::Read(bool& value) { value = ReadFixed(1) == 1; }

void NetReader::Read(std::uint8_t& value) { value = static_cast<std::uint8_t>(ReadFixed(1)); }

void NetReader::Read(std::uint16_t& value) { value = static_cast<std::uint16_t>(ReadPacked(4)); }

// Negative numbers travel as their unsigned pattern: -1 is sent as 4294967295, in five bytes, and
// the cast restores it.
void NetReader::Read(std::int32_t& value) { value = static_cast<std::int32_t>(ReadPacked(4)); }

void NetReader::Read(std::uint32_t& value) { value = static_cast<std::uint32_t>(ReadPacked(4)); }

void NetReader::Read(std::uint64_t& value) { value = ReadPacked(8); }

void NetReader::Read(float& value) { value = std::bit_cast<float>(static_cast<std::uint32_t>(ReadFixed(4))); }

void NetReader::Read(double& value) { value = std::bit_cast<double>(ReadFixed(8)); }

void NetReader::Read(std::string& text) {
    const std::size_t size = ReadFixed(2);
    if (size > NetWriter::kMaxStringBytes) throw MalformedData("a text is too long");
    text = AsText(ReadRaw(size));
    MaskBrokenCharacters(text);
}

// Braces evaluate their parts from left to right, which keeps the wire order; arguments in
// parentheses would have no such guarantee.
void NetReader::Read(Vec2& vector) { vector = Vec2{Read<float>(), Read<float>()}; }

void NetReader::Read(Vec3& vector) { vector = Vec3{Read<float>(), Read<float>(), Read<float>()}; }

void NetReader::Read(Quat& rotation) { rotation = {Read<float>(), Read<float>(), Read<float>(), Read<float>()}; }

void NetReader::Read(Color& color) { color = {Read<float>(), Read<float>(), Read<float>(), Read<float>()}; }

void NetReader::Read(Bytes& block) {
    const ByteView raw = ReadRaw(ReadFixed(2));
    block.assign(raw.begin(), raw.end());
}

void NetReader::Read(Ref<GameObject>& object) { object = NetObjects::Find(Read<NetId>()); }

std::uint64_t NetReader::ReadFixed(int size) {
    const ByteView raw = ReadRaw(size);
    std::uint64_t value = 0;
    // Widened before the shift, since the eighth byte moves by 56 bits.
    for (int i = 0; i < size; ++i) value |= std::uint64_t{raw[i]} << (8 * i);
    return value;
}

// The result points into the caller's packet and is not a copy. A failed check leaves the reader
// where it was.
ByteView NetReader::ReadRaw(std::size_t size) {
    if (size > rest.size()) throw MalformedData("the data ends too early");
    const ByteView raw = rest.first(size);
    rest = rest.subspan(size);
    return raw;
}

void NetReader::ExpectEnd() const {
    if (!AtEnd()) throw MalformedData("there is data after the last value");
}

// Undoes the packing in NetWriter: 243, 248 gives 240 + 256 * 2 + 248 = 1000.
std::uint64_t NetReader::ReadPacked(int maxTailBytes) {
    const int lead = static_cast<int>(ReadFixed(1));
    if (lead < kTwoByteLead) return lead;
    if (lead < kThreeByteLead) return kMaxOneByte + 256 * (lead - kTwoByteLead) + ReadFixed(1);
    if (lead == kThreeByteLead) {
        // Read in a statement of its own, because the operands of + may be evaluated in either
        // order.
        const std::uint64_t high = ReadFixed(1);
        return kMaxTwoBytes + 1 + 256 * high + ReadFixed(1);
    }
    return ReadFixed(std::min(lead - kLongLeadBase, maxTailBytes));
}

Bytes Frame::Encode(MessageId id, ByteView payload) {
    if (payload.size() > kMaxPayloadBytes) throw std::length_error("a message is too long to be sent");
    NetWriter writer;
    // The length counts the payload without these four bytes: three bytes under id 20 start with
    // 3, 0, 20, 0.
    writer.WriteFixed(payload.size(), 2);
    writer.WriteFixed(static_cast<std::uint16_t>(id), 2);
    writer.WriteRaw(payload);
    return writer.Data();
}

// An empty packet gives no frames. A frame without payload still uses up four bytes, so the loop
// advances. If a later frame is cut short, the exception discards the earlier ones too.
std::vector<Frame> Frame::Split(ByteView packet) {
    std::vector<Frame> frames;
    for (NetReader reader(packet); !reader.AtEnd();) {
        const std::size_t size = reader.ReadFixed(2);
        const auto id = static_cast<MessageId>(reader.ReadFixed(2));
        const ByteView payload = reader.ReadRaw(size);
        frames.push_back({id, Bytes(payload.begin(), payload.end())});
    }
    return frames;
}

}  // namespace tarnwick
