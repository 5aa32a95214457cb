// tarnwick-wire-digest OUTPUT.cpp SOURCE_ROOT FOLDER...: writes the source file that defines the network protocol's
// version, made from the wire's declarations in the folders' headers and sources. A file that would not change is
// left alone, so that nothing is rebuilt for an edit that leaves the wire as it was.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/net/wire_digest.h"

namespace {

namespace fs = std::filesystem;

// The encoder and the layer's own records: any change in them changes the wire.
constexpr std::string_view kWholeFiles[] = {"engine/net/protocol.h", "engine/net/wire.h", "engine/net/wire.cpp",
                                            "engine/net/synced.h", "engine/net/net_call.h"};

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteIfChanged(const fs::path& path, const std::string& text) {
    if (fs::exists(path) && Read(path) == text) return;
    fs::create_directories(path.parent_path());
    const fs::path temporary = path.string() + ".new";
    std::ofstream(temporary, std::ios::binary) << text;
    fs::rename(temporary, path);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tarnwick::wire_digest;
    if (argc < 4) {
        std::fputs("usage: tarnwick-wire-digest OUTPUT.cpp SOURCE_ROOT FOLDER...\n", stderr);
        return 2;
    }
    const fs::path output = argv[1];
    const fs::path root = argv[2];
    std::vector<SourceFile> files;
    for (int folder = 3; folder < argc; ++folder) {
        for (const auto& entry : fs::recursive_directory_iterator(root / argv[folder])) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            const std::string path = fs::relative(entry.path(), root).generic_string();
            const bool whole = std::find(std::begin(kWholeFiles), std::end(kWholeFiles), path) != std::end(kWholeFiles);
            files.push_back({path, Read(entry.path()), whole});
        }
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });

    const std::string declarations = WireDeclarations(files);
    char version[16];
    std::snprintf(version, sizeof version, "0x%08Xu", WireVersion(files));
    // The declarations lie beside it, for whoever wonders what changed the version.
    WriteIfChanged(output.string() + ".txt", declarations);
    WriteIfChanged(output,
                   "// Made by tarnwick-wire-digest from the wire's declarations; see engine/net/wire_digest.h.\n"
                   "#include <cstdint>\n\n"
                   "namespace tarnwick::protocol {\n"
                   "extern const std::uint32_t kBuiltVersion;\n"
                   "const std::uint32_t kBuiltVersion = " +
                       std::string(version) +
                       ";\n"
                       "}\n");
    return 0;
}
