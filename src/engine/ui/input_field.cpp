#include "engine/ui/input_field.h"

#include "engine/core/collections.h"
#include "engine/input/desktop.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/text/utf8.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarnwick {
namespace {

constexpr float kBlinkPeriod = 1;
constexpr float kCaretWidth = 2;
constexpr float kSelectionAlpha = 0.25f;
constexpr char32_t kSecretDot = U'•';

Ref<InputField> focused;

bool IsControlCharacter(char32_t c) { return c < U' ' || (c >= 0x7F && c < 0xA0); }

}  // namespace

/// The caret, the selection and the line under unfinished text, in the label's colour.
class InputField::Marks final : public Graphic {
public:
    std::vector<Rect> solid;
    std::vector<Rect> faint;

    void Draw(Painter& painter, float opacity) override {
        for (const Rect& rect : faint) painter.FillRect(rect, color.WithAlpha(opacity * kSelectionAlpha));
        for (const Rect& rect : solid) painter.FillRect(rect, color.WithAlpha(opacity));
    }
};

Ref<InputField> InputField::Focused() { return focused; }

std::string InputField::Value() const { return Utf8::Encode(characters); }

void InputField::SetValue(std::string_view text, bool notify) { Replace(0, Count(characters), text, notify); }

void InputField::Activate() {
    if (IsFocused() || !IsActiveAndEnabled() || !IsInteractable()) return;
    if (focused) focused->Deactivate();
    focused = this;
    textBeforeEdit = Value();
    MoveCaret(Count(characters), false);
    Input::BeginTextInput();
}

void InputField::SelectAll() {
    MoveCaret(0, false);
    MoveCaret(Count(characters), true);
}

void InputField::Deactivate() {
    if (!IsFocused()) return;
    focused = nullptr;
    Input::EndTextInput();
    composition.clear();
    ShowText();
    onEndEdit.Emit(Value());
}

void InputField::Awake() { ShowText(); }

void InputField::OnDisable() {
    Control::OnDisable();
    Deactivate();
}

void InputField::LateUpdate() {
    if (IsFocused() && !IsInteractable()) Deactivate();
    if (label) ShowCaret();
}

void InputField::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    if (followsPointer) Activate();
    if (IsFocused() && composition.empty()) MoveCaret(IndexUnder(pointer), false);
}

void InputField::OnDrag(const Pointer& pointer) {
    if (composition.empty()) MoveCaret(IndexUnder(pointer), true);
}

int InputField::IndexUnder(const Pointer& pointer) const {
    return label ? label->CaretIndexAt(label->Area().ScreenToLocal(pointer.position)) : caret;
}

void InputField::Apply(const TextEdit& edit) {
    switch (edit.kind) {
        case TextEdit::Kind::Insert:
            composition.clear();
            ReplaceSelection(edit.text);
            break;
        case TextEdit::Kind::Compose:
            composition = Utf8::Decode(edit.text);
            ShowText();
            break;
        case TextEdit::Kind::Key:
            // While the input method is at work, the keys are its own.
            if (composition.empty()) edit.control ? ApplyShortcut(edit) : ApplyKey(edit);
            break;
    }
}

void InputField::ApplyKey(const TextEdit& edit) {
    const bool selecting = caret != selectionAnchor;
    const bool collapses = selecting && !edit.shift;
    switch (edit.key) {
        case KeyCode::Backspace:
            Replace(std::max(0, selecting ? SelectionBegin() : caret - 1), SelectionEnd(), "");
            break;
        case KeyCode::Delete: Replace(SelectionBegin(), selecting ? SelectionEnd() : caret + 1, ""); break;
        case KeyCode::LeftArrow: MoveCaret(collapses ? SelectionBegin() : caret - 1, edit.shift); break;
        case KeyCode::RightArrow: MoveCaret(collapses ? SelectionEnd() : caret + 1, edit.shift); break;
        case KeyCode::Home: MoveCaret(0, edit.shift); break;
        case KeyCode::End: MoveCaret(Count(characters), edit.shift); break;
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
            Deactivate();
            onSubmit.Emit();
            break;
        case KeyCode::Escape:
            SetValue(textBeforeEdit);
            Deactivate();
            onCancel.Emit();
            break;
        default: break;
    }
}

