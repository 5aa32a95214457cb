#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/core/game_event.h"

namespace tarnwick {

class Image;
class Text;
class LevelTerminal;

/// The terminal's dialog for passing a level on: its name, picture and share code, a button that copies the code or,
/// for a level of this device without one, shares it to get one, and the buttons that post it to the outside pages
/// (each hidden while its page is unset) or copy its text to share by hand.
class ShareDialog : public Component, public IGameEventListener {
public:
    Ref<LevelTerminal> levelTerminal;
    Ref<GameObject> codeAreaContainer;
    Ref<Text> levelNameText, codeText, loadingDataText, codeInfoText, generateCodeButtonText;
    Ref<Image> thumbnailImage;

    void DisplayLevelData(const std::string& code, const std::string& levelName, const Sprite& picture = {});
    /// The code the dialog is opened with: none for a level of this device, which then shows the code it was shared
    /// under but still offers to get one.
    static const std::string& CodeToShow(const class SnapshotEntry& entry);
    /// `sharedBefore`: the code shown is an earlier share's of a level that this device keeps.
    void UpdateCodeInfoText(bool codeGenerated, bool sharedBefore = false);
    void OnClickGenerateCode();
    void OnClickShareReddit() { ShareOn(true); }
    void OnClickShareTwitter() { ShareOn(false); }
    void OnClose() { HideAllPanes(); }
    void HideAllPanes();
    void HandleEvent(GameEvent& e) override;

private:
    void Awake() override;
    void OnDestroy() override;
    /// The picture comes after the dialog has opened; meanwhile a shared level says that it is on its way.
    void Update() override;
    /// The forum's thread, or the post page.
    void ShareOn(bool forum);
    /// Shares the selected level of this device and answers with its new code, or empty when that failed.
    void GetCode(std::function<void(const std::string&)> then);
};

}  // namespace tarnwick
