#pragma once

#include "engine/scene/component.h"
#include "game/tablet/tablet_rule.h"

namespace tarnwick {

class TabletButton;

/// The dialog that edits one setting.
// TODO(tablet): the dialog, and these bodies.
class TabletModalOverlay : public Component {
public:
    void Initialize(TabletRule /*overlayType*/, std::function<void()> /*onClosed*/) {}
    void InitializePlayer(TabletRule /*overlayType*/, std::function<void()> /*onClosed*/, Ref<TabletButton> /*button1*/,
                          Ref<TabletButton> /*button2*/, Ref<TabletButton> /*button3*/) {}
    bool IsOpen() const { return false; }
    bool IsOpening() const { return false; }
    void Close() {}
    void OnCancel() { Close(); }
};

}  // namespace tarnwick
