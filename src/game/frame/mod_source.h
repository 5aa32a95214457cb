#pragma once

namespace pugi {
class xml_node;
}

namespace tarnwick {

class TuningReader;

/// A set of modifier modes, as rule presets and saved levels carry it. A new one has every modifier off.
struct ModSource {
    int gravityMode = 0;
    int jumpSpeedMode = 0;
    bool wallJumpsDisabled = false;
    bool wallSlidesDisabled = false;
    int sprintSpeedMode = 0;
    int gameSpeedMode = 0;
    bool danceInvincibility = false;
    int invisibilityMode = 0;
    bool mirrorControls = false;
    int platformSpeedMode = 0;
    int rateOfFireMode = 0;
    int multiJumpMode = 0;
    int projectileExplosionMode = 0;
    int characterSizeMode = 0;
    bool jetpackMode = false;
    int postDeathBehaviorMode = 0;
    int cameraFlipMode = 0;
    int doomsdayMeteorsMode = 0;
    int doomsdayLavaMode = 0;
    bool playerPlayerCollisions = false;
    int projectileSpeedMode = 0;
    bool previewModsInTreehouse = false;
    bool forceLobbyModifiers = false;
    bool frictionless = false;

    void ReadFromModSettings();
    /// The tree-house settings are PreviewModsInTreehouse and ForceLobbyModifiers. Nobody is told of the change:
    /// that is Modifiers::OnModifiersDynamicChange.
    void WriteToModSettings(bool includeTreehouseSettings) const;
    bool IsCurrentlyApplied() const;

    bool operator==(const ModSource&) const = default;
    bool CompareTo(const ModSource& other) const { return *this == other; }
    bool HasDefaultValues() const { return *this == ModSource(); }

    void WriteToXmlNode(pugi::xml_node element) const;
    /// A missing attribute is off, and numbers are clamped. A malformed flag throws Parsing::FormatError.
    void ReadFromXmlNode(const pugi::xml_node& element);
    void ReadTuning(TuningReader& tuning);
    /// Brings each mode within its table in Modifiers.
    void ClampNumericValues();
};

}  // namespace tarnwick
