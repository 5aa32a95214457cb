#include "game/startup/common_ui.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarnwick {

void CommonUI::Awake() {
    if (Instance) {
        Destroy(SceneObject());
        return Log::Error("不应该再次进初始化场景");
    }
    Instance = this;
    SceneObject().MakePersistent();
}

void CommonUI::ShowTips(const std::string& text, Color color, bool needBG) {
    tipsText->text = text;
    tipsText->color = color == colors::kClear ? colors::kWhite : color;
    background->SetEnabled(needBG);
    tipsNode->SetActive(true);
}

}  // namespace tarnwick
