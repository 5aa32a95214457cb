/*
 * Answers the game's back-end calls: a sign-in that trades a device's id and token for a session,
 * and named scripts for players and moderators. AddBackendRoutes registers both routes and wraps
 * them in one handler that turns a thrown Refusal into a JSON error and other exceptions into a
 * 500. For a script, a BackendCall is made per request; its Run finds the player behind the
 * session, reads the body, picks the operation from a table, checks the moderator right and wraps
 * the result. Operations check their own input and throw a Refusal to stop. What outlasts a
 * request is held by the Store and the operator lists.
 */
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/crypto.h"
#include "engine/text/numbers.h"
#include "server/background_server.h"
#include "server/json_body.h"
#include "server/operator_lists.h"
#include "server/refusal.h"
#include "server/routes.h"
#include "server/service_keys.h"
#include "server/store.h"
#include "server/word_list.h"

namespace tarnwick {
namespace {

using Json = nlohmann::ordered_json;
using httplib::Request;
using httplib::Response;
using JsonBody::NowInSeconds;
using JsonBody::Text;

// 86,400 seconds. It sets the expiry kept in the store and is also told to the client as
// expiresIn.
constexpr std::int64_t kSessionSeconds = 24 * 60 * 60;
constexpr std::size_t kLongestComment = 1000;
constexpr std::size_t kMostChatLines = 50;
constexpr std::size_t kMostBatchCodes = 100;
// 87,600 hours, the longest ban with an end. In seconds that is 315,360,000, far inside 64 bits. A
// ban without end is asked for with 0 hours instead.
constexpr std::int64_t kLongestBanHours = 24 * 365 * 10;
constexpr std::int64_t kSeatsOfADevice = 4;
constexpr std::size_t kLongestDisplayName = 64;
// The most records one page of ListReports may hold; a larger perPage is refused and not cut down.
constexpr int kLargestPage = 50;
// Report times are read by the moderators' pages as 100-nanosecond ticks since the first day of the year 1.
constexpr std::int64_t kTicksAtEpoch = 621'355'968'000'000'000;
constexpr std::int64_t kTicksPerSecond = 10'000'000;

// The same shape as the error that the handler builds for a Refusal, so clients read both alike.
std::string ErrorBody(int code, const std::string& message) {
    return Json{{"error", {{"code", code}, {"message", message}}}}.dump();
}

/// "2026/01/05 14:07" or "2026-01-05T14:07Z", in UTC, as seconds since the epoch.
std::optional<std::int64_t> ReadPublishTime(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    char tail = 0;
    // The count must be exactly 5: the sixth conversion catches a character left over after the
    // minutes, which makes it 6 and the text invalid.
    const bool slashed =
        std::sscanf(text.c_str(), "%4d/%2d/%2d %2d:%2d%c", &year, &month, &day, &hour, &minute, &tail) == 5;
    // sscanf counts 5 whether or not the literal Z after the minutes matched, so the ending is
    // tested on its own. "2026-01-05T14:07" reads five numbers and is still turned down.
    const bool dashed =
        !slashed &&
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2dZ%c", &year, &month, &day, &hour, &minute, &tail) == 5 &&
        text.ends_with('Z');
    if (!slashed && !dashed) return std::nullopt;
    // Day 31 passes here for any month; short months are sorted out after timegm.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59) return std::nullopt;
    // tm counts months from 0 and years from 1900, so January 2026 is month 0 of year 126. timegm
    // corrects the parts in place: 2026/02/31 becomes 3 March, the day no longer equals 31, and
    // the text is refused.
    std::tm parts{.tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900};
    const std::time_t time = timegm(&parts);
    // timegm carries the 31st of a short month into the next one.
    if (parts.tm_mday != day || parts.tm_mon != month - 1) return std::nullopt;
    return time;
}

/// A level's report arrives as the words of its reason, and the last reason as "其他:" and the player's comment.
/// Answers the reason's number and the comment; a text of none of them counts as the last reason with itself as
/// comment.
std::pair<int, std::string> ReadLevelReason(const std::string& text) {
    // The position in this list is the reason's number, from 0 to 5. A text added in the middle
    // would shift the numbers after it, and one added at the end would take the 6 that stands for
    // the last reason below.
    static constexpr std::string_view kReasons[] = {"不恰当的标题", "不恰当的内容", "垃圾信息",
                                                    "个人信息",     "侵犯版权",     "有故障的关卡"};
    constexpr std::string_view kOther = "其他:";
    // The whole text must match; a listed reason with words after it falls through to the last
    // one.
    for (std::size_t i = 0; i < std::size(kReasons); ++i) {
        if (text == kReasons[i]) return {static_cast<int>(i), ""};
    }
    constexpr int kOtherReason = 6;
    // A text such as "spam", with no known prefix, gives 6 and "spam", so nothing a player wrote
    // is lost.
    return {kOtherReason, text.starts_with(kOther) ? text.substr(kOther.size()) : text};
}

// Cuts the time to the minute, as in "2026-01-05T14:07Z". ReadPublishTime accepts this form, so a
// client can send a batch back with the time it was given.
std::string PublishTimeText(std::int64_t seconds) { return JsonBody::IsoTime(seconds).substr(0, 16) + "Z"; }

/// A call to the back end, with the player whose session came with it.
class BackendCall {
public:
    // Keeps references to the request, the store and the lists, so the object must not outlive the
    // handler that makes it.
    BackendCall(const Request& request, Store& store, OperatorLists& lists)
        : request(request), store(store), lists(lists) {}

