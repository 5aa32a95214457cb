/*
 * Reads and writes the save with a backup to fall back on. Load tries the main file, or the one in
 * the old folder, then the backup, and notes in backupIsOnlyGoodCopy when only the backup could be
 * read. Write uses that note to decide whether the file on disk may become the new backup, so both
 * calls belong on the same SaveFile object.
 */
#include "game/save/save_file.h"

#include <langinfo.h>
#include <locale.h>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/storage/encoding.h"
#include "engine/storage/file.h"
#include "game/core/parsing.h"
#include "game/frame/game_tuning.h"
#include "game/save/save_file_data.h"
#include "game/save/xml_saver.h"

namespace tarnwick {
namespace {

// Opens the user's locale on the side, which leaves the program's own locale unchanged.
char SystemDecimalPoint() {
    const locale_t system = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!system) return '.';
    // The character is copied out before freelocale, because the text belongs to the locale.
    const char point = *nl_langinfo_l(RADIXCHAR, system);
    freelocale(system);
    return point;
}

void ReadSave(const std::filesystem::path& path, SaveFileData& data) {
    // Stands outside the try, so a missing file or bad Base64 goes straight to the caller; only a
    // wrongly formatted value is worth a second reading.
    const std::string xml = SaveFile::ReadXml(path);
    try {
        XMLSaver::Load(xml, data);
    } catch (const Parsing::FormatError& error) {
        Log::Error("Could not load save file with Invariant culture, trying with current system culture instead. ({})",
                   error.what());
        try {
            XMLSaver::Load(xml, data, SystemDecimalPoint());
        } catch (const std::exception&) {
            throw std::runtime_error("Failed to load save file with both Invariant and current culture");
        }
    }
}

bool TryReadSave(const std::filesystem::path& path, SaveFileData& data, std::string_view what) {
    try {
        ReadSave(path, data);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Could not load {}: ({}) {}.", what, TypeName(typeid(error)), error.what());
        return false;
    }
}

}  // namespace

SaveFile::SaveFile() : oldFolder(Paths::Assets().parent_path()) {}

std::filesystem::path SaveFile::Path() {
    return Paths::Data() / (GameTuning::Instance().useSecondarySaveFile ? saveFileName2 : saveFileName);
}

// The += extends the file name, giving saveData.twk.bak, where /= would add a path component.
std::filesystem::path SaveFile::BackupPath() { return Path() += ".bak"; }

// The old path comes back even when nothing lies there, so callers test that it exists.
std::filesystem::path SaveFile::CurrentOrOldPath() const {
    return File::Exists(Path()) ? Path() : oldFolder / Path().filename();
}

std::string SaveFile::ReadXml(const std::filesystem::path& path) {
    if (!File::Exists(path)) throw FileError("File not found");
    const auto bytes = FromBase64(File::ReadText(path));
    if (!bytes) throw FileError("The file is not Base64");
    return std::string(AsText(*bytes));
}

void SaveFile::Load(SaveFileData& data) {
    const std::filesystem::path path = CurrentOrOldPath();
    backupIsOnlyGoodCopy = false;
    // A first start, and every start of a room's host, which gets a new folder: nothing is wrong.
    if (!File::Exists(path) && !File::Exists(BackupPath())) {
        Log::Info("No save file yet at {}: the game starts a new one", Path().string());
        return;
    }
    if (path != Path()) Log::Warning("Save file not found at {}. Looking again in old path.", Path().string());
    Log::Info("Loading the save {}", path.string());

    // With only a backup present, this attempt fails on the old path and the backup is read next.
    if (TryReadSave(path, data, "save file")) return;
    Log::Info("Trying to load backup file: {}", BackupPath().string());
    backupIsOnlyGoodCopy = TryReadSave(BackupPath(), data, "backup save file");
}

void SaveFile::Write(const SaveFileData& data) {
    try {
        const std::filesystem::path previous = CurrentOrOldPath();
        // Has to come before the write below, which replaces the file being copied.
        if (!backupIsOnlyGoodCopy && File::Exists(previous)) File::Copy(previous, BackupPath());
        // Built before the file is written, so an error here leaves the save on disk as it was.
        Bytes line = data.GetSaveFileBytes();
        line.push_back('\n');
        File::Write(Path(), line);
        // Reached only if the write didn't throw; from here on the main file is good again and may
        // be backed up.
        backupIsOnlyGoodCopy = false;
        Log::Info("Game saved to {}", Path().string());
    } catch (const std::exception& error) {
        Log::Warning("Problem saving game: ({}) {}", TypeName(typeid(error)), error.what());
    }
}

}  // namespace tarnwick
