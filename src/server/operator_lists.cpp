/*
 * Keeps the moderators and the words current from two text files in the data folder and, where
 * there is a community, in step with the copies it holds. Both lists go through Take, which
 * settles which copy counts and tells whether the content changed, so that ids are parsed and
 * words handed on only then. IsModerator checks its list at each question, while Refresh goes
 * through both and turns failures into a log line or silence. One mutex covers the state that they
 * share.
 */
#include "server/operator_lists.h"

#include <chrono>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/file.h"
#include "engine/text/strings.h"
#include "server/refusal.h"
#include "server/word_list.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// Lists larger than this are no operator's.
constexpr std::size_t kLargestList = 4 << 20;

// A '#' counts only at the start of a trimmed line: " 42 " gives "42", but "42 # Ann" stays whole
// as an id and matches no user 42.
std::set<std::string> ModeratorIds(const std::string& content) {
    std::set<std::string> ids;
    for (const std::string& line : Split(content, '\n')) {
        const std::string id = Trim(line);
        if (!id.empty() && id.front() != '#') ids.insert(id);
    }
    return ids;
}

// The file clock's epoch differs between standard libraries, so the time is moved to the system
// clock's before it is compared with the community's.
std::int64_t Nanoseconds(fs::file_time_type time) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::file_clock::to_sys(time).time_since_epoch())
        .count();
}

}  // namespace

OperatorLists::OperatorLists(const fs::path& dataFolder, Community* community)
    : community(community),
      moderators{.name = "moderators", .file = dataFolder / "moderators.txt"},
      words{.name = "words", .file = dataFolder / "words.txt"} {}

bool OperatorLists::IsModerator(const std::string& userId) {
    const std::lock_guard lock(mutex);
    // With a community this asks the store each time, and a failure there reaches the caller,
    // unlike in Refresh.
    if (Take(moderators)) moderatorIds = ModeratorIds(moderators.content);
    return moderatorIds.contains(userId);
}

void OperatorLists::Refresh() {
    bool wordsChanged = false;
    {
        const std::lock_guard lock(mutex);
        try {
            if (Take(moderators)) moderatorIds = ModeratorIds(moderators.content);
            wordsChanged = Take(words);
        } catch (const StoreAway&) {
            return;  // the store says so itself; the lists hold as they are
        } catch (const std::exception& failure) {
            Log::Warning("The operator's lists were not read: {}", failure.what());
            return;
        }
    }
    if (wordsChanged) WordList::Set(words.content);
}

// Call with the mutex held.
bool OperatorLists::Take(List& list) {
    std::error_code missing;
    const auto time = fs::last_write_time(list.file, missing);
    const auto size = missing ? 0 : fs::file_size(list.file, missing);
    std::optional<std::pair<fs::file_time_type, std::uintmax_t>> now;
    if (!missing) now.emplace(time, size);
    // A file that disappears or comes back counts as edited too, since `now` is then empty on one
    // side only.
    const bool edited = !list.looked || now != list.seen;
    const std::string fileContent = !edited ? list.fileContent : now ? File::ReadText(list.file, kLargestList) : "";

    const std::string before = list.content;
    if (!community) {
        list.looked = true;
        list.seen = now;
        list.fileContent = list.content = fileContent;
        return list.content != before;
    }
    // The edit counts as seen only once the community has it, so that one made while the database is away is
    // taken to it when it is back.
    std::optional<Community::Text> held = community->ReadText(list.name);
    // The later change wins: a file stamped 200 replaces a community text changed at 100, one
    // stamped 50 is overwritten by it. A deleted file never empties the community's list; it is
    // written anew below.
    if (edited && now && (!held || (held->content != fileContent && Nanoseconds(time) > held->changed))) {
        // The operator's edit, which becomes the community's.
        const Community::Text written{fileContent, Nanoseconds(time)};
        community->WriteText(list.name, written);
        Log::Info("The community's {} are those of {} now", list.name, list.file.string());
        held = written;
    }
    list.looked = true;
    list.seen = now;
    list.fileContent = fileContent;
    list.content = held ? held->content : list.fileContent;
    if (held && list.fileContent != held->content) {
        // Each folder shows the community's list; a disk that is full keeps the file as it was.
        try {
            File::Write(list.file, held->content);
            list.fileContent = held->content;
            // Recording the new stamp keeps this write from passing for an operator's edit at the
            // next look.
            std::error_code ignored;
            list.seen.emplace(fs::last_write_time(list.file, ignored), fs::file_size(list.file, ignored));
            list.unwritten = false;
        } catch (const std::exception& failure) {
            // Warns once until a write succeeds; `fileContent` still differs, so each later call
            // tries again.
            if (!std::exchange(list.unwritten, true))
                Log::Warning("The community's {} were not written into {}: {}", list.name, list.file.string(),
                             failure.what());
        }
    }
    return list.content != before;
}

}  // namespace tarnwick
