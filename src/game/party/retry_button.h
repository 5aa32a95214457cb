#pragma once

#include "game/cursors/pickable_button.h"

namespace tarnwick {

class BaseScoreboard;

/// On the challenge's board: the next attempt. Only the room owner's acts; on the other machines it is not seen.
class RetryButton : public PickableButton {
public:
    Ref<BaseScoreboard> scoreboard;
    bool onHost = false;
    float initialHoverScale = 1;

    void SetOnHost(bool host);
    void OnAccept(Ref<PickCursor> cursor) override;

private:
    void Awake() override;
    void Start() override;
};

}  // namespace tarnwick
