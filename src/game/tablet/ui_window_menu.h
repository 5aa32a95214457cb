#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/core/resets.h"
#include "game/input/input_key.h"
#include "game/input/ui_menu.h"

namespace tarnwick {

class Button;

/// The keys' and pads' way through a window of the window layer: it lives on the window's object and listens only
/// while that is open. It then hears every controller before anything else and lets no press past it, so an Accept
/// meant for the window never also reaches a cursor in the book behind it. Releases go on, so that whatever saw a
/// press before the window opened also sees it end.
class UIWindowMenu : public UIMenu {
public:
    /// What Back presses when no menu comes before this one; with none Back does nothing.
    Ref<Button> cancelButton;

    /// Starts again from the map's start node.
    void Show() override;
    void Hide() override;
    void ReceiveEvent(InputEvent& e) override;

private:
    // After the nodes and the map have woken, which deselect and select.
    int ExecutionOrder() const override { return kLate + 1; }
    void Start() override;
    void OnEnable() override { Show(); }
    void OnDisable() override { Hide(); }
    void OnDestroy() override;
    void Update() override;
    void OnBack() override;
    /// Only the window in front shows its selection.
    static void ShowFrontSelection();

    /// The touch controller sends a held direction as new in every frame; it moves the selection once.
    bool IsRepeat(const InputEvent& e);

    std::set<std::pair<const void*, InputKey>> heldDirections;  // by sender
    static inline std::vector<Ref<UIWindowMenu>> openMenus;     // the front one last
    static inline const bool forgetsMenus = Resets::Add(Resets::Engine, [] { openMenus.clear(); });
};

}  // namespace tarnwick
