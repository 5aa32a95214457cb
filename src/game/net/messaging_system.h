#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/placement.h"

namespace tarnwick {

class MessageComponent;

/// The overlay with the two places for notices.
class MessagingSystem : public Component {
public:
    Ref<MessageComponent> rightCorner;
    Ref<MessageComponent> center;
    /// Where the corner's notices stand: in the screen's corner, or, while a book shows one of its screens (a tablet,
    /// the terminal) whose frame and tabs fill that corner, in front of the screen's panel below the middle's place.
    Placement cornerPlace, cornerPlaceOverScreens;
    /// Whether such a screen shows now; its builder says which screens count. Asked only while a notice shows, which is
    /// seldom, so the screens keep no count of themselves.
    std::function<bool()> screenFillsCorner;

    /// Puts the corner's place where a notice shown now stands clear of whatever covers the view.
    void PlaceCorner();

private:
    /// A screen that rises or goes while a corner notice shows takes the notice along at once, rather than leaving it
    /// under the frame or out in the level until it fades.
    void LateUpdate() override;
    bool ScreenShows() const;

    bool overScreens = false;
};

}  // namespace tarnwick
