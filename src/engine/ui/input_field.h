#pragma once

#include <string>

#include "engine/ui/control.h"

namespace tarnwick {

class Text;
struct TextEdit;

/// Text that the player edits. One field at a time has the keyboard, and meanwhile the game sees no keys.
class InputField final : public Control {
public:
    /// Shows the text. It should fill a masked parent, within which it is moved to keep the caret in view.
    Ref<Text> label;
    /// Optional: enabled while the field is empty.
    Ref<Text> placeholder;
    /// In characters; 0 is no limit.
    int characterLimit = 0;
    /// Long text wraps instead of scrolling sideways. Return ends the edit either way.
    bool multiline = false;
    /// Shows a dot for each character, and refuses to copy.
    bool secret = false;
    /// A press on the field starts an edit and a press elsewhere ends it. Off for fields that the game activates.
    bool followsPointer = true;

    Signal<const std::string&> onValueChanged;
    /// However the edit ends. Escape first puts back the text it began with.
    Signal<const std::string&> onEndEdit;
    /// After `onEndEdit`, when Return ended it.
    Signal<> onSubmit;
    /// After `onEndEdit`, when Escape ended it.
    Signal<> onCancel;

    /// The field that has the keyboard, if any.
    static Ref<InputField> Focused();

    std::string Value() const;
    /// Drops control characters and what is over the limit.
    void SetValue(std::string_view text, bool notify = true);

    bool IsFocused() const { return Focused() == this; }
    /// Takes the keyboard, if the field is active and interactable.
    void Activate();
    /// So that what is typed next replaces the whole text.
    void SelectAll();
    void Deactivate();

    void OnPointerDown(const Pointer& pointer) override;
    bool TakesDrags() const override { return IsFocused(); }
    void OnDrag(const Pointer& pointer) override;

private:
    friend class Ui;
    class Marks;

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Apply(const TextEdit& edit);
    void ApplyKey(const TextEdit& edit);
    void ApplyShortcut(const TextEdit& edit);
    void Replace(int begin, int end, std::string_view typed, bool notify = true);
    void ReplaceSelection(std::string_view typed) { Replace(SelectionBegin(), SelectionEnd(), typed); }
    void MoveCaret(int index, bool extendSelection);
    int SelectionBegin() const { return std::min(caret, selectionAnchor); }
    int SelectionEnd() const { return std::max(caret, selectionAnchor); }
    int IndexUnder(const Pointer& pointer) const;
    void ShowText();
    void ShowCaret();

    std::u32string characters;
    std::u32string composition;  // what the input method has not finished yet
    std::string textBeforeEdit;
    int caret = 0;
    int selectionAnchor = 0;
    float caretMovedAt = 0;
    Ref<Marks> marks;
};

/// Makes `object` a field: adds the component, a hit area, and the masked label and placeholder within `padding`.
InputField& AddInputField(GameObject& object, float fontSize, Margins padding = {12, 4});

}  // namespace tarnwick
