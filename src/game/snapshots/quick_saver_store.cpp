// The snapshots saved on this device: their names, their files, and how full a level is.

#include <filesystem>

#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/input/desktop.h"
#include "engine/scene/scenes.h"
#include "engine/storage/crypto.h"
#include "engine/storage/file.h"
#include "engine/storage/lzma.h"
#include "engine/text/strings.h"
#include "game/blocks/placeable.h"
#include "game/blocks/placeable_metadata.h"
#include "game/blocks/placeable_metadata_list.h"
#include "game/core/game_state.h"
#include "game/core/game_xml.h"
#include "game/core/save_folders.h"
#include "game/core/sdk_runtime_data.h"
#include "game/core/worker_thread_manager.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// Bounds the search in GetNewLocalSaveName, where each attempt uses up one sequence number.
constexpr int kMostGeneratedNames = 999999;
constexpr const char* kExtension = ".snapshot";

// Joins the parts without checking them, so callers pass the name through IsPlainName first. The
// name "Barn.003" for a challenge level ends up as "Barn.003.c.snapshot" in the saves folder.
std::string PathInSaves(std::string_view name, LevelTypes levelType) {
    return fmt::format("{}/{}{}{}", SaveFolders::LocalSavesFolder(), name,
                       QuickSaver::GetLocalSaveSuffixForLevelType(levelType), kExtension);
}

/// A name that stays inside its folder: nothing that a path would read as a separator, a way up or an end.
bool IsPlainName(std::string_view name) {
    // The explicit length of 3 keeps the zero character in the search set; without it the view
    // would end before that character. Dots are refused only when they are the whole name, so
    // "a..b" passes.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

// A given list replaces the look at the disk entirely and is compared with the bare name. Without
// one, the name counts as taken if a snapshot of any level type has it.
bool IsTaken(const std::string& name, const QuickSaver::Names* existing) {
    return existing ? Contains(*existing, name) : QuickSaver::CheckLocalSaveExists(name);
}

// Falls back to the raw scene name when the active scene matches no known level.
std::string LevelDisplayName() {
    for (const auto& member : EnumMembers(LevelName{})) {
        if (GameState::GetLevelSceneName(member.value) == Scenes::ActiveName()) {
            return GameState::GetLevelLocalizedName(member.value);
        }
    }
    return Scenes::ActiveName();
}

/// Creates it empty, which keeps the name for us.
void Reserve(const std::string& path) { File::Write(path, std::string_view()); }

// Shared end of both loaders. Every failure, whether empty content, an exception while unpacking
// or malformed XML, is logged with its source and comes back as null.
std::unique_ptr<pugi::xml_document> ReadSnapshot(ByteView content, std::string_view source) {
    if (content.empty()) {
        Log::Error("Snapshot file is empty: {}", source);
        return nullptr;
    }
    try {
        // The limit is handed on here as well, because the callers have measured only the bytes as
        // stored, not the text that comes out of them.
        const auto text = GameXml::GetXmlStringFromBytes(content, QuickSaver::kMaxSnapshotBytes);
        auto document = std::make_unique<pugi::xml_document>();
        // load_buffer parses a copy of its own, so the returned document does not depend on text,
        // which ends with this block.
        const auto parsed = document->load_buffer(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8);
        if (parsed) return document;
        Log::Error("Could not open snapshot file {}: {}", source, parsed.description());
    } catch (const std::exception& failure) {
        Log::Error("Could not open snapshot file {}: {}", source, failure.what());
    }
    return nullptr;
}

}  // namespace

// Reading