void InputField::ApplyShortcut(const TextEdit& edit) {
    if (edit.key == KeyCode::A) {
        SelectAll();
    } else if (edit.key == KeyCode::V) {
        ReplaceSelection(Desktop::ClipboardText());
    } else if (edit.key != KeyCode::C && edit.key != KeyCode::X) {
        ApplyKey(edit);
    } else if (!secret && caret != selectionAnchor) {
        Desktop::SetClipboardText(Utf8::Encode(characters.substr(SelectionBegin(), SelectionEnd() - SelectionBegin())));
        if (edit.key == KeyCode::X) ReplaceSelection("");
    }
}

void InputField::Replace(int begin, int end, std::string_view typed, bool notify) {
    const std::u32string before = characters;
    characters.erase(begin, end - begin);

    std::u32string added = Utf8::Decode(typed);
    std::erase_if(added, IsControlCharacter);
    if (characterLimit > 0) added.resize(Clamp(characterLimit - Count(characters), 0, Count(added)));
    characters.insert(begin, added);

    MoveCaret(begin + Count(added), false);
    ShowText();
    if (notify && characters != before) onValueChanged.Emit(Value());
}

void InputField::MoveCaret(int index, bool extendSelection) {
    caret = Clamp(index, 0, Count(characters));
    if (!extendSelection) selectionAnchor = caret;
    caretMovedAt = Time::Unscaled();
}

void InputField::ShowText() {
    std::u32string shown = characters;
    shown.insert(caret, composition);
    if (secret) shown.assign(shown.size(), kSecretDot);
    if (placeholder) placeholder->SetEnabled(shown.empty());
    if (!label) return;
    label->text = Utf8::Encode(shown);
    label->markup = false;
    label->wrap = multiline;
}

void InputField::ShowCaret() {
    if (!marks) marks = label->SceneObject().AddComponent<Marks>();
    marks->color = label->color;
    marks->solid.clear();
    marks->faint.clear();
    UiRect& area = label->Area();
    if (!IsFocused()) return area.SetAnchoredPosition({0, 0});

    const int shownCaret = caret + Count(composition);
    const Rect bar = label->CaretRect(shownCaret).Expanded({kCaretWidth / 2, 0});
    if (Repeat(Time::Unscaled() - caretMovedAt, kBlinkPeriod) < kBlinkPeriod / 2) marks->solid.push_back(bar);

    const bool composing = !composition.empty();
    for (int i = composing ? caret : SelectionBegin(); i < (composing ? shownCaret : SelectionEnd()); ++i) {
        Rect cell{label->CaretRect(i).min, label->CaretRect(i + 1).max};
        if (cell.Width() <= 0) continue;
        if (composing) cell.max.y = cell.min.y + kCaretWidth;
        (composing ? marks->solid : marks->faint).push_back(cell);
    }

    // The label moves no further than it must to show the caret, and comes back as the text gets shorter.
    const Rect view = area.LocalRect();
    const int axis = multiline ? 1 : 0;
    const Rect last = label->CaretRect(Count(characters) + Count(composition)).Expanded({kCaretWidth / 2, 0});
    Vec2 shift = area.AnchoredPosition();
    shift[axis] = multiline ? std::min(shift.y, std::max(0.0f, view.min.y - last.min.y))
                            : std::max(shift.x, std::min(0.0f, view.max.x - last.max.x));
    shift[axis] = Clamp(shift[axis], (view.min - bar.min)[axis], (view.max - bar.max)[axis]);
    area.SetAnchoredPosition(shift);

    const Rect onScreen = Area().ScreenRect();
    Input::SetTextInputArea(onScreen.min, onScreen.Size());
}

InputField& AddInputField(GameObject& object, float fontSize, Margins padding) {
    AddHitArea(object);
    GameObject& window = AddRect(object, "Window", Placement::Fill(padding));
    window.AddComponent<ClipMask>();

    auto& field = object.AddComponent<InputField>();
    field.placeholder = AddText(window, "Placeholder", "", fontSize, Placement::Fill(), colors::kGrey);
    field.placeholder->alignment = align::kLeft;
    field.placeholder->bestFit = true;
    field.label = AddText(window, "Text", "", fontSize, Placement::Fill(), colors::kBlack);
    field.label->alignment = align::kLeft;
    return field;
}

}  // namespace tarnwick
