/*
 * Keeps the latest request for an on-screen keyboard and a count of requests, both shared by all
 * callers. Shown combines them with the machine's ability and the text field's lock.
 */
#include "game/input/on_screen_keyboard.h"

#include "engine/core/resets.h"
#include "game/input/controller.h"

namespace tarnwick {
namespace {

std::optional<OnScreenKeyboard::Request> lastRequest;
int requests = 0;
// Clears both together, so the count never outlives its request.
const bool forgetsKeyboardRequests = Resets::Add(Resets::Engine, [] {
    lastRequest.reset();
    requests = 0;
});

}  // namespace

void OnScreenKeyboard::Open(Ref<PickCursor> cursor, Rect area) {
    lastRequest = Request{cursor, area};
    ++requests;
}

bool OnScreenKeyboard::Shown() { return Available() && lastRequest && Controller::InputFieldIsActive(); }

const std::optional<OnScreenKeyboard::Request>& OnScreenKeyboard::LastRequest() { return lastRequest; }

int OnScreenKeyboard::Requests() { return requests; }

}  // namespace tarnwick
