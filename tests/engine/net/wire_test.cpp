/*
 * Pins the byte form of values and frames, so that a change to the encoding shows up as a changed
 * hex dump. Most checks go through ExpectWireForm, which encodes, decodes and then cuts the bytes
 * short; the rest cover odd input, length limits and the splitting of packets.
 */
#include "engine/net/wire.h"

#include "support/engine_scripted_peer.h"

namespace tarnwick {
namespace {

enum class Fruit { Apple, Pear = 300 };

struct Basket {
    Fruit fruit{};
    std::vector<int> counts;
    static auto Fields(auto& m) { return std::tie(m.fruit, m.counts); }
    bool operator==(const Basket&) const = default;
};

// Every shorter prefix must throw, the empty one included, so this suits only types whose form is
// never complete early.
template <class T>
void ExpectWireForm(const T& value, std::string_view hex) {
    SCOPED_TRACE(hex);
    const Bytes bytes = ParseHexDump(hex);
    EXPECT_EQ(HexDump(Encode(value)), hex);
    EXPECT_TRUE(NetReader(bytes).ReadLast<T>() == value);
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(NetReader(ByteView(bytes).first(size)).Read<T>(), MalformedData) << "cut to " << size;
    }
}

TEST(Wire, IntegersArePackedIntoTheirShortestForm) {
    // Up to 240 a value is its own byte. From 241 on, two bytes hold the value less 240: 2287 -
    // 240 is 7 FF, written F8 FF. From 2288 on, F9 leads two bytes, high byte first, of the value
    // less 2288. Larger values follow their prefix low byte first, and -1 goes as an unsigned
    // 32-bit number.
    const std::pair<int, const char*> ints[] = {{0, "00"},
                                                {240, "F0"},
                                                {241, "F1 01"},
                                                {2287, "F8 FF"},
                                                {2288, "F9 00 00"},
                                                {2289, "F9 00 01"},
                                                {67823, "F9 FF FF"},
                                                {67824, "FA F0 08 01"},
                                                {16777215, "FA FF FF FF"},
                                                {16777216, "FB 00 00 00 01"},
                                                {-1, "FB FF FF FF FF"}};
    for (const auto& [value, hex] : ints) ExpectWireForm(value, hex);
    ExpectWireForm(std::uint16_t{65535}, "F9 F7 0F");
    ExpectWireForm(std::uint64_t{1} << 32, "FC 00 00 00 00 01");
    ExpectWireForm(std::uint64_t{1} << 55, "FE 00 00 00 00 00 00 80");
    ExpectWireForm(UINT64_MAX, "FF FF FF FF FF FF FF FF FF");
    EXPECT_EQ(NetReader(ParseHexDump("FF 01 00 00 00")).ReadLast<int>(), 1)
        << "a 32-bit value never has more than 4 bytes";
}

TEST(Wire, EveryOtherTypeHasItsFixedForm) {
    ExpectWireForm(true, "01");
    ExpectWireForm(1.5f, "00 00 C0 3F");
    ExpectWireForm(25.0, "00 00 00 00 00 00 39 40");
    // The length counts bytes, not characters: the accented letter takes two.
    ExpectWireForm(std::string("a\xC3\xA9"), "03 00 61 C3 A9");
    ExpectWireForm(Vec2(1, 2), "00 00 80 3F 00 00 00 40");
    ExpectWireForm(Vec3(1, 2, -2), "00 00 80 3F 00 00 00 40 00 00 00 C0");
    ExpectWireForm(Quat{2, 0, 0, 1}, "00 00 00 40 00 00 00 00 00 00 00 00 00 00 80 3F");
    ExpectWireForm(Color{2, 0, 0, 1}, "00 00 00 40 00 00 00 00 00 00 00 00 00 00 80 3F");
    ExpectWireForm(Bytes{255, 7}, "02 00 FF 07");
    ExpectWireForm(std::vector<bool>{true, false}, "02 00 01 00");
    ExpectWireForm(std::vector<std::string>{"", "b"}, "02 00 00 00 01 00 62");
    // The enum takes four fixed bytes, 2C 01 00 00 for 300, while the same number in the list is
    // packed as F1 3C.
    ExpectWireForm(Basket{Fruit::Pear, {5, 300}}, "2C 01 00 00 02 00 05 F1 3C");
    EXPECT_FALSE(NetReader(ParseHexDump("02")).Read<bool>());
    // The stray byte FF turns into "?", while the valid three-byte character behind it stays.
    EXPECT_EQ(NetReader(ParseHexDump("05 00 61 FF EF BF BD")).Read<std::string>(), "a?\xEF\xBF\xBD");
}

TEST(Wire, WhatIsTooLongIsRefusedOnBothSides) {
    EXPECT_EQ(Encode(std::string(32767, 'x')).size(), 32769u);
    EXPECT_THROW(Encode(std::string(32768, 'x')), std::length_error);
    EXPECT_THROW(Encode(std::vector<int>(65536)), std::length_error);
    EXPECT_THROW(Frame::Encode(60, Bytes(65536)), std::length_error);
    // Bytes may be longer than a string but start with the same two-byte length, so they can stand
    // in for a string one byte over the limit.
    EXPECT_THROW(NetReader(Encode(Bytes(32768))).Read<std::string>(), MalformedData);
}

TEST(Wire, APacketIsWholeFrames) {
    EXPECT_EQ(HexDump(Frame::Encode(60, Encode(2))), "01 00 3C 00 02");
    // A frame is a two-byte size, a two-byte id and the payload. The second one here has size 0
    // and id 55, which is 85.
    const auto frames = Frame::Split(ParseHexDump("01 00 3C 00 02 00 00 55 00"));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].payload, Bytes{2});
    EXPECT_EQ(frames[1].id, 85);
    EXPECT_THROW(Frame::Split(ParseHexDump("02 00 3C 00 02")), MalformedData);
}

}  // namespace
}  // namespace tarnwick
