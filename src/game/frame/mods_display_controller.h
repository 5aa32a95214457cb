#pragma once

#include "engine/scene/component.h"
#include "engine/ui/placement.h"
#include "game/frame/game_event.h"

namespace tarnwick {

class Canvas;
class CanvasGroup;
class Text;
class UiRect;

/// The panel that lists the active modifiers and the unusual rules. It fades in when a match starts, when a modifier
/// changes, and while the rule tablet is open.
class ModsDisplayController : public Component, public IGameEventListener {
public:
    Ref<Canvas> modCanvas;
    Ref<CanvasGroup> modCanvasGroup;
    Ref<GameObject> modsHeaderText;
    Ref<Text> modListText;
    Ref<GameObject> rulesHeaderText;
    Ref<Text> rulesListText;
    /// The room that there is, and the lists within it.
    Ref<UiRect> centeredContainer;
    Ref<UiRect> container;
    /// Where the room stands on screens of 16:10 and wider, and on narrower ones, where the level's start and its
    /// first builders take the left part of the view.
    Placement widePlacement, narrowPlacement;

    /// In unscaled seconds. The panel stays longer while the tablet is shown.
    void DoFadeInOut(float fadeInTime, float stayTime, float fadeOutTime);
    void OnStartPhaseEnded();
    static bool TabletShown();
    /// The tablet is open on a page other than the rules and the modifiers.
    static bool TabletOpenElsewhere();
    void UpdateContainerAnchors();

    void handleEvent(GameEvent& e) override;

private:
    void Awake() override;
    void Update() override;
    Routine FadeInOut(float fadeInTime, float stayTime, float fadeOutTime);
    Routine Fade(float from, float to, float seconds);

    Routine anim;
    /// From DoFadeInOut until the panel begins to fade out.
    bool fadingStarted = false;
};

}  // namespace tarnwick
