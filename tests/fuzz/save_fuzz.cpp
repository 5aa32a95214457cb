// Reads a player's save document. A document that cannot be read is refused with an exception, which the game logs
// before it falls back to the backup; nothing else may happen.
#include <exception>
#include <string_view>

#include "fuzz/fuzz_boot.h"
#include "game/save/save_file_data.h"
#include "game/save/xml_saver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnwick;
    fuzz::Boot(fuzz::Depth::Game);
    SaveFileData save;
    try {
        XMLSaver::Load(std::string_view(reinterpret_cast<const char*>(data), size), save);
        // What was read must be written again.
        save.GetSaveFileBytes();
    } catch (const std::exception&) {
    }
    return 0;
}

std::vector<tarnwick::Bytes> tarnwick::fuzz::Seeds() {
    using namespace tarnwick;
    Boot(Depth::Game);
    SaveFileData save;
    const std::string text = XMLSaver::GetSaveText(save);
    return {Bytes(text.begin(), text.end())};
}
