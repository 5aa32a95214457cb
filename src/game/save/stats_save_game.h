#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace tarnwick {

/// Writes every player's save, or reads the main one back from its file, under the usual name or the second one.
class StatsSaveGame : public Component, public PointerHandler {
public:
    bool useSecondarySave = false;
    /// Writes when set, reads otherwise.
    bool save = true;

    void OnPointerClick(const Pointer& pointer) override;
    /// The main save is replaced only by a document that was read whole.
    void Load() const;
};

/// Keeps the statistics' tracker, and its own object, across scenes.
class StatWatcher : public Component {
public:
    Ref<Object> stats;

private:
    void Start() override;
};

}  // namespace tarnwick
