#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/core/background_type.h"

namespace tarnwick {

/// On the root of a background that builders can choose for the blank level.
class CustomBackground : public Component {
public:
    BackgroundType background = BackgroundType::None;
};

/// The templates of those backgrounds. The first library to wake is the one; a later one removes itself.
class BackgroundLibrary : public Component {
public:
    std::vector<Template> backgrounds;

    /// Makes an empty library if there is none.
    static BackgroundLibrary& Instance();
    /// Empty when there is no such background.
    Template GetBackground(BackgroundType type) const;

private:
    void Awake() override;

    static inline Ref<BackgroundLibrary> instance;
};

}  // namespace tarnwick
