#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class TabletButton;
class TabletSubdialogController;
class Text;
class UiRect;

/// A ring of pages about the controls, without those that are not for this platform.
class TabletControllerDiagram : public Component {
public:
    Ref<TabletSubdialogController> subdialogController;
    std::vector<Ref<UiRect>> subdialogs;
    Ref<TabletButton> prevControllerButton;
    Ref<TabletButton> nextControllerButton;
    Ref<Text> pageNumberIndicator;

    void OnClickNext();
    void OnClickPrev();

private:
    void Start() override;

    /// False when it cannot turn now.
    bool Advance(int step);
    void SetPageIndicator(int page);

    std::vector<Ref<UiRect>> subdialogsOnPlatform;
    int currentIdx = 0;
};

}  // namespace tarnwick
