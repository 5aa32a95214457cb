#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/browser/level_terminal.h"

namespace tarnwick {

class Image;
class Text;
class LevelTerminal;

/// The terminal's question before one of the player's own shared levels is deleted from the service. The level goes
/// from the lists and the slots only once the service has deleted it; a refused delete says so and changes nothing.
class DeleteDialog : public Component {
public:
    Ref<LevelTerminal> levelTerminal;
    Ref<Image> thumbnailImage;
    Ref<Text> levelNameText, loadingIndicatorText;
    /// Holds the confirm button; hidden while the delete runs.
    Ref<GameObject> deleteArea;
    /// The share code of the level to delete, and its name.
    std::string code, levelName;

    void DisplayLevelInfo(const std::string& levelCode, const std::string& name, const Sprite& picture);
    void OnClickSubmit();
    void OnClose() { HideAllPanes(); }
    void HideAllPanes();
    bool Deleting() const { return deleting; }

private:
    void Awake() override { HideAllPanes(); }
    void Update() override { ShowSelectedLevelPicture(thumbnailImage); }
    Routine DeleteMod();

    bool deleting = false;
};

}  // namespace tarnwick
