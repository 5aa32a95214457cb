#pragma once

#include <filesystem>
#include <string>

namespace tarnwick {

class SaveFileData;

/// The main user's save on disk: one line of Base64 over its XML, and a ".bak" copy of the save before it.
class SaveFile {
public:
    static constexpr const char* saveFileName = "saveData.twk";
    static constexpr const char* saveFileName2 = "saveData-Beta.twk";

    SaveFile();

    /// Where saves once lay, beside the installed game. It is read when the data folder has none.
    std::filesystem::path oldFolder;

    static std::filesystem::path Path();
    static std::filesystem::path BackupPath();

    /// Throws when the file cannot be read or is not Base64.
    static std::string ReadXml(const std::filesystem::path& path);

    /// Fills `data` from the file or else from the backup. Failures are only logged.
    void Load(SaveFileData& data);
    /// Failures are only logged, and leave a save that loads.
    void Write(const SaveFileData& data);

private:
    std::filesystem::path CurrentOrOldPath() const;

    /// The file failed to load and the backup did not, so the file must not replace the backup.
    bool backupIsOnlyGoodCopy = false;
};

}  // namespace tarnwick
