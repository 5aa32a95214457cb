#pragma once

#include "game/cursors/pickable_button.h"

namespace tarnwick {

/// The button on the challenge's scoreboard that ends the match and takes everybody back to the tree house. Only the
/// host's works.
class TreehouseButton : public PickableButton {
public:
    bool onHost = false;
    float initialHoverScale = 1;
    bool returningToLobby = false;

    void SetOnHost(bool host);
    void OnAccept(Ref<PickCursor> cursor) override;
    void ReturnToLobby();

private:
    void Awake() override;
    void Start() override;
};

}  // namespace tarnwick
