#pragma once

#include "game/cursors/pickable_button.h"

namespace tarnwick {

/// A button of the book that chooses a language. One for which we have no texts changes nothing.
class PickableButtonLanguages : public PickableButton {
public:
    // clang-format off
    enum class ButtonLanguages {
        En, It, De, ZhCn, FrFr, Ja, Es, Ru, PtBr, PtPt, ZhTw, Ko, Pl, Tr, Sv, Fi, Th, Vi,
        /// Our texts come with the game, so there is never anything newer to fetch.
        UpdateLanguages,
    };
    // clang-format on

    ButtonLanguages job = ButtonLanguages::En;

    void OnAccept(Ref<PickCursor> pickCursor) override;

private:
    void Awake() override;
};

}  // namespace tarnwick
