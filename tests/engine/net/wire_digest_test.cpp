/*
 * Checks a version number drawn from the text of source files: it must change with whatever shapes
 * the traffic and stay the same otherwise. Two tests edit one sample header by replacing text and
 * compare the version before and after. The last one compares the extracted declarations, which
 * shows what the digest looks at.
 */
#include "engine/net/wire_digest.h"

#include <gtest/gtest.h>

namespace tarnwick::wire_digest {
namespace {

// A header as the game writes them: a message, and a networked class whose calls name a method and a member.
constexpr std::string_view kHeader = R"(#pragma once
#include "engine/net/net_component.h"

namespace tarnwick {

enum class Shade { Dim, Bright };

struct MsgLampLit {
    static constexpr MessageId kId = 60;
    int PlayerNumber = 0;
    Shade shade{};  // as the player chose it
    static auto Fields(auto& m) { return std::tie(m.PlayerNumber, m.shade); }
};

class Lamp : public NetComponent {
public:
    Synced<bool> lit{*this, false};
    SyncedList<int> visitors{*this, "visitors"};

    Lamp() : count{0}, hue{1} {}
    void Flicker(float seconds);
    int Visits() const { return count; }

    ClientCall<&Lamp::Flicker> RpcFlicker{*this, "RpcFlicker", Receivers::Others};
    Command<&Lamp::RpcFlicker> CmdFlicker{*this, "CmdFlicker"};

private:
    int count;
    int hue;
};

}  // namespace tarnwick
)";

// Replaces the first match only, so renaming "class Lamp" leaves `&Lamp::Flicker` as it was; the
// result is read as text and need not compile. A pattern that is not in the header fails the
// check, and replace then throws, so no test goes on with an unedited header.
std::string Replaced(std::string_view from, std::string_view to) {
    std::string text(kHeader);
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// The second file is the same for every header, so two versions can differ only through the
// header.
std::uint32_t VersionOf(const std::string& header) {
    return WireVersion({{"game/lamp.h", header}, {"game/lamp.cpp", "void Lamp::Flicker(float seconds) {}"}});
}

TEST(WireDigest, EveryChangeOfWhatTravelsChangesTheVersion) {
    const std::pair<const char*, const char*> changes[] = {
        {"int PlayerNumber = 0;", "int PlayerNumber = 0; int Score = 0;"},  // a field more
        {"m.PlayerNumber, m.shade", "m.shade, m.PlayerNumber"},             // the order on the wire
        {"int PlayerNumber = 0;", "std::uint8_t PlayerNumber = 0;"},        // a field's type
        {"PlayerNumber = 0;", "Player = 0;"},                               // a field's name
        {"kId = 60", "kId = 61"},                                           // a message's id
        {"Dim, Bright", "Bright, Dim"},                                     // the numbers of an enum
        {"Synced<bool> lit", "Synced<int> lit"},                            // a synchronised value's type
        {"SyncedList<int> visitors{*this, \"visitors\"};", ""},             // a list fewer
        {"\"RpcFlicker\", Receivers", "\"RpcBlink\", Receivers"},           // a call's name, hashed into its id
        {"void Flicker(float seconds);", "void Flicker(double seconds);"},  // a call's arguments
        {"class Lamp", "class Lantern"},                                    // the class, hashed into the ids
    };
    const std::uint32_t original = VersionOf(std::string(kHeader));
    for (const auto& [from, to] : changes) {
        EXPECT_NE(VersionOf(Replaced(from, to)), original) << from << " -> " << to;
    }
}

TEST(WireDigest, WhatDoesNotTravelLeavesTheVersionAlone) {
    // Visits is named by no call, and count and hue are plain members, so neither their code nor
    // their number matters. In the last case the raw string holds a lone closing brace, and the
    // quote in 100'000 separates digits; taken for the start of a literal, it would hide the class
    // that follows.
    const std::pair<const char*, const char*> changes[] = {
        {"// as the player chose it", "/* a comment { of its own } */"},
        {"int Visits() const { return count; }", "int Visits() const {\n        return count + hue;\n    }"},
        {"int hue;", "int hue;\n    float glow = 0.5f;"},
        {"Lamp() : count{0}, hue{1} {}", "Lamp() : count{0}, hue{2} { visits = {1, 2}; }"},
        {"Synced<bool> lit{*this, false};", "Synced<bool>   lit { *this , false } ;"},
        {"#pragma once", "#pragma once\n#include <string>\n#include <vector>"},
        // Braces and quotes inside literals open nothing.
        {"class Lamp",
         "constexpr const char* kHelp = R\"({ \"}\" )\"; constexpr char kOpen = '{';\n"
         "constexpr int kMany = 100'000;\nclass Lamp"},
    };
    const std::uint32_t original = VersionOf(std::string(kHeader));
    for (const auto& [from, to] : changes) {
        EXPECT_EQ(VersionOf(Replaced(from, to)), original) << from << " -> " << to;
    }
}

TEST(WireDigest, TheDeclarationsReadAsTheyAreWritten) {
    const std::string declarations = WireDeclarations({{"game/lamp.h", std::string(kHeader)}});
    // Records come first, then the members that travel, and the enums last, although Shade is
    // declared at the top. A method follows the call that names it as a "target" line; CmdFlicker
    // names RpcFlicker, which is a member already listed, and so adds none. Spaces remain only
    // where two words would run together. The first "enum" labels the line, the second is source
    // text.
    EXPECT_EQ(declarations,
              "record MsgLampLit{static constexpr MessageId kId=60;int PlayerNumber=0;Shade shade{};"
              "static auto Fields(auto&m){return std::tie(m.PlayerNumber,m.shade);};}\n"
              "member Lamp Synced<bool>lit{*this,false}\n"
              "member Lamp SyncedList<int>visitors{*this,\"visitors\"}\n"
              "member Lamp ClientCall<&Lamp::Flicker>RpcFlicker{*this,\"RpcFlicker\",Receivers::Others}\n"
              "target Lamp void Flicker(float seconds)\n"
              "member Lamp Command<&Lamp::RpcFlicker>CmdFlicker{*this,\"CmdFlicker\"}\n"
              "enum enum class Shade{Dim,Bright}\n");
}

}  // namespace
}  // namespace tarnwick::wire_digest
