#pragma once

#include <vector>

#include "game/services/user_info.h"

namespace tarnwick {

/// What opens the popup of a pressed name over itself (the level terminal, the challenge board), for the names of a
/// high score's row below it.
class NamePopupHost {
public:
    virtual ~NamePopupHost() = default;

    virtual void PopupNameOptions(const std::vector<UserInfo>& users) = 0;
};

/// The popup itself, as a host away from the terminal opens it: it offers what the platform has for those names. The
/// browser's popup answers it.
class NamePopup {
public:
    virtual ~NamePopup() = default;

    virtual void ShowNames(const std::vector<UserInfo>& users) = 0;
};

}  // namespace tarnwick
