#pragma once

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "game/browser/featured_level_data.h"
#include "sdk/ugc_sdk.h"

namespace tarnwick {

class PickCursor;
class PickableBuildButton;
class LevelTerminal;

/// The terminal's Codes page: a share code typed or pasted there is looked up at the service, and the level that it
/// finds is the one entry of the Recent page and may go on a door.
class TerminalCodeEntry {
public:
    explicit TerminalCodeEntry(LevelTerminal& terminal) : terminal(terminal) {}
    TerminalCodeEntry(const TerminalCodeEntry&) = delete;
    TerminalCodeEntry& operator=(const TerminalCodeEntry&) = delete;

    Ref<PickableBuildButton> field, statusText, statusCheckmark;
    /// The service knows the code that stands in the field.
    bool validated = false;
    bool archived = false;

    /// What the field holds.
    std::string FieldText() const;
    /// Forgets the code's level and clears what the page says of it.
    void Reset();
    void ActivateField(Ref<PickCursor> cursor);
    /// Looks the code up, unless the code in the field is known already.
    void Submit(const std::string& code);
    void PasteFromClipboard();
    /// Whether the service knew the last code looked up.
    bool Found() const { return found.has_value(); }
    /// The level of the last code that the service knew, as a listed level's record, with its counters.
    std::optional<FeaturedLevelData> FoundLevel() const;

private:
    Routine LookUp(std::string code);

    LevelTerminal& terminal;
    std::optional<UgcSdk::Item> found;
    bool liked = false, favourite = false;
    int likes = -1, favourites = -1;
    /// Every lookup counts up; the answer to an older one is dropped.
    int lookups = 0;
};

}  // namespace tarnwick
