#include "sdk/relay/relay_service.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace TWKServices;

std::string Wire(const Relay::Message& message) { return message.SerializeAsString(); }

Relay::ServiceError ServiceErrorOf(int code) {
    Relay::ServiceError error;
    error.set_errorcode(code);
    return error;
}

// The relay service reads these bytes and names, so the schema's numbers, types and names must hold.
TEST(RelayMessages, KeepTheNumbersAndNamesThatTheServiceReads) {
    Relay::GetNextAvailableServerResponse server;
    server.set_serverip("h");
    server.set_serverport(300);
    EXPECT_EQ(Wire(server), std::string("\x0a\x01h\x10\xac\x02", 6));
    EXPECT_EQ(Detail::ToJson(server), R"({"serverIp":"h","serverPort":300})");
    Relay::GetGameServerResponse same;
    ASSERT_TRUE(same.ParseFromString(Wire(server)));
    EXPECT_EQ(same.serverip(), "h");

    Relay::RegisterGameRequest game;
    game.set_gameid("g");
    game.set_serverid("s");
    EXPECT_EQ(Wire(game), std::string("\x0a\x01g\x12\x01s", 6));
    EXPECT_EQ(Detail::ToJson(ServiceErrorOf(7)), R"({"errorCode":7})");

    // Defaults go nowhere; a field that the schema does not name comes back as it came.
    EXPECT_EQ(Wire(ServiceErrorOf(0)), "");
    EXPECT_EQ(Detail::ToJson(ServiceErrorOf(0)), "{}");
    Relay::ServiceError withMore;
    const std::string bytes("\x08\x07\x18\x05", 4);
    ASSERT_TRUE(withMore.ParseFromString(bytes));
    EXPECT_EQ(withMore.errorcode(), 7);
    EXPECT_EQ(Wire(withMore), bytes);
}

// The edges of both forms, as the service writes and reads them.
TEST(RelayMessages, WriteAndReadTheServicesBytesAtTheEdges) {
    Relay::GetGameServerResponse server;
    server.set_serverport(-1);  // sign-extended: ten bytes
    EXPECT_EQ(Wire(server), std::string("\x10\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01", 11));
    EXPECT_EQ(Detail::ToJson(server), R"({"serverPort":-1})");
    server.set_serverip(std::string(200, 'a'));  // a length of two bytes
    const std::string wire = Wire(server);
    EXPECT_EQ(wire.substr(0, 3), "\x0a\xc8\x01");
    Relay::GetGameServerResponse back;
    ASSERT_TRUE(back.ParseFromString(wire));
    EXPECT_EQ(back.serverip(), server.serverip());
    EXPECT_EQ(back.serverport(), -1);

    const struct {
        std::string bytes;
        bool reads;
        int port;
    } wires[] = {
        {std::string("\x10\x05\x10\x07", 4), true, 7},  // the last of a repeated field wins
        {std::string("\x12\x01x", 3), true, 0},         // a port of another wire type is kept, not read
        {std::string("\x0a\x05h", 3), false, 0},        // cut short
        {std::string("\x0a\x01\xff", 3), false, 0},     // a name that is not UTF-8
        {std::string("\x00\x01", 2), false, 0},         // field number 0
        {std::string("\x13", 1), false, 0},             // a group
        {std::string("\x10\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01", 12), false, 0},  // a varint too long
    };
    for (const auto& [bytes, reads, port] : wires) {
        Relay::GetGameServerResponse read;
        EXPECT_EQ(read.ParseFromString(bytes), reads) << testing::PrintToString(bytes);
        if (reads) EXPECT_EQ(read.serverport(), port) << testing::PrintToString(bytes);
    }
    Relay::GetGameServerResponse kept;
    ASSERT_TRUE(kept.ParseFromString(std::string("\x12\x01x\x0a\x01h", 6)));
    EXPECT_EQ(Wire(kept), std::string("\x0a\x01h\x12\x01x", 6));

    const struct {
        const char* json;
        bool reads;
        int port;
    } texts[] = {
        {R"({"serverIp":"h","serverPort":300})", true, 300},
        {R"({"serverPort":"300"})", true, 300},
        {R"({"serverPort":3e2})", true, 300},
        {R"({"serverPort":null})", true, 0},
        {R"({"serverPort":3.5})", false, 0},
        {R"({"serverPort":2147483648})", false, 0},
        {R"({"serverPort":" 3"})", false, 0},
        {R"({"serverIp":7})", false, 0},
        {R"({"port":7})", false, 0},
        {R"([])", false, 0},
        {R"({"serverPort":)", false, 0},
    };
    for (const auto& [json, reads, port] : texts) {
        Relay::GetGameServerResponse read;
        EXPECT_EQ(read.ParseFromJson(json), reads) << json;
        if (reads) EXPECT_EQ(read.serverport(), port) << json;
    }
}

}  // namespace
}  // namespace tarnwick
