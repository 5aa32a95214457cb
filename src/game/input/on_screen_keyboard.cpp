#include "game/input/on_screen_keyboard.h"

#include "game/input/controller.h"

namespace tarnwick {
namespace {

std::optional<OnScreenKeyboard::Request> lastRequest;
int requests = 0;

}  // namespace

void OnScreenKeyboard::Open(Ref<PickCursor> cursor, Rect area) {
    lastRequest = Request{cursor, area};
    ++requests;
}

bool OnScreenKeyboard::Shown() { return Available() && lastRequest && Controller::InputFieldIsActive(); }

const std::optional<OnScreenKeyboard::Request>& OnScreenKeyboard::LastRequest() { return lastRequest; }

int OnScreenKeyboard::Requests() { return requests; }

}  // namespace tarnwick
