// Reads a level snapshot as it comes from a file or a peer, plain or LZMA-packed, and builds it into a scene. A
// snapshot that makes no sense is refused or builds what it can; nothing it says may crash or hang the game.
#include "content/items/item_table.h"
#include "fuzz/fuzz_boot.h"
#include "fuzz/snapshot_build.h"
#include "game/core/game_xml.h"
#include "game/snapshots/quick_saver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnwick;
    fuzz::Boot(fuzz::Depth::Game);
    if (const auto document = QuickSaver::TryLoadSnapshotXMLFromBytes(ByteView(data, size))) {
        fuzz::BuildAndClear(*document);
    }
    return 0;
}

std::vector<tarnwick::Bytes> tarnwick::fuzz::Seeds() {
    using namespace tarnwick;
    Boot(Depth::Game);
    const auto text = [](const std::string& blocks) {
        const std::string xml =
            fmt::format(R"(<scene levelSceneName="Empty" saveFormatVersion="1">{}</scene>)", blocks);
        return Bytes(xml.begin(), xml.end());
    };
    const Bytes two = text(R"(<block sceneID="1" blockID="0" pX="-3" sX="1" sY="1" sZ="1" />)"
                           R"(<block sceneID="2" blockID="1" pX="-3" pY="1" sX="1" sY="1" sZ="1" parentID="1" />)");
    return {two, GameXml::GetCompressedBytesFromXmlString(std::string(two.begin(), two.end())),
            text(R"(<block sceneID="7" blockID="8" pX="2" pY="3" rZ="90" sX="-1" sY="1" sZ="1" />)")};
}
