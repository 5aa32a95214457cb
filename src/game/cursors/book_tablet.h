#pragma once

#include "engine/core/ref.h"

namespace tarnwick {

class PickCursor;

/// What the book and its pick cursors ask of the tablet that the book raises on its tablet page. The tablet answers
/// it; the book finds it below that page.
class BookTablet {
public:
    virtual ~BookTablet() = default;

    /// Offers a cursor's Accept to the scene's tablet, the one that woke last. False when nothing took it.
    static bool PropagateClick(Ref<PickCursor> cursor) {
        return clickEventReceiver && clickEventReceiver->CurrentlyShown() && clickEventReceiver->OnClick(cursor);
    }

    virtual bool CurrentlyShown() const = 0;
    virtual bool OnClick(Ref<PickCursor> cursor) = 0;
    virtual void OnShowTablet() = 0;
    /// Backs out of everything, so that the next show finds the sidebar.
    virtual void OnHideTablet() = 0;
    virtual void GotoModifiers() = 0;
    /// The tree house's home screen, when the tablet has one.
    virtual void OpenTreehouseHome() = 0;
    // These say whether they handled the press.
    virtual bool OnPressBack(Ref<PickCursor> cursor) = 0;
    virtual bool OnRotateLeft(Ref<PickCursor> cursor) = 0;
    virtual bool OnRotateRight(Ref<PickCursor> cursor) = 0;
    virtual void AccumulateCursorScroll(Ref<PickCursor> cursor, float xScroll, float yScroll) = 0;

protected:
    static inline Ref<BookTablet> clickEventReceiver;
};

}  // namespace tarnwick
