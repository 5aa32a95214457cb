#pragma once

#include "game/tablet/tablet_screen.h"

namespace tarnwick {

class Image;

/// The tablet starts up: once in a run, when it is first shown.
class TabletLoadingScreen : public TabletScreen {
public:
    Ref<CanvasGroup> logoCanvasGroup;
    Ref<Image> loadFillImage;

private:
    void OnTransitionInBegin() override;
    void OnTransitionInEnd() override { anim = Load(); }
    void OnTransitionOutBegin() override { leaving = true; }
    void Update() override;

    Routine Load();

    Routine anim;
    bool leaving = false;
};

}  // namespace tarnwick
