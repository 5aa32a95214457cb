#pragma once

#include "engine/scene/component.h"
#include "game/core/point_block_type.h"

namespace tarnwick {

class Image;
class TabletButton;
class TabletCheckbox;
class TabletDisableGroup;
class TabletRulesScreen;
class TabletTextLabel;

/// One type of point on the rules' point page: whether it is awarded, and to whom, and a bar that shows what it is
/// worth. A press on the bar switches it on or off; plus and minus step its worth by a fifth of a point.
class TabletPointWidget : public Component {
public:
    Ref<TabletRulesScreen> rulesScreen;
    PointBlockType pointType = PointBlockType::Win;
    Ref<Image> blockImage;  // the bar's filled part
    Ref<TabletTextLabel> pointValText;
    /// Carries the row's look of default or changed.
    Ref<TabletTextLabel> blockName;
    Ref<GameObject> crossedOutImage;
    Ref<TabletDisableGroup> alwaysAwardCheckboxDisableGroup;
    Ref<TabletCheckbox> alwaysAwardCheckbox;
    Ref<TabletButton> pointBarButton;
    Ref<GameObject> wobbleTarget;
    /// What the bar shows; 0 while the type is off. In fiftieths of a point.
    int currentPointValue = 0;

    /// `code` is 0 for off, 1 for on, 2 for on and given to everybody.
    void SetPointEnabled(int code, bool animate);
    void SetPointValue(int value);
    void Wobble();
    void OnPlusButtonClicked(bool isPlus);
    void OnClickButton();
    void OnAlwaysAwardValueChange();
    /// A win alone, and coins, go to everybody who earns them, always.
    bool AlwaysAwardIsFixed() const;

    /// 10 as 0.2, 50 as 1; nothing for 0.
    static std::string ValueText(int value);

private:
    void Update() override;

    void ShowOff();

    Routine anim;
};

}  // namespace tarnwick
