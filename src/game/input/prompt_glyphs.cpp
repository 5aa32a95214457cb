#include "game/input/prompt_glyphs.h"

#include "engine/core/collections.h"
#include "game/input/multi_controller_ui_manager.h"

namespace tarnwick {

void PromptGlyphs::Update() {
    const auto manager = MultiControllerUIManager::IfPresent();
    const int shown = manager ? manager->PlayingFamilies() : 1;
    for (int i = 0; i < Count(glyphs); ++i) {
        if (glyphs[i] && glyphs[i]->ActiveSelf() != (i < shown)) glyphs[i]->SetActive(i < shown);
    }
}

}  // namespace tarnwick
