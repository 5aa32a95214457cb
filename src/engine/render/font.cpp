/*
 * Gives one character's advance at size 1, measured by the current device's typeface or, with no
 * device, estimated from coarse width classes.
 */
#include "engine/render/font.h"

#include <string_view>

#include "engine/render/device.h"

namespace tarnwick {
namespace {

float EstimatedAdvance(char32_t character) {
    constexpr std::u32string_view kNarrow = U" !'(),.:;[]`ijl|";
    constexpr std::u32string_view kWide = U"%@MWmw";
    constexpr char32_t kFirstIdeograph = 0x2e80;
    if (character >= kFirstIdeograph) return 1;
    if (kNarrow.find(character) != kNarrow.npos) return 0.28f;
    if (kWide.find(character) != kWide.npos) return 0.84f;
    // Everything from 'a' up that is not listed, accented letters included, counts as 0.5;
    // capitals and digits count as 0.62.
    return character >= U'a' ? 0.5f : 0.62f;
}

}  // namespace

float Font::Advance(char32_t character) {
    if (character < U' ') return 0;
    Device* device = Device::Current();
    return device ? device->typeface.Advance(character) : EstimatedAdvance(character);
}

}  // namespace tarnwick
