#pragma once

#include <string>

#include "game/core/background_type.h"
#include "game/core/level_name.h"
#include "game/cursors/pickable_button.h"

namespace tarnwick {

/// A button in the blank level's book that sets its pieces' colour, its background, or the level whose music or
/// ambience it plays. The level applies what the buttons announce.
class PickableCustomizationButton : public PickableButton {
public:
    enum class CustomizationType { BlockColors, Background, Music, Ambience };

    bool defaultcolor = false;
    CustomizationType customizationType = CustomizationType::BlockColors;
    BackgroundType customBackgroundToSet{};
    LevelName musicFromLevel = LevelName::BLANKLEVEL;

    /// The next level in number order, FARM after the last.
    static LevelName GetNextLevel(LevelName level);
    /// The term that names the tune or the sounds around of `level` on a Music or Ambience button.
    static std::string TuneTerm(LevelName level, CustomizationType kind);

    void OnAccept(Ref<PickCursor> cursor) override;
    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool NamesALevel() const;
};

}  // namespace tarnwick