    // Does the steps shared by all scripts and then runs the one named. player, body and
    // scriptData are set here, and the operations rely on that.
    Json Run(const std::string& script) {
        // Comes first, as the moderator check, the log and the operations act for this id and not
        // for one that the body claims.
        player = JsonBody::SessionPlayer(store, request.get_header_value("Authorization"));
        body = JsonBody::Parse(request.body, 4);
        // scriptData may be missing and then stays the empty object it starts as, so the
        // operations can search it without a test. A null is no object and is refused.
        const auto data = body.find("scriptData");
        if (data != body.end() && !data->is_object()) throw Refusal(422, "scriptData must be an object");
        if (data != body.end()) scriptData = *data;

        using Script = Json (BackendCall::*)();
        // The flag marks scripts for moderators only. It is the one place where that right is
        // enforced: operations such as SetBan do not check again, so a new entry with false is
        // open to every signed-in player.
        static const std::map<std::string, std::pair<Script, bool>> kScripts{
            {"ootb/post_auth", {&BackendCall::PostAuthentication, false}},
            {"players/report", {&BackendCall::ReportPlayer, false}},
            {"featured/current", {&BackendCall::CurrentFeatured, false}},
            {"moderation/level_reports", {&BackendCall::LevelReports, true}},
            {"moderation/batches/list", {&BackendCall::ListBatches, true}},
            {"moderation/batches/save", {&BackendCall::SaveBatch, true}},
            {"moderation/batches/delete", {&BackendCall::DeleteBatch, true}},
            {"moderation/reports/list", {&BackendCall::ListReports, true}},
            {"moderation/reports/get", {&BackendCall::GetReport, true}},
            {"moderation/reports/acknowledge", {&BackendCall::AcknowledgeReport, true}},
            {"moderation/bans/get", {&BackendCall::GetBan, true}},
            {"moderation/bans/set", {&BackendCall::SetBan, true}},
            {"moderation/bans/lift", {&BackendCall::LiftBan, true}},
        };
        const auto found = kScripts.find(script);
        if (found == kScripts.end()) throw Refusal(404, "there is no script " + script);
        const auto [operation, moderatorsOnly] = found->second;
        if (moderatorsOnly && !IsModerator()) throw Refusal(403, "only moderators may run " + script);
        Log::Info("Player {} runs the script {}", player, script);
        // The result sits under data.response, unlike the sign-in's, whose members stand directly
        // under data.
        return {{"data", {{"response", (this->*operation)()}}}};
    }

private:
    bool IsModerator() const { return lists.IsModerator(player); }

