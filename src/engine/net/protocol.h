#pragma once

#include <string>

#include "engine/net/wire.h"

/// The multiplayer layer's own messages. Every payload is a record or starts with one.
namespace tarnwick::protocol {

/// Peers of different builds are not admitted. The version is a digest of the wire's declarations, made as the program
/// is built (engine/net/wire_digest.h), so that it changes with every message, record and networked member.
std::uint32_t Version();
/// Makes this program claim another build's version, as a test of the refusal needs.
void ClaimVersion(std::uint32_t version);

// From a client to the host.
inline constexpr MessageId kCommand = 5;        // MemberAddress, arguments
inline constexpr MessageId kHello = 16;         // Hello; must come first. Builds of every version read its version.
inline constexpr MessageId kReady = 17;         // Ready
inline constexpr MessageId kAddPlayer = 18;     // controller id
inline constexpr MessageId kRemovePlayer = 19;  // controller id

// From the host to a client.
inline constexpr MessageId kRefused = 1;           // Refusal, before the host closes the link; read by every build
inline constexpr MessageId kClientCall = 2;        // MemberAddress, arguments
inline constexpr MessageId kWelcome = 20;          // connection id
inline constexpr MessageId kSpawn = 21;            // Spawn
inline constexpr MessageId kDespawn = 22;          // network id
inline constexpr MessageId kStateChange = 23;      // network id, component index, changes
inline constexpr MessageId kListChange = 24;       // MemberAddress, operation, index, item
inline constexpr MessageId kOwnership = 25;        // network id, whether the receiver owns it
inline constexpr MessageId kChangeScene = 26;      // ChangeScene
inline constexpr MessageId kAddPlayerFailed = 27;  // nothing

// From an owner through the host to everybody else, unreliably.
inline constexpr MessageId kMotion = 28;  // Motion

struct Hello {
    /// First, so that a host reads it whatever else another build's greeting holds.
    std::uint32_t version = Version();
    std::string ticket;
    static auto Fields(auto& m) { return std::tie(m.version, m.ticket); }
};

struct Ready {
    /// The ChangeScene that it answers; 0 for the scene in which the client joined.
    int sceneSerial = 0;
    std::string text;
    static auto Fields(auto& m) { return std::tie(m.sceneSerial, m.text); }
};

struct ChangeScene {
    int sceneSerial = 0;
    std::string sceneName;
    static auto Fields(auto& m) { return std::tie(m.sceneSerial, m.sceneName); }
};

struct MemberAddress {
    std::uint32_t memberId = 0;
    NetId netId = 0;
    static auto Fields(auto& m) { return std::tie(m.memberId, m.netId); }
};

/// For an object that the client has already, only the ownership and the state count.
struct Spawn {
    NetId netId = 0;
    /// Names an object that came with the scene; 0 for one that is made from the template.
    std::uint32_t sceneId = 0;
    std::string templateName;
    Vec3 position;
    bool ownedByReceiver = false;
    int playerControllerId = -1;
    /// The full state of each networked component.
    std::vector<Bytes> states;
    static auto Fields(auto& m) {
        return std::tie(m.netId, m.sceneId, m.templateName, m.position, m.ownedByReceiver, m.playerControllerId,
                        m.states);
    }
};

struct Motion {
    NetId netId = 0;
    /// Whose clock `time` is on. The host fills it in.
    ConnectionId source = kOwnConnection;
    /// Counts the owner's teleports, so that a lost packet cannot turn one into a slide.
    std::uint8_t teleports = 0;
    double time = 0;
    Vec3 position;
    Vec2 velocity;
    static auto Fields(auto& m) { return std::tie(m.netId, m.source, m.teleports, m.time, m.position, m.velocity); }
};

constexpr std::uint32_t Hash(std::string_view text) {
    std::uint32_t hash = 0;
    for (const char letter : text) hash = hash * 31 + static_cast<unsigned char>(letter);
    return hash;
}

}  // namespace tarnwick::protocol
