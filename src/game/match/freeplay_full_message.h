#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/core/game_event.h"

namespace tarnwick {

class Placeable;
class Text;

/// Shows while players build how full the level is, as a share of its fullness limit, in the alert colour once full.
///
/// It follows placements and removals as they come, and counts the level over again every 21st of them, so that a piece
/// it missed cannot leave it wrong for long.
class FreeplayFullMessage : public Component, public IGameEventListener {
public:
    static constexpr int kEventsBetweenCounts = 21;

    Ref<Text> messageText;
    Ref<Text> percentText;
    Ref<Text> percentShadow;
    /// Holds the texts; out only while the players build, and not while the book shows its tablet, which says how
    /// full the level is inside its own frame.
    Ref<GameObject> textHolder;

    int totalFullness = 0;
    std::string percentStr;
    Color textColor = colors::kWhite;

    void HandleEvent(GameEvent& e) override;
    /// What the meter reads for a sum of costs: whole percents with the remainder dropped, but a level with anything
    /// in it reads at least 1%, as the tablet's count of it says it is not empty.
    static int Percent(int fullness, int limit);

private:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void Count(const GameEvent& e);
    static int CostOf(const Placeable& piece, bool withParts);
    void Show();

    int opsSinceLastCount = 0;
    bool building = false;
};

}  // namespace tarnwick
