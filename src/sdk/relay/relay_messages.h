#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::Relay {

/// A message of the relay service, in the service's two forms: the binary wire encoding ("application/x-protobuf")
/// and the JSON mapping. Every field is a string or a 32-bit integer, and a field at its default (empty, 0) is left
/// out of both. Fields that a message does not know are kept as they came and written back after its own, so that a
/// newer service's extras survive a round trip.
///
/// The field numbers and names below are what the service reads: never renumber or rename one.
class Message {
public:
    virtual ~Message() = default;

    /// "Relay." and the message's name, for errors.
    virtual std::string GetTypeName() const = 0;

    std::string SerializeAsString() const;
    /// False, with the message in some state, for bytes that are not a well-formed encoding of it.
    bool ParseFromString(std::string_view bytes);

    /// The JSON mapping: the fields that are set, by number, in one line.
    std::string ToJson() const;
    /// False for text that is not one JSON object of this message's fields (unknown names are refused; null leaves
    /// a field at its default; an integer may also come as a string of digits).
    bool ParseFromJson(std::string_view json);

protected:
    struct Field {
        int number;
        const char* name;
        std::string* text = nullptr;      // a string field, or
        std::int32_t* integer = nullptr;  // an int32 field
    };
    virtual std::vector<Field> Fields() = 0;
    std::vector<Field> Fields() const { return const_cast<Message*>(this)->Fields(); }

private:
    void Clear();

    std::string unknown;  // fields of other numbers (or of another wire type), as they came
};

/// Each field of a message as a member, read by its lower-case name and written by set_ and that name.
#define TARNWICK_RELAY_TEXT(member, accessor)                             \
public:                                                                   \
    const std::string& accessor() const { return member; }                \
    void set_##accessor(std::string value) { member = std::move(value); } \
                                                                          \
private:                                                                  \
    std::string member;

#define TARNWICK_RELAY_INT(member, accessor)                    \
public:                                                         \
    std::int32_t accessor() const { return member; }            \
    void set_##accessor(std::int32_t value) { member = value; } \
                                                                \
private:                                                        \
    std::int32_t member = 0;

#define TARNWICK_RELAY_MESSAGE(type)                                    \
public:                                                                 \
    std::string GetTypeName() const override { return "Relay." #type; } \
                                                                        \
private:                                                                \
    std::vector<Field> Fields() override;

// The service's health checks.
class PingRequest final : public Message {
    TARNWICK_RELAY_MESSAGE(PingRequest)
};
class PingResponse final : public Message {
    TARNWICK_RELAY_MESSAGE(PingResponse)
};
class GetIpRequest final : public Message {
    TARNWICK_RELAY_MESSAGE(GetIpRequest)
};
class GetIpResponse final : public Message {
    TARNWICK_RELAY_MESSAGE(GetIpResponse)
    TARNWICK_RELAY_TEXT(ip_, ip)  // 1
};

// Where a room's relay server is.
class GetGameServerRequest final : public Message {
    TARNWICK_RELAY_MESSAGE(GetGameServerRequest)
    TARNWICK_RELAY_TEXT(gameId, gameid)  // 1
};
class GetGameServerResponse final : public Message {
    TARNWICK_RELAY_MESSAGE(GetGameServerResponse)
    TARNWICK_RELAY_TEXT(serverIp, serverip)     // 1
    TARNWICK_RELAY_INT(serverPort, serverport)  // 2
};
class GetNextAvailableServerRequest final : public Message {
    TARNWICK_RELAY_MESSAGE(GetNextAvailableServerRequest)
};
class GetNextAvailableServerResponse final : public Message {
    TARNWICK_RELAY_MESSAGE(GetNextAvailableServerResponse)
    TARNWICK_RELAY_TEXT(serverIp, serverip)     // 1
    TARNWICK_RELAY_INT(serverPort, serverport)  // 2
};

// The relay servers' own side: the game defines these and never sends them.
class RemoveGameFromServerRequest final : public Message {
    TARNWICK_RELAY_MESSAGE(RemoveGameFromServerRequest)
    TARNWICK_RELAY_TEXT(gameId, gameid)      // 1
    TARNWICK_RELAY_TEXT(serverId, serverid)  // 2
};
class RemoveGameFromServerResponse final : public Message {
    TARNWICK_RELAY_MESSAGE(RemoveGameFromServerResponse)
};
class RegisterGameRequest final : public Message {
    TARNWICK_RELAY_MESSAGE(RegisterGameRequest)
    TARNWICK_RELAY_TEXT(gameId, gameid)      // 1
    TARNWICK_RELAY_TEXT(serverId, serverid)  // 2
};
class RegisterGameResponse final : public Message {
    TARNWICK_RELAY_MESSAGE(RegisterGameResponse)
};

/// The body of an answer from 400 to 500. A code of 0 is an error that the client made itself.
class ServiceError final : public Message {
    TARNWICK_RELAY_MESSAGE(ServiceError)
    TARNWICK_RELAY_INT(errorCode, errorcode)  // 1
    TARNWICK_RELAY_TEXT(path_, path)          // 2
};

#undef TARNWICK_RELAY_TEXT
#undef TARNWICK_RELAY_INT
#undef TARNWICK_RELAY_MESSAGE

}  // namespace tarnwick::Relay