std::unique_ptr<pugi::xml_document> QuickSaver::TryLoadSnapshotXMLFromPath(const std::string& path) {
    // With an error code, a missing file is reported here instead of thrown. It has to be checked
    // before the size, since file_size returns the largest possible value on failure.
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) {
        Log::Error("Exception while trying to open file {}: {}", path, error.message());
        return nullptr;
    }
    if (size > kMaxSnapshotBytes) {
        Log::Error("Could not open snapshot file: File too big!");
        return nullptr;
    }
    try {
        // The limit is repeated because the file can grow between the size check and the read.
        // Only FileError needs catching, as ReadSnapshot handles the standard exceptions of its
        // own work.
        return ReadSnapshot(File::ReadBytes(path, kMaxSnapshotBytes), path);
    } catch (const FileError& failure) {
        Log::Error("Exception while trying to open file {}: {}", path, failure.what());
        return nullptr;
    }
}

// Applies the same limit as for files; content of exactly kMaxSnapshotBytes is still accepted.
std::unique_ptr<pugi::xml_document> QuickSaver::TryLoadSnapshotXMLFromBytes(ByteView bytes) {
    if (bytes.size() > kMaxSnapshotBytes) {
        Log::Error("Could not open snapshot file: File too big!");
        return nullptr;
    }
    return ReadSnapshot(bytes, "in memory");
}

// Names

std::string QuickSaver::GetLocalSaveSuffixForLevelType(LevelTypes levelType) {
    // These suffixes are repeated in InferLevelTypeFromFilename and in the lists of both lookups
    // below, so a new level type has to be added in all of them.
    switch (levelType) {
        case LevelTypes::Versus: return ".v";
        case LevelTypes::Challenge: return ".c";
        default: return {};
    }
}

// Goes the opposite way to GetLocalSaveSuffixForLevelType. No suffix, or an unknown one, gives
// Any.
LevelTypes QuickSaver::InferLevelTypeFromFilename(std::string_view name) {
    const std::string suffix = SaveFolders::GetLocalSaveExtraSuffix(name);
    return suffix == ".c" ? LevelTypes::Challenge : suffix == ".v" ? LevelTypes::Versus : LevelTypes::Any;
}

// Pads but never cuts: 7 with 3 digits becomes "007", and 1234 stays "1234".
std::string QuickSaver::GetZeroPaddedNumberString(int value, int minDigits) {
    std::string digits = std::to_string(value);
    // The comparison also protects the subtraction, which is unsigned and would wrap round for a
    // number longer than minDigits.
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    return digits;
}

// Counts per scene in the main user's save data, starting at 1. Each call uses up a number, even
// if the name made from it is then thrown away.
int QuickSaver::GetNextSequenceNumber(const std::string& sceneName) {
    auto& numbers = StatTracker::Instance().GetSaveFileDataForMainUser().snapshotSequenceNumbers;
    const auto found = numbers.find(sceneName);
    const int next = found == numbers.end() ? 1 : found->second + 1;
    numbers[sceneName] = next;
    return next;
}

// Builds names such as "Barn.moth.007", or "Barn.007" without a nickname, and draws numbers until
// one is free. Counting goes by the scene's own name while the text shows the localized one, so a
// change of language continues the same count.
std::optional<std::string> QuickSaver::GetNewLocalSaveName(const Names* existing) {
    const std::string level = LevelDisplayName();
    const std::string& nick = SDKRuntimeData::userNick;
    for (int attempt = 0; attempt < kMostGeneratedNames; ++attempt) {
        const std::string number = GetZeroPaddedNumberString(GetNextSequenceNumber(Scenes::ActiveName()), 3);
        std::string name =
            nick.empty() ? fmt::format("{}.{}", level, number) : fmt::format("{}.{}.{}", level, nick, number);
        // A nickname or a level's name may hold what no file's name can; the caller then takes the other name.
        if (!IsPlainName(name)) return std::nullopt;
        if (!IsTaken(name, existing)) return name;
    }
    return std::nullopt;
}

// The fallback for when the usual name cannot be used: it leaves out the nickname, sanitizes the
// rest and reuses the last number drawn without advancing the count. It makes a single try, and a
// scene without a count gets "000".
std::optional<std::string> QuickSaver::GetAlternateNewLocalSaveName(const Names* existing) {
    const auto& numbers = StatTracker::Instance().GetSaveFileDataForMainUser().snapshotSequenceNumbers;
    const auto found = numbers.find(Scenes::ActiveName());
    const int number = found == numbers.end() ? 0 : found->second;
    std::string name = SanitizePath(fmt::format("{}.{}", LevelDisplayName(), GetZeroPaddedNumberString(number, 3)));
    if (!IsPlainName(name) || IsTaken(name, existing)) return std::nullopt;
    return name;
}

