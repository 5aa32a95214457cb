/*
 * Finds what each cursor points at on the tablet and turns it into clicks, hovers and scrolling.
 * GetTopPointedObject serves both clicks and hovers, and Answers decides which layer may respond.
 * Each update first moves the cursors' hovers, then ends those that no cursor holds any more.
 * Scrolling is gathered in scrollImpulse and handed to the current screen in LateUpdate.
 */
#include "game/tablet/tablet.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/pick_cursor.h"
#include "game/input/click_to_back.h"
#include "game/input/controller.h"
#include "game/input/on_screen_keyboard.h"
#include "game/tablet/tablet_modal_overlay.h"
#include "game/tablet/tablet_preset_select_overlay.h"
#include "game/tablet/tablet_screen.h"
#include "game/tablet/tablet_sidebar.h"

namespace tarnwick {
namespace {

// Inactive objects are searched too, so a widget hidden under a cursor is still found when its
// hover is taken back.
Ref<TabletClickable> ClickableOf(Ref<GameObject> object) {
    return object ? object->GetComponentInParent<TabletClickable>(Search::IncludeInactive) : nullptr;
}

}  // namespace

bool Tablet::Answers(Ref<TabletClickableLayer> layer) const {
    if (!layer) return false;
    if (layer == presetLayer) return presetOverlay && presetOverlay->IsOpen();
    if (layer == modalLayer) return modalOverlay && modalOverlay->IsOpen();
    // The sidebar and the main layer exclude each other: while the sidebar is open, the screen
    // behind it does not answer.
    return layer == (tabletSidebar->IsOpen() ? sidebarLayer : mainLayer);
}

Ref<GameObject> Tablet::GetTopPointedObject(const PickCursor& cursor) const {
    if (!canvas) return nullptr;
    static std::vector<Ref<GameObject>> hits;
    const Vec2 tip = cursor.cursorPoint->Position2D();
    Ui::HitTest(canvas->WorldToScreen(WithZ(tip, canvas->SceneObject().Position().z)), hits);
    for (const auto& hit : hits) {
        // The area whose tap leaves a menu lies above the tablet, but keeps out of its way.
        if (hit->GetComponentInParent<ClickToBack>()) continue;
        // The first remaining hit decides. If its layer does not answer, nothing below it is
        // tried, so a press cannot fall through.
        return Answers(hit->GetComponentInParent<TabletClickableLayer>()) ? hit : nullptr;
    }
    return nullptr;
}

bool Tablet::OnClick(Ref<PickCursor> cursor) {
    const auto pointed = GetTopPointedObject(*cursor);
    if (Controller::InputFieldIsActive()) {
        // A press on nothing ends the editing, and one on the focused field is used up here. A
        // press elsewhere goes on to its widget.
        if (!pointed) Controller::UnlockInputField();
        const auto field = pointed ? pointed->GetComponent<InputField>() : nullptr;
        if (field && field->IsFocused()) return true;
    }
    const auto widget = ClickableOf(pointed);
    // False tells the caller that the press was not used. A disabled widget may still accept if it
    // asks to, but never one that is not interactable.
    if (!widget || (widget->disabled && !widget->acceptsWhenDisabled) || !widget->interactable) return false;
    widget->OnAccept(cursor);
    return true;
}

void Tablet::ActivateInputField(Ref<InputField> inputField, std::function<void(const std::string&)> onEndEdit,
                                Ref<PickCursor> cursor) {
    Controller::LockInputField(inputField, std::move(onEndEdit), true);
    OnScreenKeyboard::Open(cursor);
}

// Hovering

void Tablet::Update() {
    if (!CurrentlyShown() || !book->visible) return;
    TrackCursors();
    EndAbandonedHovers();
}

void Tablet::TrackCursors() {
    // Indexing adds a missing cursor with a null object, so its first hover counts as a move from
    // nothing.
    for (const auto& cursor : book->cursors) trackedCursors[cursor];
    // Walks a copy, because entries are removed on the way.
    for (const auto& [cursor, last] : OrderedMap(trackedCursors)) {
        if (!cursor || !Contains(book->cursors, cursor)) {
            MoveHover(cursor, last, nullptr);
            trackedCursors.Remove(cursor);
            continue;
        }
        // A disabled cursor points at nothing, which ends its hover.
        const Ref<GameObject> pointed = cursor->Enabled() ? GetTopPointedObject(*cursor) : nullptr;
        if (pointed == last) continue;
        MoveHover(cursor, last, pointed);
        trackedCursors[cursor] = pointed;
    }
}

// Cursors are counted by widget, so that one passing between two parts of a widget does not end its hover.
void Tablet::MoveHover(Ref<PickCursor> cursor, Ref<GameObject> from, Ref<GameObject> to) {
    if (const auto widget = ClickableOf(from)) {
        widget->RemoveTrackedCursor(cursor);
        // The entry stays even at zero. A cursor moving within a widget takes 1 to 0 and back to
        // 1, and as the entry is still there, OnCursorOver is not called again.
        if (int* count = hoverCounts.Find(widget)) --*count;
    }
    if (const auto widget = ClickableOf(to)) {
        widget->AddTrackedCursor(cursor);
        const bool first = !hoverCounts.Contains(widget);
        ++hoverCounts[widget];
        if (first) widget->OnCursorOver();
    }
}

void Tablet::EndAbandonedHovers() {
    for (const auto& [widget, count] : OrderedMap(hoverCounts)) {
        if (widget && count > 0) continue;
        hoverCounts.Remove(widget);
        if (widget) widget->OnCursorOut();
    }
}

void Tablet::ClearHoverEffects() {
    // The map is emptied first; the counts are then forced to zero so that every hover ends now,
    // not at the next update.
    for (const auto& [cursor, last] : std::exchange(trackedCursors, {})) MoveHover(cursor, last, nullptr);
    for (auto& entry : hoverCounts) entry.second = 0;
    EndAbandonedHovers();
}

// Scrolling

void Tablet::AccumulateCursorScroll(Ref<PickCursor> /*cursor*/, float xScroll, float yScroll) {
    // Multiplied by the frame time, so a held stick scrolls equally far at any frame rate. Several
    // calls in a frame add up.
    scrollImpulse += Vec2(xScroll, yScroll) * Time::Delta();
}

void Tablet::LateUpdate() {
    Vec2 scroll = std::exchange(scrollImpulse, Vec2(0, 0));
    // A mouse has no second stick: a notch of its wheel stands for a short push.
    constexpr float kStickSecondsPerNotch = 0.06f;
    // The wheel is added after that scaling, as notches are already amounts: two notches make
    // 0.12.
    if (CurrentlyShown() && !tabletSidebar->IsOpen()) scroll.y += Input::MouseScrollDelta().y * kStickSecondsPerNotch;
    if (currentScreen && scroll != Vec2(0, 0)) currentScreen->OnCursorScroll(scroll);
}

}  // namespace tarnwick
