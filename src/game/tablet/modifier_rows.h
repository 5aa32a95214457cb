#pragma once

#include <span>
#include <string>

#include "game/core/tablet_rule.h"
#include "game/frame/mod_source.h"
#include "game/frame/modifiers.h"

namespace tarnwick {

/// How the tablet shows and edits one modifier: its line, its dialog and its message.
struct ModifierRow {
    enum class Kind {
        Mode,
        Flag,
        /// A delay chosen by plus and minus.
        Doomsday,
    };

    TabletRule rule;
    const char* titleTerm;
    /// The key of the dialog's values.
    const char* key;
    Kind kind;
    int Modifiers::*mode = nullptr;
    bool Modifiers::*flag = nullptr;
    // The same in a preset.
    int ModSource::*presetMode = nullptr;
    bool ModSource::*presetFlag = nullptr;
    /// Wall jumps are shown and chosen as allowed, but stored as disabled.
    bool inverted = false;
    int modeCount = 2;
    std::string (*text)(int mode) = nullptr;

    /// What the dialog edits: the mode, or the flag as shown.
    int Get(const Modifiers& mods) const { return mode ? mods.*mode : (mods.*flag != inverted ? 1 : 0); }
    /// Clamps a mode into its table, since values can come from peers.
    void Set(Modifiers& mods, int value) const {
        if (mode) {
            mods.*mode = Modifiers::ClampMode(value, static_cast<std::size_t>(modeCount));
        } else {
            mods.*flag = (value != 0) != inverted;
        }
    }
    /// The flag as it is stored, which is what peers are sent.
    bool Stored(const Modifiers& mods) const { return flag && mods.*flag; }
    std::string Line(const Modifiers& mods) const;
    /// Whether the modifier is as the default rules have it.
    bool IsDefault(const Modifiers& mods) const;

    /// In the order of the modifier page.
    static std::span<const ModifierRow> All();
    static const ModifierRow* Find(TabletRule rule);
};

}  // namespace tarnwick
