#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

class Text;

/// Fills a label while the session forms: with what is awaited, and on a host with its address once that is known.
class LobbyWaitingText : public Component {
public:
    Ref<Text> ipLabel;
    bool isHost = false;
    std::string externalIP = "UNASSIGNED";

private:
    void OnEnable() override { firstUpdate = true; }
    void Update() override;

    bool firstUpdate = true;
    bool textReplaced = false;
};

}  // namespace tarnwick
