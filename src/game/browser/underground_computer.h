#pragma once

#include "engine/scene/component.h"
#include "game/browser/user_info.h"

namespace tarnwick {

// TODO(browser): the level browser's terminal.
class UndergroundComputer : public Component {
public:
    void PopupNameOptions(const std::vector<UserInfo>& /*users*/) {}
};

}  // namespace tarnwick
