#pragma once

#include "game/core/game_event.h"
#include "game/tablet/tablet_screen.h"

namespace tarnwick {

class TabletButton;
class TabletKeyboardConfig;
class TabletSliderButton;
class TabletSubdialogController;
class TabletTextLabel;
class UiRect;

/// The player's own settings: volumes, the window, the picture and the language. Each takes effect at once and is
/// kept: in the save, or in the stored settings for what belongs to this machine rather than to the player.
class TabletOptionsScreen : public TabletScreen, public IGameEventListener {
public:
    static constexpr const char* kWindowedKey = "Windowed";
    static constexpr const char* kQualityKey = "TextureQuality";
    static constexpr const char* kResolutionXKey = "ResolutionX";
    static constexpr const char* kResolutionYKey = "ResolutionY";

    Ref<TabletSliderButton> musicSlider;
    Ref<TabletSliderButton> soundSlider;
    Ref<TabletTextLabel> musicValue;
    Ref<TabletTextLabel> soundValue;
    /// One for each language, named after it.
    std::vector<Ref<TabletButton>> languageButtons;
    /// The line of each option that the dialog edits.
    std::vector<std::pair<TabletRule, Ref<TabletTextLabel>>> lines;
    Ref<TabletSubdialogController> subdialogController;
    Ref<UiRect> keysPage;
    /// The window and the picture.
    Ref<UiRect> displayPage;
    /// Other players, and the touch controls.
    Ref<UiRect> onlinePage;
    Ref<TabletKeyboardConfig> keyboardConfig;
    /// The key of the idle time, which only the room's owner may press.
    Ref<TabletButton> idleTimeKey;

    void OpenKeys() { OpenPage(keysPage); }
    void OpenDisplay() { OpenPage(displayPage); }
    void OpenOnline() { OpenPage(onlinePage); }

    /// With a refresh rate of 0 the rate is left out.
    static std::string GetFormattedResolutionString(int width, int height, int refreshRate = 0);
    static std::string GetQualityString(int quality);
    /// Puts the stored window settings into force; at start-up.
    static void ApplyStoredDisplaySettings();

    // What the display page changes, put into force and kept for this machine; the book's options do the same.
    static void ApplyResolution(int width, int height);
    static void ApplyWindowed(bool windowed);
    static void ApplyQuality(int quality);

    void OnApplyResolution(int width, int height);
    void SetWindowed(bool windowed);
    void SetQuality(int quality);
    /// Nothing while the last change is still settling.
    void OnClickLanguage(const std::string& language);
    /// For the options whose few values a press steps through: whom the camera follows, name tags, chat, play with
    /// other platforms and the touch stick.
    void OnClickNextValue(TabletRule rule);
    /// 2 makes the touch stick follow the thumb, 1 keeps it in place, anything else leaves it.
    static void SetDynamicJoystick(int choice);
    /// How long a player may stand idle in this room before being removed; 0 is no limit. The room's owner, or a player
    /// outside any room, chooses it `asHost`: it is then kept in the save and sent to every machine of the room, where
    /// it takes effect at once.
    static void SetAFKKickTime(int seconds, bool asHost);
    /// The time that holds here: the room's when there is one.
    static int CurrentAFKKickTime();
    static bool MayChooseAFKKickTime();
    /// After an option changed: shows it and keeps it.
    void OnOptionChanged();

    bool OnPressBack(Ref<PickCursor> cursor) override;
    void OnModalOverlayClosed() override { Refresh(); }
    void HandleEvent(GameEvent& e) override;

private:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    /// A change that was settling when the screen went away has settled by the time it returns.
    void OnDisable() override { changingLanguage = false; }
    /// Follows the window when it is resized.
    void Update() override;
    void OpenPage(Ref<UiRect> page);
    void OnTransitionOutBegin() override;
    void OnDestroy() override;

    void Refresh();
    void OnVolumeChanged();
    /// The current language's button filled, the others plain; all of them off while a change settles.
    void RefreshLanguageButtons();
    /// Until the texts have been laid out again in the new language, which takes a few slow frames.
    Routine SettleLanguage();

    Int2 lastScreenSize{0, 0};
    bool changingLanguage = false;
};

}  // namespace tarnwick
