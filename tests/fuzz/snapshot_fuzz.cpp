// Reads a level snapshot as it comes from a file or a peer, plain or LZMA-packed, and builds it into a scene. A
// snapshot that makes no sense is refused or builds what it can; nothing it says may crash or hang the game.
#include <pugixml.hpp>

#include "content/items/item_table.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "fuzz/fuzz_boot.h"
#include "game/blocks/placeable.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick {
namespace {

QuickSaver& Store() {
    static Ref<QuickSaver> store;
    if (!store) {
        GameObject& holder = GameObject::Create("Store");
        holder.MakePersistent();
        store = holder.AddComponent<QuickSaver>();
    }
    return *store;
}

void ClearLevel() {
    std::vector<Ref<GameObject>> roots;
    for (const auto& piece : Placeable::AllPlaceables) {
        if (piece) roots.push_back(&piece->SceneObject().Root());
    }
    for (const auto& root : roots) {
        if (root) DestroyImmediate(root);
    }
}

}  // namespace
}  // namespace tarnwick

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnwick;
    fuzz::Boot(fuzz::Depth::Game);
    QuickSaver& store = Store();
    if (const auto document = QuickSaver::TryLoadSnapshotXMLFromBytes(ByteView(data, size))) {
        QuickSaver::CalculateLevelFullnessFromXML(*document);
        QuickSaver::CheckNonDefaultModsFromXML(*document);
        store.LoadSnapshotFromXmlDocument(*document);
        fuzz::RunFrame();
        // What was built can be saved again.
        store.GetCurrentXmlSnapshot(false);
    }
    ClearLevel();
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
    return {two, QuickSaver::GetCompressedBytesFromXmlString(std::string(two.begin(), two.end())),
            text(R"(<block sceneID="7" blockID="8" pX="2" pY="3" rZ="90" sX="-1" sY="1" sZ="1" />)")};
}
