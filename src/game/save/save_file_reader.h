#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Loads the main user's file at the end of its first frame, and refreshes the statistics that its scene shows.
class SaveFileReader : public Component {
public:
    /// A file that is missing or does not load leaves the main save as it is. The backup is not tried.
    void LoadSave();

private:
    void Start() override;
    Routine LoadAtEndOfFrame();
};

}  // namespace tarnwick
