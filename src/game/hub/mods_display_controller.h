#pragma once

#include "engine/scene/component.h"
#include "engine/ui/placement.h"
#include "game/core/game_event.h"

namespace tarnwick {

class Canvas;
class CanvasGroup;
class Text;
class UiRect;

/// The card that lists the active modifiers and the unusual rules, at a match's first round while the party box is
/// open, and when a modifier changes during a match. It never stands over a tablet, whose rules pages list the same
/// values, nor over a level being built: the box's closing takes it away.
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

    /// In unscaled seconds.
    void DoFadeInOut(float fadeInTime, float stayTime, float fadeOutTime);
    void OnStartPhaseEnded();
    /// A tablet is open on the rule book: the pause menu, or the tree house's rules.
    static bool TabletOpen();
    void UpdateContainerAnchors();

    void HandleEvent(GameEvent& e) override;

private:
    void Awake() override;
    void Update() override;
    Routine FadeInOut(float fadeInTime, float stayTime, float fadeOutTime);
    Routine Fade(float from, float to, float seconds);

    void Hide();

    Routine anim;
    /// The party box has closed: the card fades out now, whatever is left of its stay.
    bool cutShort = false;
};

}  // namespace tarnwick
