#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/core/notices.h"

namespace tarnwick {

class MessagingSystem;

/// Shows short notices: those of low priority in a corner, those of high priority in the middle of the screen. It is
/// the display of `Notices`.
class UserMessageManager : public Component {
public:
    using UserMsgPriority = Notices::Priority;

    Template messageHolderPrefab;

    /// Absent, after an error line, when there is none.
    static Ref<UserMessageManager> Instance();

    /// `text` is translated already, or is a term. A tied notice vanishes when the scene changes.
    void UserMessage(std::string_view text, float duration, UserMsgPriority priority, bool tieToCurrentScene);
    void UserMessage(std::string_view text, bool tieToCurrentScene = false) {
        UserMessage(text, 2, UserMsgPriority::Lo, tieToCurrentScene);
    }

private:
    void Awake() override;
    void Start() override { CreateOverlay(); }
    void CreateOverlay();

    static inline Ref<UserMessageManager> instance;
    Ref<MessagingSystem> uiMsg;
};

}  // namespace tarnwick
