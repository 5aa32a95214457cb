/*
 * Formats a time into the clock's text and fades its colour, with one routine handle so that a new
 * colour replaces a running fade.
 */
#include "game/match/digital_clock.h"

#include "engine/ui/text.h"

namespace tarnwick {

std::string DigitalClock::GetTimerString(float seconds) {
    // Rounding to hundredths before splitting lets the carry reach the minutes: 59.999 becomes
    // 6000 and reads "1:00.00".
    const int hundredths = RoundToInt(seconds * 100);
    return fmt::format("{}:{:02}.{:02}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

void DigitalClock::Reset() { mainText->text = "0:00"; }

void DigitalClock::ShowSecondsAsTime(float seconds) { mainText->text = GetTimerString(seconds); }

void DigitalClock::SetColor(Color color) {
    // A fade left running would overwrite this colour in its next frame.
    fadeCoroutine.Stop();
    mainText->color = color;
}

void DigitalClock::FadeToColor(Color color, float time) {
    fadeCoroutine.Stop();
    fadeCoroutine = StartRoutine(Fade(color, time));
}

Routine DigitalClock::Fade(Color target, float time) {
    const Color from = mainText->color;
    for (float elapsed = 0; elapsed < time; elapsed += Time::UnscaledDelta()) {
        mainText->color = Lerp(from, target, elapsed / time);
        co_await NextFrame();
    }
    // The loop ends before it reaches the full share, so the exact target is set here; a time of 0
    // comes straight to this line.
    mainText->color = target;
}

}  // namespace tarnwick
