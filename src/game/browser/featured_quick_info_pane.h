#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Text;

/// The terminal's pane about the selected level.
// TODO(browser): its columns, the level's details, votes, favourites and boards.
class FeaturedQuickInfoPane : public Component {
public:
    Ref<Text> ShareText;

    /// After a share, the level's new share count.
    void SetShareText(int shareCount);
};

}  // namespace tarnwick
