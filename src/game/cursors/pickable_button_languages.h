#pragma once

#include "game/cursors/pickable_button.h"

namespace tarnwick {

/// A button of the book that chooses a language. One for which we have no texts changes nothing.
class PickableButtonLanguages : public PickableButton {
public:
    // clang-format off
    enum class ButtonLanguages {
        en, it, de, zhCN, frFR, ja, es, ru, ptBR, ptPT, zhTW, ko, pl, tr, sv, fi, th, vi,
        /// Our texts come with the game, so there is never anything newer to fetch.
        updateLanguages,
    };
    // clang-format on

    ButtonLanguages job = ButtonLanguages::en;

    void OnAccept(Ref<PickCursor> pickCursor) override;

private:
    void Awake() override;
};

}  // namespace tarnwick
