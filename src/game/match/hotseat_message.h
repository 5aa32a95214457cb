#pragma once

#include <map>
#include <vector>

#include "game/core/glyph_family.h"
#include "game/input/ui_graphic.h"

namespace tarnwick {

class Controller;
class Image;
class Player;
class Text;

/// Tells the players on the couch who shares a controller now, and what to do next.
class HotseatMessage : public UIGraphic {
public:
    /// Four in a row with three signs between them, then three with two. Two players take the middle of the four.
    std::vector<Ref<Image>> characterPortraits;
    std::vector<Ref<Image>> pluses;
    std::map<GlyphFamily, Ref<GameObject>> controllerImages;
    Ref<GameObject> genericControllerImage;
    Ref<Text> sharingText, instructionText, pickLevelText;
    /// In the place of `sharingText` while players on other controllers play too: turns are then everybody's.
    Ref<Text> everybodyText;
    Ref<Image> background;
    /// Seconds that it stays beyond its time.
    float fadeTime = 0;

    /// Does nothing without previous players. `othersTakeTurns`: players on other controllers play as well, and take
    /// their turns with the couch.
    void ShowMessage(const Player& addedPlayer, const std::vector<Ref<Player>>& previousPlayers, float time,
                     bool canChooseAnother, bool othersTakeTurns = false);
    void SetControllerImage(Ref<Controller> controller);
    void HideControllerImage();
    void Show() override {}
    void Hide(bool forceQuickHide) override;

private:
    void Start() override { Hide(true); }
    void Update() override;
    void ShowPortrait(int slot, const Player& player);

    float showTime = 0;
    float showTimer = 0;
};

}  // namespace tarnwick
