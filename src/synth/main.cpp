/*
 * Reads a file of instruments and a file of recipes, writes a WAV file for each sound and piece of
 * music, and saves a report on the second file. ReadRecipes groups lines under their headings, and
 * RenderFile works through the groups in order. Instruments go into a map that both runs share, so
 * one must be defined before the music or sound that plays it.
 */
#include <fmt/core.h>

#include <cmath>

#include "engine/storage/file.h"
#include "synth/effect.h"
#include "synth/music.h"

namespace tarnwick::synth {
namespace {

namespace fs = std::filesystem;

std::vector<Recipe> ReadRecipes(const fs::path& file) {
    std::vector<Recipe> recipes;
    for (SoundLine& line : SoundLine::Parse(File::ReadText(file), file.string())) {
        const std::string& keyword = line.Word(0);
        if (keyword == "on" || keyword == "volume") continue;  // the sound engine's
        if (keyword == "sound" || keyword == "music" || keyword == "instrument") {
            // A heading opens a new recipe, and the lines after it belong to it until the next
            // heading.
            recipes.push_back({std::move(line), {}});
        } else if (recipes.empty()) {
            line.Fail("this line belongs to no sound, music or instrument");
        } else {
            recipes.back().body.push_back(std::move(line));
        }
    }
    return recipes;
}

/// Writes a WAV file for each sound and piece of music, and gives a line about each.
std::string RenderFile(const fs::path& file, Instruments& instruments, const fs::path& folder) {
    std::string report;
    for (const Recipe& recipe : ReadRecipes(file)) {
        const std::string& keyword = recipe.heading.Word(0);
        const std::string& name = recipe.heading.Word(1);
        if (name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != name.npos) {
            recipe.heading.Fail("a name is made of small letters, digits and \"_\"");
        }
        if (keyword == "instrument") {
            // A later instrument of the same name replaces the earlier one for the recipes that
            // follow.
            instruments.insert_or_assign(name, Instrument(recipe));
            continue;
        }
        // The recipe is passed by value, so the renderer can take options off its own copy.
        const Stereo sound = keyword == "music" ? RenderMusic(recipe, instruments) : RenderEffect(recipe, instruments);
        // Turns away a peak of zero, and also infinity and NaN, which extreme values can produce.
        if (!std::isnormal(sound.Peak())) recipe.heading.Fail("these values give no sound");
        File::Write(folder / (name + ".wav"), sound.ToWav());
        report += fmt::format("{:32} {:6.2f} s   peak {:.2f}   loudness {:.3f}\n", name, sound.Seconds(), sound.Peak(),
                              sound.Loudness(0.08f));
    }
    return report;
}

}  // namespace
}  // namespace tarnwick::synth

int main(int argc, char** argv) {
    using namespace tarnwick;
    if (argc != 5) {
        fmt::print(stderr, "usage: tarnwick-synth INSTRUMENTS RECIPES OUTPUT_FOLDER REPORT\n");
        return 2;
    }
    try {
        synth::Instruments instruments;
        // The instruments have to be in the map before the recipes run. The report of this first
        // run is dropped.
        synth::RenderFile(argv[1], instruments, argv[3]);
        File::Write(argv[4], synth::RenderFile(argv[2], instruments, argv[3]));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
