/*
 * Stores players' presets as compressed XML in the rules folder and keeps the working list in
 * RulePresets in step with those files. Loading runs through the worker's file jobs: one job lists
 * the names, then one job for each name reads the bytes, and the second function of each job
 * handles the result. Saving and deleting do their file work within the call and report through
 * callbacks.
 */
#include <pugixml.hpp>

#include "engine/audio/audio.h"
#include "engine/storage/file.h"
#include "engine/storage/lzma.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/game_xml.h"
#include "game/core/notices.h"
#include "game/core/save_folders.h"
#include "game/core/worker_thread_manager.h"
#include "game/rules/game_rule_preset.h"
#include "game/rules/rule_presets.h"

namespace tarnwick {
namespace {

const std::string kExtension = ".ruleset";

/// Counts the resets of the working list, so that a load begun before one does not add its presets a second time.
int listRevision = 0;

void ShowNotice(const char* term) { Notices::Show(Translate(term), 2, Notices::Priority::Hi, true); }

/// None when the name could not be that of a file in the rules folder.
std::optional<std::string> FreePathFor(const std::string& name) {
    using namespace std::string_view_literals;
    // A slash or backslash could lead to another folder. The sv suffix keeps the null character in
    // the searched set, where a plain C string would end before it.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\\0"sv) != name.npos) return std::nullopt;
    return SaveFolders::EnsureUniqueFilename(SaveFolders::RuleSavesFolder() + "/" + name + kExtension);
}

// Gives null instead of letting a decompression error out, so that a damaged file costs only its
// own preset.
GameRulePreset::Ptr ParsePresetFile(const Bytes& content, const std::string& path) {
    try {
        const auto document = GameXml::GetXmlDocFromBytes(content);
        if (content.empty()) Log::Error("Error reading XML string: {} is empty", path);
        return document ? GameRulePreset::FromXml(*document) : nullptr;
    } catch (const LzmaError& error) {
        Log::Error("Could not decompress ruleset {}: {}", path, error.what());
        return nullptr;
    }
}

GameRulePreset::Ptr SaveCurrentRules(const std::string& nameInput, const std::string& description,
                                     const std::function<void(const std::string&)>& onNameSanitized) {
    const auto preset = GameRulePreset::GetRulesetFromCurrentRules();
    const auto path = FreePathFor(Trim(nameInput.empty() ? Translate("RuleBook/Presets/Custom") : nameInput));
    if (!path) return nullptr;

    // Read back from the path, because making the filename unique may have changed it. Only the
    // last extension goes: "Party.v2.ruleset" gives "Party.v2".
    preset->name = std::filesystem::path(*path).stem();
    preset->description = description;
    preset->pathToFile = *path;
    // Compared with the untrimmed input, so " Party " saved as "Party" is reported too, as is the
    // default name used for empty input.
    if (preset->name != nameInput && onNameSanitized) onNameSanitized(preset->name);

    RulePresets& settings = RulePresets::Instance();
    // The preset joins the list before its file exists, which is why the catch below has to take
    // it out again.
    settings.AddRulePreset(preset, true);
    try {
        SaveFolders::CheckSaveFolders();
        File::Write(*path, GameXml::GetCompressedBytesFromXmlDoc(*preset->GetRulesetXml()));
        return preset;
    } catch (const FileError& error) {
        Log::Error("Couldn't save file: {}", error.what());
        settings.RemoveRulePreset(preset);
        return nullptr;
    }
}

}  // namespace

void GameRulePreset::LoadAllSavedRulesets(bool clearExisting) {
    if (clearExisting) {
        RulePresets::Instance().ResetToPremadeRulesets();
        // Raised before the job below copies it, so that this load's own results still match.
        ++listRevision;
    }

    // Shared by both functions of the job, which may run after this call has returned.
    const auto names = std::make_shared<std::vector<std::string>>();
    WorkerThreadManager::Instance().AddFileOpJob(
        [names, folder = SaveFolders::RuleSavesFolder()] {
            *names = SaveFolders::ListFilesNewestFirst(folder, kExtension);
        },
        [names, revision = listRevision] {
            // If a load starts at revision 3 and another call then clears the list, the count is
            // 4: the first load sees 3 and stops, and the second adds the presets.
            if (revision != listRevision) return;
            for (const std::string& name : *names) LoadRules(name, false);
        });
}

void GameRulePreset::LoadRules(const std::string& filename, bool applyOnLoad) {
    const std::string path = SaveFolders::RuleSavesFolder() + "/" + filename;
    const auto content = std::make_shared<std::optional<Bytes>>();

    const auto read = [path, content] {
        try {
            // A missing file or a failed read leaves the content unset, and the add step then does
            // nothing. An existing but empty file does set it and goes on to ParsePresetFile.
            if (File::Exists(path)) *content = File::ReadBytes(path);
        } catch (const FileError& error) {
            Log::Error("Exception while reading ruleset: {}", error.what());
        }
    };
    const auto add = [path, content, applyOnLoad, revision = listRevision] {
        if (!*content || revision != listRevision) return;
        if (const Ptr preset = ParsePresetFile(**content, path)) {
            preset->pathToFile = path;
            RulePresets::Instance().AddRulePreset(preset, applyOnLoad);
        }
    };
    WorkerThreadManager::Instance().AddFileOpJob(read, add);
}

void GameRulePreset::SaveRules(const std::string& nameInput, const std::string& descriptionInput,
                               const std::function<void(const std::string&)>& onNameSanitized,
                               const std::function<void(Ptr)>& onRulesetCreated) {
    const Ptr preset = SaveCurrentRules(nameInput, descriptionInput, onNameSanitized);
    // Null stands for a refused name as well as a failed write, so both show this notice.
    if (!preset) ShowNotice("Snapshot/InvalidCharacters");
    if (onRulesetCreated) onRulesetCreated(preset);
}

void GameRulePreset::OverwriteRules(Ptr old, const std::string& nameInput, const std::string& descriptionInput,
                                    const std::function<void(const std::string&)>& onNameSanitized,
                                    const std::function<void(Ptr)>& onRulesetCreated) {
    // An unchanged name must not go through SaveRules, which asks for an unused filename while the
    // old file still holds this one. The input is trimmed first, so " Party " still counts as
    // "Party".
    if (!old || old->isPremade || Trim(nameInput) != old->name) {
        SaveRules(nameInput, descriptionInput, onNameSanitized, [old, onRulesetCreated](Ptr preset) {
            // With a null or premade old preset this is a plain save, and nothing is deleted.
            if (preset && old && !old->isPremade) {
                DeleteRuleset(old, [](bool deleted) {
                    if (!deleted) Log::Error("There was a problem deleting the old ruleset.");
                });
            }
            if (onRulesetCreated) onRulesetCreated(preset);
        });
        return;
    }
    const Ptr preset = GetRulesetFromCurrentRules();
    preset->name = old->name;
    preset->description = descriptionInput;
    preset->pathToFile = old->pathToFile;
    try {
        SaveFolders::CheckSaveFolders();
        File::Write(preset->pathToFile, GameXml::GetCompressedBytesFromXmlDoc(*preset->GetRulesetXml()));
    } catch (const FileError& error) {
        Log::Error("Couldn't save file: {}", error.what());
        ShowNotice("Snapshot/InvalidCharacters");
        if (onRulesetCreated) onRulesetCreated(nullptr);
        return;
    }
    RulePresets& settings = RulePresets::Instance();
    // The list changes only after the write has succeeded, so a failure above leaves the old
    // preset listed.
    settings.RemoveRulePreset(old);
    settings.AddRulePreset(preset, true);
    if (onRulesetCreated) onRulesetCreated(preset);
}

// The preset must not be null. Taking the pointer by value keeps the preset alive after the list
// lets go of it.
void GameRulePreset::DeleteRuleset(Ptr preset, const std::function<void(bool)>& onFinish) {
    if (preset->isPremade) return;

    bool deleted = false;
    try {
        // The file goes first: if that throws, the preset stays in the list and onFinish hears
        // false.
        File::Delete(preset->pathToFile);
        RulePresets::Instance().RemoveRulePreset(preset);
        deleted = true;
    } catch (const FileError& error) {
        Log::Error("Could not delete rule file: {}", error.what());
        Log::Error("Could not delete ruleset at {}", preset->pathToFile);
        ShowNotice("Snapshot/CouldNotDelete");
        Audio::PostEvent("UI_Snapshot_Error", GameState::Instance().SceneObject());
    }
    if (onFinish) onFinish(deleted);
}

}  // namespace tarnwick
