#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/core/glyph_family.h"
#include "game/input/input_key.h"

namespace tarnwick {

class CanvasGroup;
class Controller;
class Image;
class Text;

/// The picture of a button in a prompt: the touch panel's reset picture during a challenge played on the screen, and
/// otherwise its action's glyph, which MultiControllerUIManager::UpdateButton chooses. With no manager it shows
/// nothing.
class MultiControllerButton : public Component {
public:
    InputKey inputKey = InputKey::Accept;
    Ref<Image> buttonImage;
    /// Optional.
    Ref<Image> buttonBackgroundImage;
    Ref<Text> buttonText;
    Ref<CanvasGroup> canvasGroup;

    bool forceControllerType = false;
    GlyphFamily forcedControllerType = GlyphFamily::KeyboardAndMouse;
    bool preferMouseButtons = false;
    bool isJoinIndicator = false;
    /// From 0, the place of this glyph among a prompt's: it shows that family of those in play, steadily, where the
    /// others follow the cycle. A prompt beside which keys and a pad play names both at once.
    int familySlot = -1;

    bool Hidden() const { return hidden; }
    void SetHidden(bool value);
    void MarkDirty() { lastUpdate.reset(); }
    /// Keeps to that controller's family; with none it follows the cycle again.
    void ForceController(Ref<Controller> controller);
    void SetImageSprite(Sprite sprite);

private:
    friend class MultiControllerUIManager;

    void Start() override;
    void Update() override;
    void EnablePictures(bool enabled);

    bool hidden = false;
    /// What the last refresh drew; nothing when a refresh is due.
    std::optional<std::pair<InputKey, GlyphFamily>> lastUpdate;
    Sprite resetSprite;
};

}  // namespace tarnwick