    /// The device's facts come at the top level of the request. A session answers for its own device only.
    Json PostAuthentication() {
        // SignInDevice took the player's user id under this same name, so for the session's owner
        // the two are equal.
        if (Text(body, "deviceId") != player) throw Refusal(403, "the session belongs to another player");
        // The sign-in brings the device's facts; a later call with the device alone asks again who the player is.
        const std::string system = Text(body, "operatingSystem");
        if (!system.empty()) Log::Info("Player {} signed in from {} ({})", player, system, Text(body, "deviceType"));
        Json answer{{"userId", player}, {"moderator", IsModerator()}, {"banned", false}};
        // A ban that has run out is not active, so the player is then told banned: false and gets
        // none of the ban's members.
        if (const auto ban = store.ActiveBan(player, NowInSeconds())) {
            answer["banned"] = true;
            answer["banSeconds"] = ban->seconds;
            // A ban of no length has no end, so no time left to tell.
            if (ban->seconds != 0) {
                // Created at 1000 for 3600 seconds and asked at 1600, the ban has 1000 + 3600 -
                // 1600 = 3000 seconds left.
                answer["banSecondsLeft"] = ban->created + ban->seconds - NowInSeconds();
                answer["banEnds"] = JsonBody::IsoTime(ban->created + ban->seconds);
            }
            answer["banReason"] = ban->reason;
        }
        return answer;
    }

    /// A player reports another player met in a room, with what the chat held then. The names are those that the
    /// two accounts signed in with, whatever the client calls them.
    Json ReportPlayer() {
        // Comes before the input is looked at, so a banned player's report is refused whatever it
        // holds.
        JsonBody::RefuseIfBanned(store, player);
        // A missing seat counts as 1. The reason has no fallback, so a report without one is
        // refused; it must lie between 0 and 4.
        Store::PlayerReport report{
            .reporterId = player,
            .reportedId = Text(scriptData, "reportedID"),
            .reportedSeat = static_cast<int>(Whole(scriptData, "reportedSeat", 1, kSeatsOfADevice, 1)),
            .reason = static_cast<int>(Whole(scriptData, "reportReason", 0, 4, std::nullopt)),
            .comment = Text(scriptData, "comment", kLongestComment),
            .created = NowInSeconds()};
        if (report.reportedId.empty()) throw Refusal(422, "reportedID is needed");
        // The seat is the client's word, so a guest of one's own device cannot be told from oneself.
        if (report.reportedId == player) throw Refusal(422, "a player cannot report their own account");
        // Doubles as the test that the reported account exists: a report against an unknown id
        // ends in a 404 and nothing is stored.
        const auto reportedName = store.PlayerName(report.reportedId);
        if (!reportedName) throw Refusal(404, "no player has the id " + report.reportedId);
        report.reportedName = *reportedName;
        // The reporter may have no name on record; that leaves the field empty and does not stop
        // the report.
        report.reporterName = store.PlayerName(player).value_or("");
        // The chat is optional: a missing or null chatLog gives a report without lines. The limit
        // of 50 counts the lines as sent, empty ones included, though those are dropped below.
        if (const auto lines = scriptData.find("chatLog"); lines != scriptData.end() && !lines->is_null()) {
            if (!lines->is_array() || lines->size() > kMostChatLines) {
                throw Refusal(422, fmt::format("chatLog must list at most {} lines", kMostChatLines));
            }
            for (const Json& line : *lines) {
                // The type is tested first because the other two tests need a string; on a number
                // get_ref would throw, and the caller would get a 500 in place of this 422.
                if (!line.is_string() || !JsonBody::IsPrintable(line) ||
                    line.get_ref<const std::string&>().size() > 512) {
                    throw Refusal(422, "a chat line must be a printable text of at most 512 bytes");
                }
                if (!line.get_ref<const std::string&>().empty()) report.chatLines.push_back(line);
            }
        }
        const std::int64_t id = store.AddPlayerReport(report);
        Log::Info("Player {} reported player {}", player, report.reportedId);
        // The id travels as text, the form that ReportId reads back for the moderators' scripts.
        return {{"recordID", std::to_string(id)}};
    }

    /// The batches whose time has come, latest first: the featured levels that everybody sees.
    Json CurrentFeatured() {
        Json batches = Json::array();
        for (const Store::Batch& batch : store.Batches()) {
            // A batch counts from the very second of its time. DescribeBatch uses the same
            // comparison for "published", so the two agree.
            if (batch.publishAfter <= NowInSeconds()) batches.push_back(DescribeBatch(batch));
        }
        return {{"batches", std::move(batches)}};
    }

