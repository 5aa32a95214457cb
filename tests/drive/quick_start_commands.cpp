#include "drive/drive.h"
#include "game/core/enum_names.h"
#include "game/hub/quicklevel.h"
#include "game/hub/quickstarttreehouse.h"

namespace tarnwick::drive {
namespace {

/// `quickstart` ticks the main menu's quick start, which goes to the tree house as the start button does.
const Command quickstart("quickstart", [](Arguments&, Json&) {
    const auto quick = GameObject::FindFirstOfType<QuickStartTreeHouse>();
    if (!quick) throw std::runtime_error("no quick start in this scene");
    quick->startNow = true;
});

/// `quicklevel LEVEL ANIMAL...` ticks the hub's quick start: the animals are picked, all but the last sit on the
/// couch, and the level starts.
const Command quicklevelCommand("quicklevel", [](Arguments& args, Json&) {
    const auto quick = GameObject::FindFirstOfType<QuickLevel>();
    if (!quick) throw std::runtime_error("no quick level in this scene");
    const auto level = EnumFromName<LevelName>(args.Word());
    if (!level) throw std::runtime_error("no such level");
    quick->targetLevel = *level;
    quick->animalsToSelect.clear();
    while (!args.Empty()) {
        const auto animal = EnumFromName<Animals>(args.Word());
        if (!animal) throw std::runtime_error("no such animal");
        quick->animalsToSelect.push_back(*animal);
    }
    quick->startNow = true;
});

}  // namespace
}  // namespace tarnwick::drive
