#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

/// Channels run from 0 to 1, alpha is straight.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    /// `Color::Hex(0x33263f)`
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// Reads RRGGBB or RRGGBBAA, with or without a leading "#".
    static std::optional<Color> Parse(std::string_view text);
    /// Hue, saturation and value all run from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);

    static constexpr std::uint8_t ToByte(float channel) {
        return channel > 0 ? static_cast<std::uint8_t>((channel < 1 ? channel : 1) * 255 + 0.5f) : 0;
    }

    /// RRGGBBAA in upper case.
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    bool operator==(const Color&) const = default;
};

Color Lerp(Color from, Color to, float t);

namespace colors {
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f};
inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};
}  // namespace colors

}  // namespace tarnwick
