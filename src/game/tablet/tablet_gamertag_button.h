#pragma once

#include "engine/ui/graphic.h"

namespace tarnwick {

/// A player's profile picture and name.
class TabletGamertagButton : public Component {
public:
    Ref<Graphic> rawImage;
    Ref<Graphic> buttonText;
    Ref<Graphic> border;

    void Show(bool show) {
        for (const Ref<Graphic>& part : {rawImage, buttonText, border}) {
            if (part) part->SetEnabled(show);
        }
    }
};

}  // namespace tarnwick
