#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/net/emote_meanings.h"

namespace tarnwick {

class EmoteSystem;
class Text;
class TouchControl;

/// The emotes of the wheel as buttons on the touch panel. A press outside puts it away.
class ChatButtonPanel : public Component {
public:
    static constexpr int kButtonCount = 16;

    Ref<EmoteSystem> emoteSystem;
    /// Four each of the wheel's upper, right, lower and left lists.
    std::array<Ref<Text>, kButtonCount> buttonTexts;
    Ref<TouchControl> chatButton;

    void OnClickButton(int index);
    void Relabel();

private:
    void OnEnable() override { Relabel(); }
    void Update() override;
    EmoteMeanings EmoteAt(int index) const;
};

}  // namespace tarnwick
