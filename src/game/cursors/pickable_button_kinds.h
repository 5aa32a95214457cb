#pragma once

#include "game/cursors/page_types.h"
#include "game/cursors/pickable_button.h"

namespace tarnwick {

class LevelSelectController;

/// Acts for as long as a cursor presses it, as the arrows of a list do.
class HoldableButton : public PickableButton {
public:
    bool Held() const { return IsHeld(false); }
    bool HeldWithSprint() const { return IsHeld(true); }

private:
    bool IsHeld(bool withSprint) const;
};

/// Tells its listeners of each press.
class GenericButton : public PickableButton {
public:
    Signal<> onClick;
    Signal<Ref<PickCursor>> onClickWithCursor;

    void OnAccept(Ref<PickCursor> cursor) override;

protected:
    void Start() override;
};

/// Jumps to a page, from which Back returns.
class PickableTableOfContents : public PickableButton {
public:
    PageTypes targetPageType = PageTypes::TableOfContents;
    bool onlineOnly = false;

    void OnAccept(Ref<PickCursor> cursor) override;

private:
    void Update() override;
};

/// Turns the pages of its book.
class PickableInventoryButton : public PickableButton {
public:
    enum class ButtonJobs { NEXTPAGE, PREVIOUSPAGE, CLOSEINVENTORY, ALLITEMS, NOITEMS, GAMEMODE, GOTOPAGE };

    ButtonJobs job = ButtonJobs::NEXTPAGE;
    int gotoPage = 0;

    void OnAccept(Ref<PickCursor> cursor) override;

private:
    void Update() override;
};

/// Opens the link of the main menu's announcement.
class PickableInterfaceButton : public PickableButton {
public:
    /// The term whose text is the link.
    std::string linkTerm;

    void OnAccept(Ref<PickCursor> cursor) override;

private:
    void Start() override;
};

/// A line of a page of rules. The rules are edited on the tablet, so a press only clicks.
class PickableRuleButton : public PickableButton {
public:
    static inline Ref<LevelSelectController> levelSelectController;
};

}  // namespace tarnwick
