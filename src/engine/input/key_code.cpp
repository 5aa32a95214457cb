/*
 * Ties the game's key codes to SDL's key symbols and to their names through one table with a row
 * for each keyboard key. `KeyName` searches it by code and `TranslateKey` by symbol, while
 * `KeyboardKeys` hands out the column of codes, copied at compile time. `None` and the mouse
 * buttons have no row, so their names are given by hand. A key whose symbol is not in the table is
 * placed by its position on the keyboard instead.
 */
#include "engine/input/key_code.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "engine/input/input_state.h"

namespace tarnwick {
namespace {

// The rows stand in ascending order of `code`. `KeyboardKeys` promises that order and nothing
// sorts it, so a new key has to go in at its numeric place.
struct KeyRow {
    KeyCode code;
    SDL_Keycode sdl;
    std::string_view name;
};

using enum KeyCode;

// clang-format off
constexpr KeyRow keyRows[] = {
    {Backspace, SDLK_BACKSPACE, "Backspace"}, {Tab, SDLK_TAB, "Tab"}, {Return, SDLK_RETURN, "Return"},
    {Pause, SDLK_PAUSE, "Pause"}, {Escape, SDLK_ESCAPE, "Escape"}, {Space, SDLK_SPACE, "Space"},
    {Quote, SDLK_QUOTE, "Quote"}, {Comma, SDLK_COMMA, "Comma"}, {Minus, SDLK_MINUS, "Minus"},
    {Period, SDLK_PERIOD, "Period"}, {Slash, SDLK_SLASH, "Slash"}, {Alpha0, SDLK_0, "Alpha0"},
    {Alpha1, SDLK_1, "Alpha1"}, {Alpha2, SDLK_2, "Alpha2"}, {Alpha3, SDLK_3, "Alpha3"}, {Alpha4, SDLK_4, "Alpha4"},
    {Alpha5, SDLK_5, "Alpha5"}, {Alpha6, SDLK_6, "Alpha6"}, {Alpha7, SDLK_7, "Alpha7"}, {Alpha8, SDLK_8, "Alpha8"},
    {Alpha9, SDLK_9, "Alpha9"}, {Semicolon, SDLK_SEMICOLON, "Semicolon"}, {Equals, SDLK_EQUALS, "Equals"},
    {LeftBracket, SDLK_LEFTBRACKET, "LeftBracket"}, {Backslash, SDLK_BACKSLASH, "Backslash"},
    {RightBracket, SDLK_RIGHTBRACKET, "RightBracket"}, {BackQuote, SDLK_BACKQUOTE, "BackQuote"}, {A, SDLK_a, "A"},
    {B, SDLK_b, "B"}, {C, SDLK_c, "C"}, {D, SDLK_d, "D"}, {E, SDLK_e, "E"}, {F, SDLK_f, "F"}, {G, SDLK_g, "G"},
    {H, SDLK_h, "H"}, {I, SDLK_i, "I"}, {J, SDLK_j, "J"}, {K, SDLK_k, "K"}, {L, SDLK_l, "L"}, {M, SDLK_m, "M"},
    {N, SDLK_n, "N"}, {O, SDLK_o, "O"}, {P, SDLK_p, "P"}, {Q, SDLK_q, "Q"}, {R, SDLK_r, "R"}, {S, SDLK_s, "S"},
    {T, SDLK_t, "T"}, {U, SDLK_u, "U"}, {V, SDLK_v, "V"}, {W, SDLK_w, "W"}, {X, SDLK_x, "X"}, {Y, SDLK_y, "Y"},
    {Z, SDLK_z, "Z"}, {Delete, SDLK_DELETE, "Delete"}, {Keypad0, SDLK_KP_0, "Keypad0"},
    {Keypad1, SDLK_KP_1, "Keypad1"}, {Keypad2, SDLK_KP_2, "Keypad2"}, {Keypad3, SDLK_KP_3, "Keypad3"},
    {Keypad4, SDLK_KP_4, "Keypad4"}, {Keypad5, SDLK_KP_5, "Keypad5"}, {Keypad6, SDLK_KP_6, "Keypad6"},
    {Keypad7, SDLK_KP_7, "Keypad7"}, {Keypad8, SDLK_KP_8, "Keypad8"}, {Keypad9, SDLK_KP_9, "Keypad9"},
    {KeypadPeriod, SDLK_KP_PERIOD, "KeypadPeriod"}, {KeypadDivide, SDLK_KP_DIVIDE, "KeypadDivide"},
    {KeypadMultiply, SDLK_KP_MULTIPLY, "KeypadMultiply"}, {KeypadMinus, SDLK_KP_MINUS, "KeypadMinus"},
    {KeypadPlus, SDLK_KP_PLUS, "KeypadPlus"}, {KeypadEnter, SDLK_KP_ENTER, "KeypadEnter"},
    {KeypadEquals, SDLK_KP_EQUALS, "KeypadEquals"}, {UpArrow, SDLK_UP, "UpArrow"},
    {DownArrow, SDLK_DOWN, "DownArrow"}, {RightArrow, SDLK_RIGHT, "RightArrow"}, {LeftArrow, SDLK_LEFT, "LeftArrow"},
    {Insert, SDLK_INSERT, "Insert"}, {Home, SDLK_HOME, "Home"}, {End, SDLK_END, "End"},
    {PageUp, SDLK_PAGEUP, "PageUp"}, {PageDown, SDLK_PAGEDOWN, "PageDown"}, {F1, SDLK_F1, "F1"}, {F2, SDLK_F2, "F2"},
    {F3, SDLK_F3, "F3"}, {F4, SDLK_F4, "F4"}, {F5, SDLK_F5, "F5"}, {F6, SDLK_F6, "F6"}, {F7, SDLK_F7, "F7"},
    {F8, SDLK_F8, "F8"}, {F9, SDLK_F9, "F9"}, {F10, SDLK_F10, "F10"}, {F11, SDLK_F11, "F11"}, {F12, SDLK_F12, "F12"},
    {CapsLock, SDLK_CAPSLOCK, "CapsLock"}, {RightShift, SDLK_RSHIFT, "RightShift"},
    {LeftShift, SDLK_LSHIFT, "LeftShift"}, {RightControl, SDLK_RCTRL, "RightControl"},
    {LeftControl, SDLK_LCTRL, "LeftControl"}, {RightAlt, SDLK_RALT, "RightAlt"}, {LeftAlt, SDLK_LALT, "LeftAlt"},
};
// clang-format on

constexpr auto keyboardKeys = [] {
    // Sized from the table, so a new row reaches this list, and the loop over held keys in
    // `SetTextInput`, by itself.
    std::array<KeyCode, std::size(keyRows)> keys{};
    std::ranges::transform(keyRows, keys.begin(), &KeyRow::code);
    return keys;
}();

// `None` can stand for "not found" because no row carries it; `TranslateKey` relies on that to go
// on to the scancode.
KeyCode FromSymbol(SDL_Keycode symbol) {
    const auto* row = std::ranges::find(keyRows, symbol, &KeyRow::sdl);
    return row == std::end(keyRows) ? None : row->code;
}

// Works only within a run of consecutive codes: `Shifted(A, 3)` is 97 + 3 = 100, which is `D`.
KeyCode Shifted(KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); }

}  // namespace

