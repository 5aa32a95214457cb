/*
 * Builds the default key tables from one list of rows and answers lookups and rebinding on them. A
 * table is indexed by the number of the action, so both lookups and changes check the range first.
 * Main and alternate keys live in separate tables filled from the same rows.
 */
#include "game/input/key_table.h"

#include "engine/core/collections.h"

namespace tarnwick {
namespace {

struct BuiltInRow {
    InputKey action;
    KeyCode main;
    // None is an entry without a key, which a row gets by leaving this out; nullopt is no entry at
    // all. Find passes the difference on, while FixedAlternate returns nullopt for both.
    std::optional<KeyCode> alternate = KeyCode::None;
};

// Each action has at most one row, but a key may serve several actions, as Space does for Jump and
// Accept.
constexpr BuiltInRow kBuiltIn[] = {
    {InputKey::Up, KeyCode::W, KeyCode::UpArrow},
    {InputKey::Down, KeyCode::S, KeyCode::DownArrow},
    {InputKey::Left, KeyCode::A, KeyCode::LeftArrow},
    {InputKey::Right, KeyCode::D, KeyCode::RightArrow},
    {InputKey::OrthoUp, KeyCode::W, KeyCode::UpArrow},
    {InputKey::OrthoDown, KeyCode::S, KeyCode::DownArrow},
    {InputKey::OrthoLeft, KeyCode::A, KeyCode::LeftArrow},
    {InputKey::OrthoRight, KeyCode::D, KeyCode::RightArrow},
    {InputKey::Jump, KeyCode::Space},
    {InputKey::Suicide, KeyCode::B, KeyCode::Backspace},
    {InputKey::Sprint, KeyCode::LeftShift},
    {InputKey::Inventory, KeyCode::R},
    {InputKey::Zoom, KeyCode::Z},
    {InputKey::LeftTrigger, KeyCode::V},
    {InputKey::RotateLeft, KeyCode::Q},
    {InputKey::RotateRight, KeyCode::E},
    {InputKey::Start, KeyCode::Return},
    {InputKey::Pause, KeyCode::Escape},
    {InputKey::Scoreboard, KeyCode::Tab},
    {InputKey::Accept, KeyCode::Space},
    {InputKey::Back, KeyCode::B, KeyCode::Backspace},
    {InputKey::Up2, KeyCode::I, KeyCode::Keypad8},
    {InputKey::Down2, KeyCode::K, KeyCode::Keypad2},
    {InputKey::Left2, KeyCode::J, KeyCode::Keypad4},
    {InputKey::Right2, KeyCode::L, KeyCode::Keypad6},
    {InputKey::OrthoUp2, KeyCode::Alpha1, std::nullopt},
    {InputKey::OrthoDown2, KeyCode::Alpha3, std::nullopt},
    {InputKey::OrthoLeft2, KeyCode::Alpha4, std::nullopt},
    {InputKey::OrthoRight2, KeyCode::Alpha2, std::nullopt},
    {InputKey::Chat, KeyCode::T},
    {InputKey::Esc, KeyCode::Escape, std::nullopt},
};

std::size_t Index(InputKey action) { return static_cast<std::size_t>(action); }

}  // namespace

KeyTable KeyTable::BuiltInMain() {
    KeyTable table;
    for (const BuiltInRow& row : kBuiltIn) table.keys[Index(row.action)] = row.main;
    return table;
}

std::optional<KeyCode> KeyTable::FixedAlternate(InputKey action) {
    for (const BuiltInRow& row : kBuiltIn) {
        if (row.action == action && row.alternate && *row.alternate != KeyCode::None) return row.alternate;
    }
    return std::nullopt;
}

KeyTable KeyTable::BuiltInAlternate() {
    KeyTable table;
    for (const BuiltInRow& row : kBuiltIn) table.keys[Index(row.action)] = row.alternate;
    return table;
}

std::optional<KeyCode> KeyTable::Find(InputKey action) const {
    // A negative action becomes a huge index in the cast to size_t, so this one comparison rejects
    // it too.
    return Index(action) < keys.size() ? keys[Index(action)] : std::nullopt;
}

bool KeyTable::Uses(KeyCode key) const { return Contains(keys, key); }

void KeyTable::Rebind(InputKey action, KeyCode key, bool force) {
    if (Index(action) >= keys.size() || action == InputKey::NoKey) return;
    // Accept normally follows Jump, so only a forced call may give it a key of its own.
    if (action == InputKey::Accept && !force) return;
    keys[Index(action)] = key;
    // Moving Jump from Space to F puts F on Accept as well, replacing even a key that was forced
    // there.
    if (action == InputKey::Jump) keys[Index(InputKey::Accept)] = key;
}

// Names the menu action paired with a steering action. Rebind does not apply these pairs itself:
// moving Up to another key leaves OrthoUp where it was until it is rebound too.
std::optional<InputKey> KeyTable::CompanionOf(InputKey action) {
    using enum InputKey;
    switch (action) {
        case Up: return OrthoUp;
        case Down: return OrthoDown;
        case Left: return OrthoLeft;
        case Right: return OrthoRight;
        case Suicide: return Back;
        default: return std::nullopt;
    }
}

}  // namespace tarnwick
