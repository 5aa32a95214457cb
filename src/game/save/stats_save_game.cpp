#include "game/save/stats_save_game.h"

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/storage/file.h"
#include "game/frame/game_tuning.h"
#include "game/save/save_file.h"
#include "game/save/stat_reader.h"
#include "game/save/stat_tracker.h"
#include "game/save/xml_saver.h"

namespace tarnwick {

void StatsSaveGame::OnPointerClick(const Pointer& /*pointer*/) {
    bool& secondary = GameTuning::Instance().useSecondarySaveFile;
    const bool before = std::exchange(secondary, useSecondarySave);
    if (save) {
        StatTracker::Instance().SaveGameForAllUsers();
    } else {
        Load();
    }
    secondary = before;
}

void StatsSaveGame::Load() const {
    const std::filesystem::path path = SaveFile::Path();
    if (!File::Exists(path)) return;
    try {
        const std::string xml = SaveFile::ReadXml(path);
        Log::Info("{}", xml);
        // Read into a spare profile: a document refused halfway must not leave the main save half read, for the
        // next save would write it over the file.
        auto profile = StatTracker::NewProfile();
        XMLSaver::Load(xml, *profile);
        StatTracker::Instance().SetSaveFileDataForMainUser(std::move(profile));
        for (const auto& reader : GameObject::FindAllOfType<StatReader>()) reader->Reload();
    } catch (const std::exception& error) {
        Log::Error("Could not load save file: ({}) {}.", TypeName(typeid(error)), error.what());
    }
}

void StatWatcher::Start() {
    stats = &StatTracker::Instance();
    SceneObject().MakePersistent();
}

}  // namespace tarnwick
