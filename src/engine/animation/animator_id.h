#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarnwick {

/// Names a parameter or a state of an animator. The hash of a name is the same on every machine, so it may travel.
struct AnimatorId {
    constexpr AnimatorId() = default;
    constexpr AnimatorId(std::string_view name) {
        std::uint32_t fnv = 2166136261u;
        for (const char letter : name) fnv = (fnv ^ static_cast<unsigned char>(letter)) * 16777619u;
        hash = static_cast<int>(fnv);
    }
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}
    constexpr explicit AnimatorId(int hash) : hash(hash) {}

    bool operator==(const AnimatorId&) const = default;

    int hash = 0;
};

}  // namespace tarnwick