    /// How often and why a shared level was reported, and how long ago.
    Json LevelReports() {
        std::string code = Text(scriptData, "code");
        // Codes are compared in capitals, as SaveBatch keeps them, so a moderator may type one in
        // small letters. The unsigned char matters: toupper is not defined for negative values.
        std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
        if (code.empty()) throw Refusal(422, "code is needed");
        if (!store.FindItem(code)) throw Refusal(404, "no level has the code " + code);
        Json breakdown = Json::object();
        Json reports = Json::array();
        // Taken once, so that the ages of all reports and the "now" in the answer refer to the
        // same moment.
        const std::int64_t now = NowInSeconds();
        const auto found = store.ItemReports(code);
        for (const Store::LevelReport& report : found) {
            // Counts by the raw text, starting from 0 for a new one. Two reports with the same
            // listed reason give 2, while free comments that differ are counted apart.
            breakdown[report.reason] = breakdown.value(report.reason, 0) + 1;
            const auto [reason, comment] = ReadLevelReason(report.reason);
            // Carries the raw reason beside its number and comment. The timestamp is in
            // milliseconds, as is "now" below; the age is in seconds and held at 0 should a
            // report's time lie ahead of the clock.
            reports.push_back({{"reporterID", report.userId},
                               {"reason", report.reason},
                               {"reportReason", reason},
                               {"comment", comment},
                               {"timestamp", report.created * 1000},
                               {"ageSeconds", std::max<std::int64_t>(0, now - report.created)}});
        }
        return {{"code", code},
                {"total", found.size()},
                {"now", now * 1000},
                {"breakdown", breakdown},
                {"reports", reports}};
    }

    // Unlike CurrentFeatured, includes batches whose time is still to come; their "published" is
    // false.
    Json ListBatches() {
        Json batches = Json::array();
        for (const Store::Batch& batch : store.Batches()) batches.push_back(DescribeBatch(batch));
        return {{"batches", std::move(batches)}};
    }

    /// A batch that was never kept comes with the id "NULL".
    Json SaveBatch() {
        Store::Batch batch{.name = Text(scriptData, "name")};
        const std::string id = Text(scriptData, "id");
        // With "NULL" the id keeps its default, and the one that the store answers below takes its
        // place. Any other text must be a positive number.
        if (id != "NULL") batch.id = BatchId(id);
        if (batch.name.empty()) throw Refusal(422, "name is needed");
        const auto publishAfter = ReadPublishTime(Text(scriptData, "publishAfter"));
        if (!publishAfter) throw Refusal(422, "publishAfter must be a date as YYYY/MM/DD HH:MM");
        batch.publishAfter = *publishAfter;
        const auto codes = scriptData.find("codes");
        // The list has to be there but may be empty, so a batch can be saved before its levels are
        // chosen.
        if (codes == scriptData.end() || !codes->is_array() || codes->size() > kMostBatchCodes) {
            throw Refusal(422, fmt::format("codes must list at most {} share codes", kMostBatchCodes));
        }
        for (const Json& code : *codes) {
            // The tests run left to right, and the string test must stay first, since get_ref
            // throws on other types. Up to 16 letters or digits pass; whether a level has the code
            // is not looked up here.
            const bool sound = code.is_string() && !code.get_ref<const std::string&>().empty() &&
                               code.get_ref<const std::string&>().size() <= 16 &&
                               std::ranges::all_of(code.get_ref<const std::string&>(),
                                                   [](unsigned char c) { return std::isalnum(c) != 0; });
            if (!sound) throw Refusal(422, "a share code holds letters and digits only");
            std::string upper = code;
            std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
            batch.codes.push_back(upper);
        }
        // The store reports an id it does not hold by this exception. Left to the handler, it
        // would read as a 500 and not as the moderator's mistake.
        try {
            batch.id = store.SaveBatch(batch);
        } catch (const std::invalid_argument&) {
            throw Refusal(404, "no batch has the id " + id);
        }
        Log::Info("Moderator {} saved the featured batch {}", player, batch.id);
        return DescribeBatch(batch);
    }

