#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

// TODO(hub): the loading screen and its fades.
class LoadingInterstitialSplash : public Component {
public:
    static inline Ref<LoadingInterstitialSplash> instance;

    void FadeIn() {}
    void FadeOut() {}
    void SkipOff() {}
    bool IsShown() const { return true; }
};

}  // namespace tarnwick
