#include "game/startup/ui_name_window.h"

#include "engine/audio/audio.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/display_name.h"

namespace tarnwick {

void UINameWindow::OnAwake() {
    // Typing again takes the last complaint away.
    field->onValueChanged.Connect(*this, [this](const std::string&) { problemText->SceneObject().SetActive(false); });
}

void UINameWindow::OnOpen(const std::any& data) {
    question = RecordOf<UINameWindowData>(data);
    field->SetValue(question.current, false);
    problemText->SceneObject().SetActive(false);
    cancelButton->SceneObject().SetActive(question.mayCancel);
    // What is offered goes at one press of OK, which is all that a pad can do, or at the first letter typed.
    field->Activate();
    field->SelectAll();
}

void UINameWindow::OnOk() {
    const std::string name = DisplayName::Tidy(field->Value());
    if (const auto problem = DisplayName::Check(name); problem != DisplayName::Problem::None) {
        problemText->text = Translate(DisplayName::ProblemTerm(problem), DisplayName::kLongest);
        problemText->SceneObject().SetActive(true);
        Audio::PostEvent("UI_Snapshot_Error");
        field->Activate();
        return;
    }
    Close();
    if (const auto callback = question.okCallback) callback(name);
}

void UINameWindow::OnCancel() {
    if (!question.mayCancel) return;
    Close();
}

}  // namespace tarnwick