// Returns a full path, not a bare name. A typed name is kept to: if it is unusable the result is
// empty, and no generated name takes its place. Only a suggestion that is blank after trimming and
// sanitizing leads to the generated ones.
std::optional<std::string> QuickSaver::GetValidFilename(std::string_view suggestedName, LevelTypes levelType,
                                                        const Names* existing) {
    const std::string typed = SanitizePath(Trim(suggestedName));
    if (!typed.empty()) {
        // Still needed after SanitizePath, which lets backslashes and ".." through.
        if (!IsPlainName(typed)) return std::nullopt;
        return SaveFolders::EnsureUniqueFilename(PathInSaves(typed, levelType), 0, existing);
    }
    // The second round happens only when the alternate name was unavailable. By then
    // GetNewLocalSaveName draws further numbers, so the alternate gets a new one as well.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string firstReason = "no name could be made";
        if (const auto generated = GetNewLocalSaveName(existing)) {
            try {
                const std::string path = PathInSaves(*generated, levelType);
                // Writing the empty file also tests whether the disk accepts this name. If it does
                // not, the FileError leads on to the alternate name.
                Reserve(path);
                return path;
            } catch (const FileError& failure) {
                firstReason = failure.what();
            }
        }
        const auto alternate = GetAlternateNewLocalSaveName(existing);
        if (!alternate) continue;
        try {
            const std::string path = PathInSaves(*alternate, levelType);
            Reserve(path);
            return path;
        } catch (const FileError& failure) {
            // Both names were refused by the disk, so the reasons are logged together and no
            // second round is tried.
            Log::Error("Couldn't open file for writing:\n Ex1: {}\nEx2: {}", firstReason, failure.what());
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The folder

bool QuickSaver::CheckLocalSaveExistsThreadSafe(const std::string& folder, const std::string& name) {
    // Takes the folder as an argument, so nothing here asks SaveFolders for it. A name that could
    // leave that folder is reported as absent without touching the disk.
    if (!IsPlainName(name)) return false;
    for (const char* suffix : {"", ".c", ".v"}) {
        if (File::Exists(fmt::format("{}/{}{}{}", folder, name, suffix, kExtension))) return true;
    }
    return false;
}

bool QuickSaver::CheckLocalSaveExists(const std::string& name) {
    return CheckLocalSaveExistsThreadSafe(SaveFolders::LocalSavesFolder(), name);
}

// Calls onFound exactly once, before returning. It passes an empty string for a name that is not
// plain, the name with the first suffix that has a file, or the unchanged name if none has.
void QuickSaver::FindLocalSaveFilenameWithoutExt(const std::string& name,
                                                 const std::function<void(const std::string&)>& onFound) {
    if (!IsPlainName(name)) return onFound({});
    for (const char* suffix : {"", ".c", ".v"}) {
        if (File::Exists(fmt::format("{}/{}{}{}", SaveFolders::LocalSavesFolder(), name, suffix, kExtension))) {
            return onFound(name + suffix);
        }
    }
    onFound(name);
}

void QuickSaver::GetLocalSaveFilenamesWithoutExtensions(std::string extension,
                                                        std::function<void(const Names&)> onListed) {
    // Shared by both callbacks: the file job fills the list and the completion callback reads it.
    // The folder is looked up while the job is being set up, on the calling thread.
    auto names = std::make_shared<Names>();
    WorkerThreadManager::Instance().AddFileOpJob(
        [names, extension, folder = SaveFolders::LocalSavesFolder()] {
            for (const std::string& file : SaveFolders::ListFilesNewestFirst(folder, extension)) {
                // stem removes only the last extension, so "Barn.003.c.snapshot" is listed as
                // "Barn.003.c", with its level type still readable.
                names->push_back(fs::path(file).stem().string());
            }
        },
        [names, onListed = std::move(onListed)] { onListed(*names); });
}

void QuickSaver::RecountLocalSaves(const std::function<void()>& onCounted) {
    // Set before the attempt, so a failed count also counts as queried. In that case numLocalSaves
    // keeps its earlier value, and onCounted is called all the same.
    numLocalSavesQueried = true;
    try {
        SaveFolders::CheckSaveFolders();
        numLocalSaves = static_cast<int>(File::List(SaveFolders::LocalSavesFolder(), kExtension).size());
    } catch (const FileError& failure) {
        Log::Error("Could not count the local snapshots: {}", failure.what());
    }
    if (onCounted) onCounted();
}

void QuickSaver::DoLocalSave(std::string_view suggestedName, LevelTypes levelType, bool omitModifiers,
                             const std::function<void(bool success, const std::string& path)>& onDone) const {
    try {
        SaveFolders::CheckSaveFolders();
        // The snapshot is packed before a name is chosen; if packing throws, no sequence number is
        // used up and no empty reserved file stays behind.
        const Bytes packed = GameXml::GetCompressedBytesFromXmlDoc(*GetCurrentXmlSnapshot(omitModifiers));
        const auto path = GetValidFilename(suggestedName, levelType);
        if (!path) return onDone(false, {});
        // For a generated name this replaces the empty file that GetValidFilename wrote to hold
        // it.
        File::Write(*path, packed);
        onDone(true, *path);
    } catch (const std::exception& failure) {
        Log::Error("Couldn't save file: {}", failure.what());
        onDone(false, {});
    }
}

// Fullness

int QuickSaver::CalculateLevelFullness() const {
    // Adds up the costs of pieces that are placed and saveable, leaving out level geometry. Pieces
    // restored as unsaveable therefore add nothing.
    int fullness = 0;
    for (const auto& metadata : GameObject::FindAllOfType<PlaceableMetadata>()) {
        if (metadata->isLevelGeometry) continue;
        const Ref<Placeable> piece =
            metadata->placeableRef ? metadata->placeableRef : metadata->GetComponent<Placeable>();
        if (piece && piece->placed && piece->isSaveable) fullness += piece->placementCost;
    }
    return fullness;
}

// Estimates the same sum from a document without building the level. Blocks with a missing ID or
// an unknown number add nothing, and a document without a "scene" element gives 0, because pugixml
// iterates over an absent node as if it were empty.
int QuickSaver::CalculateLevelFullnessFromXML(const pugi::xml_document& document) {
    const auto blocks = PlaceableMetadataList::Instance();
    if (!blocks) return 0;
    int fullness = 0;
    for (const pugi::xml_node& block : document.child("scene").children("block")) {
        const int number = GameXml::ParseAttrID(block, "blockID", -1);
        if (const auto prototype = number == -1 ? nullptr : blocks->GetPlaceableByIndex(number)) {
            fullness += prototype->placementCost;
        }
    }
    return fullness;
}

// Shared file helpers

std::string QuickSaver::SanitizePath(std::string_view text, std::string_view replacement) {
    // Replaces slashes and zero characters one by one, so "a/b" with "_" gives "a_b". Everything
    // else passes unchanged, which is why the name functions above ask IsPlainName afterwards.
    std::string safe;
    for (const char c : text) {
        if (c == '/' || c == '\0') {
            safe += replacement;
        } else {
            safe += c;
        }
    }
    return safe;
}

// Turns any standard exception from the write into a logged false, so callers need no handler of
// their own.
bool QuickSaver::SaveBytesToFile(ByteView bytes, const std::string& path) {
    try {
        File::Write(path, bytes);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("Exception while saving file: {}", failure.what());
        return false;
    }
}

void QuickSaver::CopyStringToClipboard(const std::string& text) { Desktop::SetClipboardText(text); }

}  // namespace tarnwick