    Json DeleteBatch() {
        const std::string id = Text(scriptData, "id");
        // "NULL" is refused here by BatchId, as a batch that was never saved cannot be deleted.
        if (!store.DeleteBatch(BatchId(id))) throw Refusal(404, "no batch has the id " + id);
        Log::Info("Moderator {} deleted the featured batch {}", player, id);
        return {{"deleted", id}};
    }

    /// "latestReports" lists reports, the other types rank players; page counts from 0.
    Json ListReports() {
        const std::string type = Text(scriptData, "listingType");
        const int page = static_cast<int>(Whole(scriptData, "page", 0, 1'000'000));
        // Ten per page unless asked otherwise. The lower bound of 1 also keeps the division below
        // from meeting a zero.
        const int perPage = static_cast<int>(Whole(scriptData, "perPage", 1, kLargestPage, 10));
        const bool hideAcknowledged = scriptData.value("hideAcknowledged", false) == true;
        // Rounds up: 21 records at 10 per page give (21 + 9) / 10 = 3 pages, 20 give 2, and none
        // give 0.
        const auto pages = [perPage](std::int64_t total) { return (total + perPage - 1) / perPage; };
        if (type == "latestReports") {
            // playerID may be left empty here, so it is read directly and not through Target,
            // which would refuse that.
            const auto found = store.PlayerReports(Text(scriptData, "playerID"), hideAcknowledged, page, perPage);
            Json records = Json::array();
            for (const Store::PlayerReport& report : found.reports) records.push_back(DescribeReport(report));
            return {{"records", std::move(records)}, {"pages", pages(found.total)}};
        }
        // The last arm throws, so an unknown type is refused before the store is asked for a
        // ranking.
        const Store::Ranking ranking = type == "mostReportedUsers"     ? Store::Ranking::MostReported
                                       : type == "biggestSubmitters"   ? Store::Ranking::BiggestSubmitters
                                       : type == "mostReportedWithNew" ? Store::Ranking::MostReportedWithNew
                                                                       : throw Refusal(422, "listingType is unknown");
        const auto found = store.RankPlayers(ranking, hideAcknowledged, page, perPage);
        Json records = Json::array();
        for (const Store::RankedPlayer& ranked : found.players) {
            records.push_back({{"playerID", ranked.userId},
                               {"playerDisplayName", ranked.name},
                               {"totalReports", ranked.reports},
                               {"totalAcknowledged", ranked.acknowledged},
                               {"latestReport", Ticks(ranked.latest)}});
        }
        return {{"records", std::move(records)}, {"pages", pages(found.total)}};
    }

    // Gives the same members as a list entry, plus the comment and the chat, which the lists leave
    // out.
    Json GetReport() {
        const auto report = store.FindPlayerReport(ReportId());
        if (!report) throw Refusal(404, "there is no such report");
        Json answer = DescribeReport(*report);
        answer["comment"] = report->comment;
        answer["chatLog"] = report->chatLines;
        return answer;
    }

    // Works both ways: false takes an acknowledgement back. The value must be a real boolean,
    // although answers show it as 1 or 0.
    Json AcknowledgeReport() {
        const std::int64_t id = ReportId();
        const auto acknowledged = scriptData.find("acknowledged");
        if (acknowledged == scriptData.end() || !acknowledged->is_boolean()) {
            throw Refusal(422, "acknowledged must be true or false");
        }
        if (!store.AcknowledgePlayerReport(id, *acknowledged)) throw Refusal(404, "there is no such report");
        return {{"recordID", std::to_string(id)}, {"acknowledged", *acknowledged ? 1 : 0}};
    }

    // Also serves as the answer of SetBan and LiftBan, so those show what the store holds after
    // the change. A ban that has run out reads like none. A durationSeconds of 0 means no end, and
    // remainingSeconds is then 0 too.
    Json GetBan() {
        const std::string target = Target();
        const auto ban = store.ActiveBan(target, NowInSeconds());
        if (!ban) return {{"playerID", target}, {"banned", false}};
        return {{"playerID", target},
                {"banned", true},
                {"durationSeconds", ban->seconds},
                {"remainingSeconds", ban->seconds == 0 ? 0 : ban->created + ban->seconds - NowInSeconds()},
                {"reason", ban->reason}};
    }

