/*
 * Loads the main user's save into a fresh profile and installs it only after the whole document
 * has been read, so a throw while reading leaves the current one in place. The StatReader widgets
 * reload last, because the profile has just been replaced.
 */
#include "game/save/save_file_reader.h"

#include "engine/storage/file.h"
#include "game/save/stat_reader.h"
#include "game/save/stat_tracker.h"
#include "game/save/xml_saver.h"

namespace tarnwick {

void SaveFileReader::Start() { StartRoutine(LoadAtEndOfFrame()); }

Routine SaveFileReader::LoadAtEndOfFrame() {
    co_await EndOfFrame();
    LoadSave();
}

void SaveFileReader::LoadSave() {
    if (!File::Exists(SaveFile::Path())) return;
    try {
        auto profile = StatTracker::NewProfile();
        XMLSaver::Load(SaveFile::ReadXml(SaveFile::Path()), *profile);
        StatTracker::Instance().SetSaveFileDataForMainUser(std::move(profile));
        for (const auto& widget : GameObject::FindAllOfType<StatReader>()) widget->Reload();
    } catch (const std::exception& error) {
        Log::Error("Could not load save file: ({}) {}.", TypeName(typeid(error)), error.what());
    }
}

}  // namespace tarnwick
