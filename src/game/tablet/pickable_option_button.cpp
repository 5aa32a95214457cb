/*
 * Runs the buttons and volume sliders of the book's options pages. An option button acts on its
 * job in OnAccept and then calls ShowText, which Update repeats while the button is visible, so
 * labels follow changes made elsewhere. The resolution buttons work through the static
 * nextResolution: Up and Down step it, the text button shows it, and the screen's resolution
 * changes only when Apply is pressed. A slider takes hold of a cursor in OnAccept, follows it in
 * Update, applies the volume as it moves and saves once on release.
 */
#include "game/tablet/pickable_option_button.h"

#include "engine/audio/audio.h"
#include "engine/core/collections.h"
#include "engine/physics/collider.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_event_manager.h"
#include "game/core/sound_settings.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/pick_cursor.h"
#include "game/input/controller_monitor.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/tablet/tablet_keyboard_config.h"
#include "game/tablet/tablet_options_screen.h"

namespace tarnwick {
namespace {

using Job = PickableOptionButton::OptionButtonJobs;

/// Texture limits from the most detail to the least.
constexpr int kFinestQuality = 0;
constexpr int kCoarsestQuality = 2;

// A writable reference into the main user's save; changes made through it are kept by a later
// KeepOptions call.
SaveFileData& OptionsSave() { return StatTracker::Instance().GetSaveFileDataForMainUser(); }
bool OptionsForMainPlayer() { return ControllerMonitor::Instance().IsMainControllerSet(); }
std::string OptionOnOff(bool on) { return Translate(on ? "RuleBook/On" : "RuleBook/Off"); }

void KeepOptions() { StatTracker::Instance().SaveGameForAllUsers(); }

}  // namespace

std::vector<Resolution> PickableOptionButton::ValidResolutions() {
    const int rate = Screen::CurrentResolution().refreshRate;
    std::vector<Resolution> valid;
    for (const Resolution& offered : Screen::Resolutions()) {
        // The same size can be offered at several refresh rates; keeping the current one stops Up
        // and Down from stepping between entries that look alike.
        if (offered.refreshRate == rate) valid.push_back(offered);
    }
    return valid;
}

Resolution PickableOptionButton::StepResolution(int steps) {
    const std::vector<Resolution> valid = ValidResolutions();
    if (valid.empty()) return nextResolution;
    const auto at = std::ranges::find_if(valid, [](const Resolution& each) {
        return each.width == nextResolution.width && each.height == nextResolution.height;
    });
    if (at == valid.end()) return valid.front();
    // The ends hold instead of wrapping. With three resolutions, Up from index 1 gives 2, and Up
    // again gives min(3, 2) = 2.
    const int index = std::clamp(static_cast<int>(at - valid.begin()) + steps, 0, Count(valid) - 1);
    return valid[index];
}

void PickableOptionButton::Start() {
    nextResolution = {Screen::Width(), Screen::Height(), Screen::CurrentResolution().refreshRate};
    PickableButton::Start();
}

void PickableOptionButton::OnAccept(Ref<PickCursor> cursor) {
    PickableButton::OnAccept(cursor);
    InventoryBook* book = Book().Get();
    switch (job) {
        case Job::GoToControlPage:
            if (book) book->GotoPage(PageTypes::ControlsPage, true, false);
            break;
        case Job::GoToLanguages:
            if (book) book->GotoPage(PageTypes::LanguagesPage, true, false);
            break;
        case Job::WindowedToggle: TabletOptionsScreen::ApplyWindowed(Screen::FullScreen()); break;
        case Job::ResolutionUp: nextResolution = StepResolution(1); break;
        case Job::ResolutionDown: nextResolution = StepResolution(-1); break;
        case Job::ResolutionApply:
            TabletOptionsScreen::ApplyResolution(nextResolution.width, nextResolution.height);
            break;
        case Job::VSyncToggle:
            // The switch works without a main controller too, but is then not written to the save.
            Screen::SetVSync(!Screen::VSync());
            if (OptionsForMainPlayer()) {
                OptionsSave().vSync = Screen::VSync();
                KeepOptions();
            }
            break;
        case Job::ResetKeyboard: TabletKeyboardConfig::ResetToGameKeys(); break;
        case Job::ShowVersionToggle:
            // The save holds the negative, so ShowText turns it round: hideVersion false reads as
            // On.
            OptionsSave().hideVersion = !OptionsSave().hideVersion;
            KeepOptions();
            break;
        case Job::Back:
            // As the Back key does: to where the sheet was opened from, or out.
            if (cursor) cursor->OnBack();
            break;
        case Job::QualityUp:
            // A lower limit means more detail, so Up subtracts: 2 becomes 1, then 0, where it
            // stays.
            TabletOptionsScreen::ApplyQuality(std::max(kFinestQuality, Screen::TextureQualityLimit() - 1));
            break;
        case Job::QualityDown:
            TabletOptionsScreen::ApplyQuality(std::min(kCoarsestQuality, Screen::TextureQualityLimit() + 1));
            break;
        case Job::BackgroundAudio:
            OptionsSave().backgroundAudio = !OptionsSave().backgroundAudio;
            KeepOptions();
            break;
        default: break;
    }
    ShowText();
}

void PickableOptionButton::Update() {
    PickableButton::Update();
    if (visible && initialized) ShowText();
}

void PickableOptionButton::ShowText() {
    if (!buttonText) return;
    std::string& text = buttonText->text;
    switch (job) {
        case Job::WindowedToggle: text = OptionOnOff(!Screen::FullScreen()); break;
        case Job::ResolutionText:
            text = TabletOptionsScreen::GetFormattedResolutionString(nextResolution.width, nextResolution.height);
            break;
        case Job::ResolutionApply: {
            // Only a choice that differs from the screen can be applied.
            const bool differs = nextResolution.width != Screen::Width() || nextResolution.height != Screen::Height();
            Show(differs && visible);
            break;
        }
        case Job::VSyncToggle:
            text = Translate(Screen::VSync() ? "Options/Options/VSyncOn" : "Options/Options/VSyncOff");
            break;
        case Job::ShowVersionToggle:
            if (OptionsForMainPlayer()) text = OptionOnOff(!OptionsSave().hideVersion);
            break;
        case Job::QualityLabelCurrent:
            text = TabletOptionsScreen::GetQualityString(Screen::TextureQualityLimit());
            break;
        case Job::BackgroundAudio:
            // Without a main controller the label keeps its last text.
            if (OptionsForMainPlayer()) text = OptionOnOff(OptionsSave().backgroundAudio);
            break;
        default: break;
    }
}

// The volumes

void PickableOptionSlider::Awake() {
    PickableButton::Awake();
    GameEventManager::ChangeListener<InventoryPageDisplayEvent>(*this, true);
}

void PickableOptionSlider::Start() {
    PickableButton::Start();
    UpdateSoundSliderPositions();
}

void PickableOptionSlider::HandleEvent(GameEvent& e) {
    // Only the slider's own page matters: when it is shown, the knob takes up the volume in force,
    // which may have changed meanwhile.
    if (const auto* shown = e.As<InventoryPageDisplayEvent>(); shown && shown->pageNumber == pageNumber) {
        UpdateSoundSliderPositions();
    }
}

void PickableOptionSlider::SetPosition(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    const Vec3 low = bottom->Position();
    // A value of 0.25 on a track from x = 2 to x = 6 puts the knob at x = 3.
    slider->SetPosition(low + (top->Position() - low) * value);
}

float PickableOptionSlider::GetValue() const {
    const float low = bottom->Position().x;
    const float length = top->Position().x - low;
    // The inverse of SetPosition, measured on x alone. With x = 3 on a track from 2 to 6 it gives
    // 1 / 4 = 0.25; a track running right to left works too, since both differences turn negative.
    // A track without width gives 0 instead of dividing by zero.
    return length == 0 ? 0 : (slider->Position().x - low) / length;
}

void PickableOptionSlider::SetAssociatedValue(float value) const {
    SaveFileData& save = OptionsSave();
    if (job == OptionSliderJobs::SFX) {
        save.soundVolume = value;
        // ApplySoundVolumes takes the music's volume first and the effects' second, so the one
        // that this slider does not control is passed as it stands.
        SaveFileData::ApplySoundVolumes(SoundSettings::Instance().music, value);
    } else {
        save.musicVolume = value;
        SaveFileData::ApplySoundVolumes(value, SoundSettings::Instance().sound);
    }
}

void PickableOptionSlider::UpdateSoundSliderPositions() {
    if (!OptionsForMainPlayer() || !slider) return;
    SetPosition(job == OptionSliderJobs::SFX ? SoundSettings::Instance().sound : SoundSettings::Instance().music);
    // Reading the volume back from the knob also brings the save's field in line with it.
    SetAssociatedValue(GetValue());
}

void PickableOptionSlider::OnAccept(Ref<PickCursor> cursor) {
    PickableButton::OnAccept(cursor);
    held = true;
    currentCursor = cursor;
}

void PickableOptionSlider::Update() {
    PickableButton::Update();
    if (!visible || !initialized || !held) return;
    if (!currentCursor || !currentCursor->Held()) {
        held = false;
        if (!clickSoundEvent.empty()) Audio::PostEvent(clickSoundEvent, SceneObject());
        // Saving waits for the release; the drag itself changes the volume in each visible frame.
        if (OptionsForMainPlayer()) KeepOptions();
        return;
    }
    const Vec3 point = currentCursor->cursorPoint->Position();
    const Vec3 low = bottom->Position();
    // The ends are ordered first because clamp needs its lower bound first, and top may lie left
    // of bottom. A cursor past an end leaves the knob at that end.
    const float x = std::clamp(point.x, std::min(low.x, top->Position().x), std::max(low.x, top->Position().x));
    slider->SetPosition(Vec3{x, low.y, low.z});
    SetAssociatedValue(GetValue());
}

}  // namespace tarnwick
