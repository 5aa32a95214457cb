#pragma once

#include "engine/net/net_component.h"
#include "game/core/game_event.h"

namespace tarnwick {

class Text;

/// The sign that counts the levels of the tree house that are open to this save, out of all that can be opened.
class LevelUnlockCounter : public NetComponent, public IGameEventListener {
public:
    Ref<Text> levelUnlockSign;
    /// Under the sign: what this save has still to play before the tree grows its first level, which no win on one
    /// level alone brings. Empty once that level is open.
    Ref<Text> nextLevelHint;
    int maxLevels = 8;
    Synced<int> levelCount{*this};

    void CountLevels();
    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
    void OnDestroy() override;
    void ChangeListeners(bool adding);
    void ShowCount();
    void ShowNextLevelHint();
};

}  // namespace tarnwick
