#pragma once

#include <array>
#include <optional>

#include "engine/input/key_code.h"
#include "game/input/input_key.h"

namespace tarnwick {

/// The key of each action. An action may have no entry, which differs from an entry of `KeyCode::None`.
class KeyTable {
public:
    static KeyTable BuiltInMain();
    static KeyTable BuiltInAlternate();
    /// The key that presses `action` beside its bound one whatever the player binds, such as an arrow; none when
    /// only the bound key does.
    static std::optional<KeyCode> FixedAlternate(InputKey action);

    std::optional<KeyCode> Find(InputKey action) const;
    bool Uses(KeyCode key) const;
    /// Accept follows Jump, and is bound by itself only with `force`. NoKey is never bound.
    void Rebind(InputKey action, KeyCode key, bool force);

    /// The action that a player's choice of key for `action` binds as well.
    static std::optional<InputKey> CompanionOf(InputKey action);

private:
    std::array<std::optional<KeyCode>, kInputKeyCount> keys;
};

}  // namespace tarnwick
