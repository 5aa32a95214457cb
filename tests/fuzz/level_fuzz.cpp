// Reads whatever arrives as a level file uploaded to the content service. What the service accepts is what players
// download and open by its code, so each file it takes must also read in the game as a level with a scene; and the
// game then builds it. A file the service refuses is read by the game all the same, as one from an older service.
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_boot.h"
#include "fuzz/snapshot_build.h"
#include "game/core/game_state.h"
#include "game/core/game_xml.h"
#include "server/content_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnwick;
    fuzz::Boot(fuzz::Depth::Game);
    const bool accepted = IsLevelFile(ByteView(data, size));
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto document = GameXml::GetXmlDocFromString(text);
    const std::string scene = document ? GameXml::ParseAttrStr(document->document_element(), "levelSceneName") : "";
    if (accepted && scene.empty()) std::abort();
    if (!document) return 0;
    GameState::GetLevelFromSceneName(scene);
    fuzz::BuildAndClear(*document);
    return 0;
}

std::vector<tarnwick::Bytes> tarnwick::fuzz::Seeds() {
    using namespace tarnwick;
    const auto bytes = [](const std::string& text) { return Bytes(text.begin(), text.end()); };
    return {
        bytes(R"(<?xml version="1.0"?><scene levelSceneName="Farm"><block sceneID="1" blockID="4"/></scene>)"),
        bytes(R"(<scene levelSceneName="Empty" saveFormatVersion="1">)"
              R"(<block sceneID="3" blockID="2" pX="1.5" pY="2" rZ="180" sX="1" sY="-1" sZ="1"/>)"
              R"(<block sceneID="4" blockID="5" pX="4" pY="2" sX="1" sY="1" sZ="1" parentID="3"/>)"
              R"(<rules><rule name="Gravity" value="0.5"/></rules></scene>)"),
        bytes("\xEF\xBB\xBF<scene levelSceneName=\"Rooftops\"/>"),
    };
}
