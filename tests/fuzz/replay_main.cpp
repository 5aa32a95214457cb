// Runs a fuzz target over saved inputs: every file in the folders or files that it is given.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/fuzz_boot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Replay(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // Reads the file to its end. One that cannot be opened gives no bytes and is replayed as an
    // empty input.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), {}};
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    int count = 0;
    // The seeds come first and need no arguments, so a target without saved inputs is still
    // exercised.
    for (const tarnwick::Bytes& seed : tarnwick::fuzz::Seeds())
        LLVMFuzzerTestOneInput(seed.data(), seed.size()), ++count;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        if (!std::filesystem::exists(path)) continue;  // nothing found yet
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
                if (entry.is_regular_file()) Replay(entry.path()), ++count;
            }
        } else {
            Replay(path), ++count;
        }
    }
    // Counts seeds and files together. An input that aborts ends the process before this line, so
    // the count appears only after a full run.
    std::printf("%d inputs replayed\n", count);
    return 0;
}
