#include "game/match/digital_clock.h"

#include "engine/ui/text.h"

namespace tarnwick {

std::string DigitalClock::GetTimerString(float seconds) {
    const int hundredths = RoundToInt(seconds * 100);
    return fmt::format("{}:{:02}.{:02}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

void DigitalClock::Reset() { MainText->text = "0:00"; }

void DigitalClock::ShowSecondsAsTime(float seconds) { MainText->text = GetTimerString(seconds); }

void DigitalClock::SetColor(Color color) {
    fadeCoroutine.Stop();
    MainText->color = color;
}

void DigitalClock::FadeToColor(Color color, float time) {
    fadeCoroutine.Stop();
    fadeCoroutine = StartRoutine(Fade(color, time));
}

Routine DigitalClock::Fade(Color target, float time) {
    const Color from = MainText->color;
    for (float elapsed = 0; elapsed < time; elapsed += Time::UnscaledDelta()) {
        MainText->color = Lerp(from, target, elapsed / time);
        co_await NextFrame();
    }
    MainText->color = target;
}

}  // namespace tarnwick
