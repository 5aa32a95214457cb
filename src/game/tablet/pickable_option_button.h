#pragma once

#include "engine/core/resets.h"
#include "engine/render/screen.h"
#include "game/cursors/pickable_button.h"

namespace tarnwick {

/// A button of the book's options sheets, with one job each. What it changes takes effect at once and is kept as the
/// tablet keeps it: in the save, or in this machine's stored settings.
class PickableOptionButton : public PickableButton {
public:
    enum class OptionButtonJobs {
        GoToControlPage,
        GoToLanguages,
        WindowedToggle,
        ResolutionUp,
        ResolutionDown,
        ResolutionText,
        ResolutionApply,
        VSyncToggle,
        MusicVolume,
        SFXVolume,
        ResetKeyboard,
        ShowVersionToggle,
        TwitchVotingToggle,
        TwitchChatDisplayToggle,
        TwitchChatHostOnlyToggle,
        GoToTwitchPage,
        Back,
        TwitchHelpULR,
        QualityLabelCurrent,
        QualityUp,
        QualityDown,
        BackgroundAudio,
    };

    OptionButtonJobs job = OptionButtonJobs::Back;
    /// The resolution that Apply would choose; every option button that starts takes the screen's.
    static inline Resolution nextResolution{};
    static inline const bool forgetsResolution = Resets::Add(Resets::Engine, [] { nextResolution = {}; });

    /// Those that the screen offers at its current refresh rate, in its order.
    static std::vector<Resolution> ValidResolutions();
    /// One step through the valid resolutions from `nextResolution`; the first one when it is not among them.
    static Resolution StepResolution(int steps);

    void OnAccept(Ref<PickCursor> cursor) override;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowText();
};

/// The music's or the effects' volume, as a knob that a held cursor drags along a track.
class PickableOptionSlider : public PickableButton {
public:
    enum class OptionSliderJobs { Music, SFX };

    OptionSliderJobs job = OptionSliderJobs::Music;
    /// The ends of the track: `bottom` is silence, `top` full volume.
    Ref<GameObject> top;
    Ref<GameObject> bottom;
    Ref<GameObject> slider;
    bool held = false;
    Ref<PickCursor> currentCursor;

    void SetPosition(float value);
    float GetValue() const;
    void SetAssociatedValue(float value) const;
    void UpdateSoundSliderPositions();

    void OnAccept(Ref<PickCursor> cursor) override;
    void HandleEvent(GameEvent& e) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace tarnwick
