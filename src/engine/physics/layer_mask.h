#pragma once

#include <cstdint>

namespace tarnwick {

/// One bit for each of the 32 object layers.
using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return (LayerMask{0} | ... | (LayerMask{1} << layers));
}

}  // namespace tarnwick