    /// 0 hours bans for good.
    Json SetBan() {
        const std::string target = Target();
        // No fallback on purpose of meaning: the usual one is 0, which would turn a request
        // without hours into a ban for good. 24 hours are stored as 86,400 seconds.
        const std::int64_t hours = Whole(scriptData, "hours", 0, kLongestBanHours, std::nullopt);
        store.SetBan(target,
                     {.created = NowInSeconds(), .seconds = hours * 3600, .reason = Text(scriptData, "reason")});
        Log::Info("Moderator {} banned player {} for {} h", player, target, hours);
        return GetBan();
    }

    // Does not test whether there was a ban to lift; the answer from GetBan tells how the player
    // stands afterwards.
    Json LiftBan() {
        const std::string target = Target();
        store.LiftBan(target);
        Log::Info("Moderator {} lifted the ban of player {}", player, target);
        return GetBan();
    }

    // Refuses an empty id before a ban script reaches the store.
    std::string Target() const {
        std::string target = Text(scriptData, "playerID");
        if (target.empty()) throw Refusal(422, "playerID is needed");
        return target;
    }

    // Reads the id as text, the way ReportPlayer and DescribeReport give it out. Text that is no
    // number and numbers below 1 get the same 422.
    std::int64_t ReportId() const {
        const auto id = ParseInt64(Text(scriptData, "recordID"));
        if (!id || *id < 1) throw Refusal(422, "recordID must be a report's id");
        return *id;
    }

    static std::int64_t BatchId(const std::string& text) {
        const auto id = ParseInt64(text);
        if (!id || *id < 1) throw Refusal(422, "id must be a batch's id or NULL");
        return *id;
    }

    /// A whole number member within bounds; a missing one reads as `fallback`.
    static std::int64_t Whole(const Json& data, const char* name, std::int64_t lowest, std::int64_t highest,
                              std::optional<std::int64_t> fallback = 0) {
        // A null counts as missing. With a fallback that value is returned as it is, without a
        // test against the bounds, so callers must pass one that fits; without a fallback the code
        // runs on to the refusal.
        const auto member = data.find(name);
        if (member == data.end() || member->is_null()) {
            if (fallback) return *fallback;
        } else if (member->is_number_integer() ||
                   (member->is_number_float() && member->get<double>() == std::floor(member->get<double>()))) {
            // Compared as double and cast only when within bounds, so a value such as 1e30 is
            // refused and does not overflow. A double is exact up to 2^53, far above the bounds in
            // use here.
            const double value = member->get<double>();
            if (value >= static_cast<double>(lowest) && value <= static_cast<double>(highest)) {
                return static_cast<std::int64_t>(value);
            }
        }
        throw Refusal(422, fmt::format("{} must be a whole number from {} to {}", name, lowest, highest));
    }

    // One second after the epoch gives 621,355,968,010,000,000.
    static std::int64_t Ticks(std::int64_t seconds) { return kTicksAtEpoch + seconds * kTicksPerSecond; }

    // Shared by the list and by GetReport, so a report looks the same in both. The names are those
    // stored with the report, not looked up again.
    static Json DescribeReport(const Store::PlayerReport& report) {
        return {{"recordID", std::to_string(report.id)},
                {"reporterID", report.reporterId},
                {"reporterUsername", report.reporterName},
                {"reportedID", report.reportedId},
                {"reportedUsername", report.reportedName},
                {"reportedSeat", report.reportedSeat},
                {"date", Ticks(report.created)},
                {"reportReason", report.reason},
                {"acknowledged", report.acknowledged ? 1 : 0}};
    }

    // Used for players and moderators alike. "published" is worked out at the moment of the answer
    // and is not stored.
    static Json DescribeBatch(const Store::Batch& batch) {
        return {{"id", std::to_string(batch.id)},
                {"name", batch.name},
                {"publishAfter", PublishTimeText(batch.publishAfter)},
                {"published", batch.publishAfter <= NowInSeconds()},
                {"codes", batch.codes}};
    }

