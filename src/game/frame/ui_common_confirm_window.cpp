/*
 * Shows a question and passes the click on to the matching action. The handlers are connected once
 * and read the question at click time, so they serve whichever record OnOpen stored last.
 */
#include "game/frame/ui_common_confirm_window.h"

#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tarnwick {

void UICommonConfirmWindow::OnAwake() {
    yesButton->onClick.Connect(*this, [this] { Answer(std::move(question.yesAction)); });
    noButton->onClick.Connect(*this, [this] { Answer(std::move(question.noAction)); });
}

void UICommonConfirmWindow::OnOpen(const std::any& data) {
    question = RecordOf<UICommonConfirmData>(data);
    titleText->text = TranslateIfTerm(question.title);
    contentText->text = TranslateIfTerm(question.content);

    const bool offersYes = static_cast<bool>(question.yesAction);
    yesButton->SceneObject().SetActive(offersYes);
    noButton->SceneObject().SetActive(!offersYes || (question.noAction && !question.onlyShowYes));
}

void UICommonConfirmWindow::Answer(std::function<void()> action) {
    // The action was moved out of the question into this parameter, so it survives a reopening
    // that overwrites the question.
    Close();
    if (action) action();
}

}  // namespace tarnwick
