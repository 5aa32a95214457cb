#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/storage/bytes.h"

/// What the fuzz targets share: a game with no window, started once for the whole run. Each target defines
/// `LLVMFuzzerTestOneInput`; built with the fuzz preset it is a libFuzzer program, and otherwise it replays the inputs
/// in its folder of tests/fuzz/inputs, so that whatever a run once found stays a test.
namespace tarnwick::fuzz {

enum class Depth {
    /// The engine alone.
    Engine,
    /// All content registered and "Init"'s run-long objects made, the block table among them.
    Game,
};

/// Does its work at the first call only. The log goes nowhere: readers log every fault they refuse.
void Boot(Depth depth);

/// One frame of 1/60 s.
void RunFrame();

/// Each target's well-formed examples, made by the game's own writers. They are replayed with the saved inputs, and
/// a fuzzing run starts from them (scripts/fuzz writes them into its corpus).
std::vector<Bytes> Seeds();

}  // namespace tarnwick::fuzz