    const Request& request;
    Store& store;
    OperatorLists& lists;
    // Empty until Run has resolved the session.
    std::string player;
    Json body;
    // Starts as an object and not as null, for requests that send no scriptData.
    Json scriptData = Json::object();
};

/// Trades the local account's user id and token for a session, as the content service does.
Json SignInDevice(const Request& request, Store& store, const ServiceKeys& keys) {
    // Tests the game's own credential before the body is read; the player's token is a second,
    // separate check further down.
    if (!Crypto::SecretsEqual(request.get_header_value("Authorization"), "Basic " + keys.PlayerCredential())) {
        throw Refusal(401, "the game's credential is needed");
    }
    const Json body = JsonBody::Parse(request.body);
    const std::string userId = Text(body, "deviceId");
    const std::string token = Text(body, "token");
    if (userId.empty() || token.empty()) throw Refusal(422, "deviceId and token are needed");
    // Asked before AdmitPlayer, so that it tells how things stood before this sign-in.
    const bool newUser = !store.KnowsPlayer(userId);
    const std::string displayName = Text(body, "displayName", kLongestDisplayName);
    if (!store.AdmitPlayer(userId, token)) throw Refusal(401, "wrong token");
    // What reports and boards say of the player is this name, not one that a later request makes up.
    if (body.contains("displayName")) store.NamePlayer(userId, WordList::Mask(displayName));
    const std::string session = Crypto::RandomToken(24);
    // The store is given the hash of the session and the client the session itself, so the stored
    // value cannot be sent back as a token. The expiry is a point in time, not a length.
    store.AddSession(Crypto::Sha256Hex(session), userId, NowInSeconds() + kSessionSeconds);
    // Takes the first two characters, so "de-DE" gives "de". A missing header, "*" or anything
    // else that is not two letters falls back to "en".
    std::string language = request.get_header_value("Accept-Language").substr(0, 2);
    if (language.size() != 2 || !std::ranges::all_of(language, [](unsigned char c) { return std::isalpha(c); })) {
        language = "en";
    }
    // newUser is sent as the text "true" or "false", not as a boolean, while expiresIn is a number
    // of seconds.
    return {{"data",
             {{"authToken", session},
              {"userId", userId},
              {"newUser", newUser ? "true" : "false"},
              {"languageCode", language},
              {"expiresIn", kSessionSeconds}}}};
}

}  // namespace

// The handlers keep references to the store, the keys and the lists, so these must live as long as
// the server may still answer.
void AddBackendRoutes(BackgroundServer& server, Store& store, const ServiceKeys& keys, OperatorLists& lists) {
    const auto answer = [](Response& response, const auto& operation) {
        try {
            // The operation runs to its end before the response is touched, so a throw leaves no
            // half-written answer. Turning the JSON into text is inside the try as well, since
            // dump throws on invalid UTF-8.
            response.set_content(operation().dump(), "application/json");
        } catch (const Refusal& refusal) {
            response.status = refusal.status;
            // The code is the status times 100, so a 422 gives 42200; the 50000 further down
            // follows the same pattern.
            Json error{{"error", {{"code", refusal.status * 100}, {"message", refusal.what()}}}};
            JsonBody::DescribeBan(error["error"], refusal);
            response.set_content(error.dump(), "application/json");
        } catch (const std::exception& failure) {
            // The details go to the log alone; the caller gets a fixed message that tells nothing
            // of the cause.
            Log::Error("A back-end call failed: {}", failure.what());
            response.status = 500;
            response.set_content(ErrorBody(50000, "the store failed"), "application/json");
        }
    };
    server.Post("/backend/auth/device", [&store, &keys, answer](const Request& request, Response& response) {
        answer(response, [&] { return SignInDevice(request, store, keys); });
    });
    // Accepts one to four parts of 1 to 32 small letters or underscores, and the group hands the
    // whole name to Run. A script name with digits or capitals would not reach the table, so new
    // entries must keep to this pattern.
    server.Post("/backend/scripts/([a-z_]{1,32}(?:/[a-z_]{1,32}){0,3})",
                [&store, &lists, answer](const Request& request, Response& response) {
                    answer(response, [&] { return BackendCall(request, store, lists).Run(request.matches[1]); });
                });
}

}  // namespace tarnwick
