#pragma once

namespace pugi {
class xml_node;
}

namespace tarnwick {

class TuningReader;

/// A set of modifier modes, as rule presets and saved levels carry it. A new one has every modifier off.
struct ModSource {
    int GravityMode = 0;
    int JumpSpeedMode = 0;
    bool WallJumpsDisabled = false;
    bool WallSlidesDisabled = false;
    int SprintSpeedMode = 0;
    int GameSpeedMode = 0;
    bool DanceInvincibility = false;
    int InvisibilityMode = 0;
    bool MirrorControls = false;
    int PlatformSpeedMode = 0;
    int RateOfFireMode = 0;
    int MultiJumpMode = 0;
    int ProjectileExplosionMode = 0;
    int CharacterSizeMode = 0;
    bool JetpackMode = false;
    int PostDeathBehaviorMode = 0;
    int CameraFlipMode = 0;
    int DoomsdayMeteorsMode = 0;
    int DoomsdayLavaMode = 0;
    bool PlayerPlayerCollisions = false;
    int ProjectileSpeedMode = 0;
    bool PreviewModsInTreehouse = false;
    bool ForceLobbyModifiers = false;
    bool Frictionless = false;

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
