/*
 * Turns a typed or pasted share code into a level that a door can take. Submit shows that a lookup
 * is running and starts LookUp, a routine that asks the service for the item, then for its counts
 * and own flags, waiting frame by frame. A good answer is kept in found with its counters, sets
 * validated, joins the recent codes and opens the Recent page; FoundLevel later builds a record
 * from it on request. The lookups counter is shared by overlapping routines, so that the newest
 * one's answer is the one shown.
 */
#include "game/browser/terminal_code_entry.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/input/desktop.h"
#include "engine/text/localization.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/browser/level_terminal.h"
#include "game/input/controller.h"
#include "game/input/on_screen_keyboard.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {
namespace {

constexpr const char* kTick = "<color=#2fb5a3>✓</color>";
constexpr const char* kCross = "<color=#e5483f>✗</color>";

void SetStatus(const Ref<PickableBuildButton>& button, const std::string& text) {
    if (button && button->buttonText) button->buttonText->text = text;
}

}  // namespace

std::string TerminalCodeEntry::FieldText() const {
    return field && field->inputField ? field->inputField->Value() : std::string();
}

void TerminalCodeEntry::Reset() {
    validated = archived = false;
    SetStatus(statusText, "");
    SetStatus(statusCheckmark, "");
}

void TerminalCodeEntry::ActivateField(Ref<PickCursor> cursor) {
    if (!field || !field->inputField) return;
    const Ref<InputField> input = field->inputField;
    const Ref<LevelTerminal> self = terminal;
    input->onValueChanged.Connect(terminal, [self](const std::string&) {
        // Any edit makes the code a new one.
        if (self && !self->codes.validated) self->codes.Reset();
    });
    Controller::LockInputField(input, [self](const std::string& text) {
        PickableButton::ResetMasks();
        if (self) self->codes.Submit(text);
    });
    OnScreenKeyboard::Open(cursor);
    PickableButton::AllowOnlyButtons({field});
}

void TerminalCodeEntry::Submit(const std::string& code) {
    // The code stands exactly as typed: codes are told apart by every character.
    if (code.empty() || validated) return;
    Reset();
    SetStatus(statusText, Translate("Snapshot/LookingUpCode"));
    terminal.StartRoutine(LookUp(code));
}

void TerminalCodeEntry::PasteFromClipboard() {
    std::string text = Desktop::ClipboardText();
    // A line copied from a chat often ends in a line break that nobody typed.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (text.empty()) {
        TerminalNotice("Snapshot/InvalidCode", true);
        Log::Warning("The clipboard doesn't seem to contain a valid code.");
        return;
    }
    // Submit turns back while validated is set, so a paste over a code that is already known has
    // to clear it first.
    Reset();
    if (field && field->inputField) field->inputField->SetValue(text, false);
    Submit(text);
}

std::optional<FeaturedLevelData> TerminalCodeEntry::FoundLevel() const {
    if (!found) return std::nullopt;
    FeaturedLevelData record;
    terminal.SetUgcLevelEntry(record, *found, likes, liked ? 1 : 0, favourite, favourites, false);
    return record;
}

Routine TerminalCodeEntry::LookUp(std::string code) {
    const int lookup = ++lookups;
    terminal.AddLoadingOperation();
    found.reset();
    const auto item = UgcSdk::GetPublishedItem(code);
    while (!item->Ended()) co_await NextFrame();
    std::shared_ptr<UgcSdk::Task<UgcSdk::Counts>> counts;
    std::shared_ptr<UgcSdk::Task<UgcSdk::Flags>> flags;
    // The counts and flags are asked for once the item is known to have a version. If it has none,
    // both pointers stay null, and a null counts is what marks the code as unknown below.
    if (item->done && item->result.version) {
        counts = UgcSdk::GetItemCounts(code);
        flags = UgcSdk::GetOwnFlags(code);
        while (!counts->Ended() || !flags->Ended()) co_await NextFrame();
    }
    // Taken back before the check for an older lookup, since that lookup added one too and would
    // otherwise leave it standing.
    terminal.RemoveLoadingOperation();
    // If lookup 1 is still waiting when a second code is submitted, lookups becomes 2; routine 1
    // then finds 1 != 2 and leaves the page alone, while routine 2 goes on.
    if (lookup != lookups) co_return;

    if (!counts) {
        SetStatus(statusCheckmark, kCross);
        SetStatus(statusText, Translate("Snapshot/InvalidCode"));
        TerminalNotice("Snapshot/CodeNotValidated", true);
        terminal.UpdateVisibility();
        co_return;
    }
    found = item->result;
    // -1 stands for a count that could not be had, so a failed count request does not turn down
    // the code.
    likes = counts->done ? counts->result.likes : -1;
    favourites = counts->done ? counts->result.subscriptions : -1;
    if (flags->done) {
        liked = flags->result.liked;
        favourite = flags->result.subscribed;
    }
    validated = true;
    SetStatus(statusCheckmark, kTick);
    SetStatus(statusText, Translate("Snapshot/LevelName") + " " + found->name);
    // Kept as the service names the level, so a code typed in another case is the same entry.
    if (found->id.empty()) found->id = code;
    StatTracker::Instance().GetSaveFileDataForMainUser().AddRecentSnapshotCode(
        SaveRecords::RecentSnapshotEntry::SnapshotType::Downloaded, found->id, found->name);
    Audio::PostEvent("UI_Snapshot_CodeFound");
    terminal.UpdateVisibility();
    // The level then shows on its own on the Recent page, with its picture and its details.
    terminal.OpenSpecialFilterPage(SpecialFilterType::Recent);
}

}  // namespace tarnwick
