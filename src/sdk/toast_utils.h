#pragma once

#include <string>

#include "engine/core/signal.h"

namespace tarnwick {

/// The platform's short notices. A desktop has none of its own, so whoever can show one listens here.
class ToastUtils {
public:
    static inline Signal<const std::string&> onToast;

    static void Show(const std::string& text) { onToast.Emit(text); }
};

}  // namespace tarnwick
