/*
 * Stores two separate answers: the check box's state under one key and the reply to the window
 * under another. When the window is enabled it restores the box, and hides itself if the stored
 * reply is yes. The buttons store a reply and close the window, and a refusal also asks the engine
 * to quit.
 */
#include "game/startup/privacy_window.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/numbers.h"
#include "engine/ui/toggle.h"
#include "sdk/outside_links.h"

namespace tarnwick {
namespace {

constexpr const char* kAgreeKey = "PrivacyAgree";
constexpr const char* kAcceptedKey = "PrivacyWindow";

}  // namespace

bool PrivacyWindow::IsAgreed() { return StoredSettings::GetInt(kAgreeKey, 0) == 1; }

void PrivacyWindow::Awake() { toggle->onValueChanged.Connect(*this, &PrivacyWindow::ToggleAgree); }

void PrivacyWindow::OnEnable() {
    if (IsAgreed()) toggle->SetOn(true);
    // A refusal is stored as 0, the same as no answer, so the next start asks again.
    if (StoredSettings::GetInt(kAcceptedKey, 0) == 1) SceneObject().SetActive(false);
}

void PrivacyWindow::ToggleAgree(bool value) {
    StoredSettings::SetInt(kAgreeKey, value ? 1 : 0);
    Log::Info(kAgreeKey + BoolToText(value));
}

void PrivacyWindow::OnClickYesButton() { Answer(true); }

void PrivacyWindow::OnClickNoButton() {
    Answer(false);
    Engine::RequestQuit();
}

void PrivacyWindow::Answer(bool accepted) {
    StoredSettings::SetInt(kAcceptedKey, accepted ? 1 : 0);
    // Saved here, before OnClickNoButton goes on to request the quit.
    StoredSettings::Save();
    SceneObject().SetActive(false);
}

void PrivacyWindow::OnClickHttpPrivacy() { outside_links::kPrivacyPolicy.Open(); }

void PrivacyWindow::OnClickHttpUser() { outside_links::kUserAgreement.Open(); }

void PrivacyWindow::OnClickHttpICP() { outside_links::kSiteRegistration.Open(); }

}  // namespace tarnwick
