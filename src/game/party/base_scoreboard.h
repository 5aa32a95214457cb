#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/game_event.h"

namespace tarnwick {

class Animator;

/// What the round's board and the challenge's board share: coming into view and leaving it. The animator on its object
/// reads "OnScreen", "Faded" and "DelayScoreboard".
class BaseScoreboard : public Component, public IGameEventListener {
public:
    std::string showAudioEvent;
    std::string hideAudioEvent;
    /// Real seconds for which an unlock box that lands holds the board back.
    float scoreboardDelay = 5;

    /// The game showed it, as opposed to a player calling it up.
    bool gameShowingScore = false;
    /// The points are being drawn.
    bool drawingScore = false;
    /// Draws the present distribution without waits or labels.
    bool drawAtOnce = false;
    /// The length of one point on the sheet.
    float sizeFactor = 1;

    bool Showing() const { return showing; }
    /// Its hiding has finished.
    bool ActuallyHidden() const { return actuallyHidden; }
    virtual void Show(bool gameShowing);
    /// With `allLocal` the rest of the game is told.
    virtual void Hide(bool afterTally, bool allLocal);

    // Called by the clips.
    void ActuallyVisible() { actuallyVisible = showing; }
    void FinishedHiding() { actuallyHidden = true; }

    virtual void ChangeListener(bool adding);
    void HandleEvent(GameEvent& e) override;

protected:
    void Awake() override;
    void Start() override;

    Ref<Animator> animator;
    bool actuallyVisible = false;
    bool actuallyHidden = true;
    /// Real seconds until a timed board hides itself.
    float scoreTimer = 0;
    bool timed = false;

private:
    Routine DelayScoreboard();

    bool showing = false;
    Vec3 initialScale{1, 1, 1};
};

}  // namespace tarnwick
