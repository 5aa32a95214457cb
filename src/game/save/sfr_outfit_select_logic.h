#pragma once

#include <functional>
#include <vector>

#include "engine/scene/template.h"
#include "game/core/animals.h"

namespace tarnwick {

class StatReader;
class Text;
class Toggle;

/// One outfit of the panel, switched on while the animal owns it.
class SFROutfitToggle : public Component {
public:
    Ref<Toggle> toggle;
    Ref<Text> toggleLabel;

    void Initialize(const std::string& name, bool isOn);
};

/// Lists the outfits that an animal can earn, to switch each on or off in the main save; OK writes them back as the
/// animal's mask and refreshes the reader that opened it. Nothing is saved to disk here.
class SFROutfitSelectLogic : public Component {
public:
    static inline Ref<SFROutfitSelectLogic> instance;

    Ref<Text> titleName;
    Template outfitTogglePrefab;
    Ref<GameObject> outfitToggleContainer;
    std::function<void()> onFinish;

    void Initialize(Animals animal, StatReader& statReader);
    void OnClickOK();

private:
    void Awake() override;

    std::vector<Ref<SFROutfitToggle>> rows;
};

}  // namespace tarnwick
