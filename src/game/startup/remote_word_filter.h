#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

/// The client of the service that knows forbidden words: the settings file's "words".
class RemoteWordFilter {
public:
    /// With nothing when the service could not be asked.
    using Callback = std::function<void(const std::optional<std::string>&)>;

    /// Replaces each character of every forbidden word by `mark`. The callback runs exactly once.
    static Routine Filt(std::string text, Callback callback, std::string mark, int retries);
    static Routine FiltOnce(std::string text, Callback callback, std::string mark);
};

/// Passes the text of the input field on its object through the filter, whenever an edit ends.
class InputSensitive : public Component {
public:
    void Sensitive();
    void CheckInputName(const std::optional<std::string>& text);

private:
    void Start() override;
};

}  // namespace tarnwick
