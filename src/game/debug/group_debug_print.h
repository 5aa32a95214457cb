#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

/// For developers: F2 writes every attachment group of the placed pieces to the log, with its links, and warns of
/// whatever in the pieces' parents, children and groups does not agree.
class GroupDebugPrint : public Component {
public:
    /// The dump as it is logged.
    static std::string Dump();
    /// Logs each disagreement as a warning, and answers how many there were.
    static int SanityCheck();

private:
    void Update() override;
};

}  // namespace tarnwick
