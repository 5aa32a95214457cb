// Reads a ".ruleset" file: LZMA around a document of rules, points, block frequencies and modifiers.
#include <pugixml.hpp>

#include "engine/storage/lzma.h"
#include "fuzz/fuzz_boot.h"
#include "game/core/game_xml.h"
#include "game/core/parsing.h"
#include "game/net/messages.h"
#include "game/net/rule_messages.h"
#include "game/rules/game_rule_preset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnwick;
    fuzz::Boot(fuzz::Depth::Game);
    try {
        const auto document = GameXml::GetXmlDocFromBytes(ByteView(data, size));
        if (const auto preset = document ? GameRulePreset::FromXml(*document) : nullptr) {
            // A preset that was read can be sent and written again.
            rule_messages::ApplyRulesetMessage(*preset, true, true, true, true);
            preset->GetRulesetXmlString();
        }
    } catch (const LzmaError&) {
    }
    return 0;
}

std::vector<tarnwick::Bytes> tarnwick::fuzz::Seeds() {
    using namespace tarnwick;
    Boot(Depth::Game);
    const std::string text = GameRulePreset::GetRulesetFromCurrentRules()->GetRulesetXmlString();
    return {GameXml::GetCompressedBytesFromXmlString(text), Bytes(text.begin(), text.end())};
}
