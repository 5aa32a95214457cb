#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Hides the picture of its object, which is there to be seen only while the scene is made.
class Invisible : public Component {
private:
    void Start() override;
};

/// Keeps its object only in the exhibition build, the game as it is shown at a fair.
class ExhibitionBuildIncluder : public Component {
private:
    void Start() override;
};

/// Leaves its object out of the exhibition build.
class ExhibitionBuildExcluder : public Component {
private:
    void Start() override;
};

/// In the exhibition build, keeps the animal of its hub start point locked: the main save forgets that it was earned,
/// and the animal standing there is taken out of the choice.
class ExhibitionBuildCharacterExcluder : public Component {
private:
    void Update() override;
};

}  // namespace tarnwick