// The names are string literals, so the view stays good for the whole run. A number in a gap, such
// as 10, finds no row and gives an empty view.
std::string_view KeyName(KeyCode key) {
    if (key == None) return "None";
    if (key == Mouse0) return "Mouse0";
    if (key == Mouse1) return "Mouse1";
    if (key == Mouse2) return "Mouse2";
    const auto* row = std::ranges::find(keyRows, key, &KeyRow::code);
    return row == std::end(keyRows) ? std::string_view{} : row->name;
}

std::span<const KeyCode> KeyboardKeys() { return keyboardKeys; }

KeyCode TranslateKey(const SDL_Keysym& key) {
    // The symbol goes first so that keys follow the player's layout: on a French keyboard the key
    // in the place of Q types an A and is reported as `A`.
    if (const KeyCode code = FromSymbol(key.sym); code != None) return code;

    // A layout without Latin letters or unshifted digits still has the keys in their usual places.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return Shifted(A, key.scancode - SDL_SCANCODE_A);
    // On a French keyboard the 3 key carries a double quote, which has no row; it lies two steps
    // after the 1 key, so it becomes `Alpha3`. SDL puts the scancode of 0 after that of 9, while
    // `Alpha0` comes before `Alpha1`, so 0 needs its own test below.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9)
        return Shifted(Alpha1, key.scancode - SDL_SCANCODE_1);
    return key.scancode == SDL_SCANCODE_0 ? Alpha0 : None;
}

}  // namespace tarnwick
