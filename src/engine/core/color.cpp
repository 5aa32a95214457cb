/*
 * Reads and writes colours as hex text, makes them from hue, saturation and value, and blends two
 * channel by channel.
 */
#include "engine/core/color.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/math.h"

namespace tarnwick {

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Text such as "12G456" stops the parse early and is refused.
    if (std::from_chars(text.data(), end, digits, 16).ptr != end) return std::nullopt;
    return text.size() == 6 ? Hex(digits) : Hex(digits >> 8, static_cast<float>(digits & 0xff) / 255);
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float sector) {
        // At hue 0, k is 5, 3 and 1: red keeps the full value, while green and blue fall to value
        // * (1 - saturation).
        const float k = Repeat(sector + hue * 6, 6);
        return value * (1 - saturation * Clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1)};
}

std::string Color::ToHex() const {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace tarnwick
