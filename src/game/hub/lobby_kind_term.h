#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

class Localize;

/// Words that differ between a game on one machine and an online room, such as how a friend comes to play.
class LobbyKindTerm : public Component {
public:
    std::string localTerm;
    std::string onlineTerm;
    Ref<Localize> localize;

private:
    void Update() override;
};

}  // namespace tarnwick
