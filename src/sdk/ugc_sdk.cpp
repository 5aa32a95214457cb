/*
 * Talks to the shared-level service over HTTP and hands each operation's outcome to its caller
 * through a task that is polled. An operation builds a Call, and Start sends it, turns the JSON
 * answer into a typed result with a reader such as ReadItem, and marks the task done or failed.
 * Calls that need a signed-in player first pass WithSession, which queues them while SignIn
 * fetches a session; the queue, the session and the sign-in state sit in the one Connection. Init
 * drops the credentials and the session and fails the queued calls; Login then stores new
 * credentials and signs in. Without a content address, Start fails the task and sends nothing.
 */
#include "sdk/ugc_sdk.h"

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "sdk/later.h"
#include "sdk/launch.h"

namespace tarnwick {
namespace {

using Json = nlohmann::json;

/// What the operations share: the session, and the requests that wait for it.
struct Connection {
    // The token that goes out as "Bearer" with signed-in calls. Empty means that there is none,
    // which is what WithSession tests, so clearing it is how a session is given up.
    std::string session;
    // True from the moment SignIn sends its request until FinishSignIn or Init. While it holds,
    // WithSession queues callers without sending another sign-in.
    bool signingIn = false;
    // Callbacks to be told how the sign-in ended. They are taken out of the list before they run,
    // each to be called once with the outcome.
    std::vector<std::function<void(bool signedIn)>> waiting;
    int generation = 0;  // a new Init drops what an older sign-in would still deliver
};
Connection connection;

// One request, described without the address or the session, so that the same Call can be sent a
// second time after the session was renewed. The operations fill it by position, as in {"GET",
// path, "", "", true}, so the order of the members matters; a short {"GET", path} is a guest call
// without a body.
struct Call {
    std::string method;
    std::string path;  // below the content address
    std::string body{};
    std::string contentType{};
    bool signedIn = false;  // guests may read, but only a signed-in player may write or ask after their own
};

// An empty text stands for no service at all: IsSet, Login, CoverLink and Start each test for that
// before they build a URL from it.
std::string Address() { return SettingsFile::Text("content.address"); }

/// The reason the service gave, or the transport's.
std::string Reason(const HttpResponse& response) {
    // Parsed with exceptions off: a body that is not JSON, such as a proxy's HTML page, gives a
    // discarded value, which is no object, and the reason falls through to the line below.
    const Json answer = Json::parse(response.body, nullptr, false);
    if (answer.is_object() && answer.contains("error") && answer["error"].is_string()) return answer["error"];
    // With neither an error text in the body nor one from the transport, the status has to serve,
    // as in "HTTP 502".
    return response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error;
}

// For ids that become one step of a path. Query strings go through Http::EncodeFields instead.
std::string Segment(const std::string& text) { return Http::Escape(text); }

// Adds the address and the session at the moment of sending. A Call that is sent again after a
// renewal thus carries the new session, though it was built under the old one.
void Send(const Call& call, std::function<void(const HttpResponse&)> onAnswer) {
    HttpRequest request{.method = call.method, .url = Address() + call.path, .body = call.body};
    if (!call.contentType.empty()) request.headers.emplace_back("Content-Type", call.contentType);
    if (call.signedIn) request.headers.emplace_back("Authorization", "Bearer " + connection.session);
    Http::Send(std::move(request), std::move(onAnswer));
}

// Ends a sign-in for everyone who waited. The flag falls and the list is swapped for an empty one
// before the callbacks run, so a callback that calls WithSession again adds to the new list and
// not to the one being walked.
void FinishSignIn(bool signedIn) {
    connection.signingIn = false;
    for (auto& waiter : std::exchange(connection.waiting, {})) waiter(signedIn);
}

// Asks for a new session and gives up the old one at once, so calls made in the meantime wait for
// the answer. While a sign-in is under way no second request goes out, and its answer serves the
// whole waiting list.
void SignIn(const UgcSdk::Credentials& credentials) {
    connection.session.clear();
    if (connection.signingIn) return;
    connection.signingIn = true;
    const Json body{{"userId", credentials.playerId}, {"token", credentials.playerToken}};
    HttpRequest request{.method = "POST",
                        .url = Address() + "/sessions",
                        .headers = {{"Content-Type", "application/json"},
                                    {"Authorization", "Basic " + SettingsFile::Text("content.auth")}},
                        .body = body.dump()};
    // The lambda keeps the generation it was sent under. If that was 3 and Init has since made it
    // 4, the answer is dropped: Init has already told the old waiters false, and anyone waiting
    // now belongs to a newer sign-in.
    Http::Send(std::move(request), [generation = connection.generation](const HttpResponse& response) {
        if (generation != connection.generation) return;
        const Json answer = Json::parse(response.body, nullptr, false);
        // An answer with a good status but no session in it counts as a failed sign-in, since an
        // empty session would read as none in WithSession.
        const bool signedIn = response.Ok() && answer.is_object() && answer.value("session", "") != "";
        if (signedIn) {
            connection.session = answer["session"];
        } else {
            Log::Warning("Could not sign in to the shared levels: {}", Reason(response));
        }
        // Reached on success and on failure alike; without it the queued calls would never end and
        // signingIn would block later sign-ins.
        FinishSignIn(signedIn);
    });
}

/// Runs `then` once a session is there, or with false when there can be none.
void WithSession(const UgcSdk::Credentials& credentials, std::function<void(bool)> then) {
    // With a session at hand the callback runs right here, before WithSession returns.
    if (!connection.session.empty()) return then(true);
    // Queued before the sign-in starts, so that the callback is on the list when the outcome is
    // handed out.
    connection.waiting.push_back(std::move(then));
    if (!connection.signingIn) SignIn(credentials);
}

template <class T>
using TaskOf = std::shared_ptr<UgcSdk::Task<T>>;

/// Sends the call and reads its answer into a new task. A session that the service no longer knows is renewed once.
template <class T>
TaskOf<T> Start(const UgcSdk::Credentials& credentials, Call call, std::function<T(const Json&)> read) {
    // The callbacks below hold the task by shared pointer, so it lives until the answer is in,
    // even when the caller has dropped its own pointer.
    auto task = std::make_shared<UgcSdk::Task<T>>();
    // The one way to fail a task. It takes the ban only where the service's refusal carried one;
    // the other failures leave it empty.
    const auto fail = [task](std::string reason, std::optional<Ban> ban = std::nullopt) {
        task->error = std::move(reason);
        task->ban = std::move(ban);
        task->failed = true;
    };
    if (Address().empty()) {
        // Even this failure, known at once, is left to AnswerLater, so that the caller gets its
        // task back before the task ends, as with a real request.
        AnswerLater([fail] { fail("the settings name no service for shared levels"); });
        return task;
    }
    // Ends the task from an answer. The status is stored first, so it can be read after a failure
    // too.
    auto finish = [task, fail, read = std::move(read)](const HttpResponse& response) {
        task->status = response.status;
        if (!response.Ok()) return fail(Reason(response), ReadBanRefusal(response.body));
        try {
            // Parsing and reading both report trouble by throwing: a body that is not JSON, a
            // missing member or a wrong type all land in the catch, and done stays false. This
            // holds for operations whose reader ignores the answer as well, so an empty body fails
            // them.
            task->result = read(Json::parse(response.body));
            task->done = true;
        } catch (const std::exception&) {
            fail("the service's answer was not understood");
        }
    };
    // A guest call goes out without a session and is not repeated: a 401 ends it as a failure like
    // other refused statuses.
    if (!call.signedIn) {
        Send(call, std::move(finish));
        return task;
    }
    // The credentials and the call are copied into the callbacks, because the arguments of Start
    // are gone by the time the sign-in or the answer arrives.
    WithSession(credentials, [credentials, call, fail, finish = std::move(finish)](bool signedIn) {
        if (!signedIn) return fail("not signed in");
        Send(call, [credentials, call, fail, finish](const HttpResponse& response) {
            // Only a 401 leads to a second try. Other answers, good or bad, end the task here.
            if (response.status != 401) return finish(response);
            connection.session.clear();
            // Starts a sign-in, or joins one that another call with a stale session has begun. The
            // second answer goes straight to finish, so a second 401 fails the task and there is
            // no endless round of renewals.
            WithSession(credentials, [call, fail, finish](bool again) {
                if (!again) return fail("not signed in");
                Send(call, finish);
            });
        });
    });
    return task;
}

// Reads an optional text: a missing member, one of another type, or an object that is no object at
// all gives "". ReadItem can therefore fill most fields without a check and insist on the id
// alone.
std::string Text(const Json& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? member->get<std::string>() : "";
}

// Takes an item leniently, except for its id. Properties that are not texts are skipped, and an
// answer without a version object leaves the version empty.
UgcSdk::Item ReadItem(const Json& answer) {
    UgcSdk::Item item{.id = Text(answer, "id"),
                      .owner = Text(answer, "owner"),
                      .name = Text(answer, "name"),
                      .author = Text(answer, "author"),
                      .description = Text(answer, "description"),
                      .cover = Text(answer, "cover"),
                      .updated = Text(answer, "updated")};
    if (answer.contains("properties") && answer["properties"].is_object()) {
        for (const auto& [key, value] : answer["properties"].items()) {
            if (value.is_string()) item.properties[key] = value;
        }
    }
    if (answer.contains("version") && answer["version"].is_object()) {
        item.version = UgcSdk::Version{Text(answer["version"], "id"), Text(answer["version"], "updated")};
    }
    // Start turns this into "not understood". It also catches answers that are JSON but no item,
    // as Text gives an empty id for those.
    if (item.id.empty()) throw std::runtime_error("an item without an id");
    return item;
}

// Strict where ReadItem is lenient: total and items must be there. One item without an id throws
// out of the loop and fails the whole page.
UgcSdk::Page ReadPage(const Json& answer) {
    UgcSdk::Page page{.total = answer.at("total").get<int>()};
    for (const Json& item : answer.at("items")) page.items.push_back(ReadItem(item));
    return page;
}

std::string Paging(int page, int perPage) {
    return Http::EncodeFields({{"page", std::to_string(page)}, {"perPage", std::to_string(perPage)}});
}

// For calls that write. The last value marks the call as signed in, so each call built here waits
// for a session.
Call JsonCall(std::string method, std::string path, const Json& body) {
    return {std::move(method), std::move(path), body.dump(), "application/json", true};
}

}  // namespace

bool UgcSdk::IsSet() { return !Address().empty(); }

// Returns to the state before any login. Calls that still wait for a session fail here with "not
// signed in"; those already sent still end their own tasks, since only the sign-in answer checks
// the generation.
void UgcSdk::Init() {
    credentials = {};
    ++connection.generation;
    connection.session.clear();
    connection.signingIn = false;
    for (auto& waiter : std::exchange(connection.waiting, {})) waiter(false);
}

// Replaces the player and gives up the old session. Without an address or a player id nothing is
// sent, and calls for guests still work.
void UgcSdk::Login(Credentials given) {
    credentials = std::move(given);
    connection.session.clear();
    if (!Address().empty() && !credentials.playerId.empty()) SignIn(credentials);
}

std::shared_ptr<UgcSdk::Task<UgcSdk::Item>> UgcSdk::CreateItem(const std::string& name, const std::string& author,
                                                               const std::string& description) {
    return Start<Item>(credentials,
                       JsonCall("POST", "/items", {{"name", name}, {"author", author}, {"description", description}}),
                       ReadItem);
}

std::shared_ptr<UgcSdk::Task<std::vector<std::string>>> UgcSdk::UploadItemFile(const std::string& id,
                                                                               const std::string& path,
                                                                               const std::string& data) {
    const Call call{"PUT", "/items/" + Segment(id) + "/file?" + Http::EncodeFields({{"path", path}}), data,
                    "application/xml", true};
    // A task that is done may still list files here: the request succeeded, and the caller has to
    // look at the result to learn whether each file did.
    return Start<std::vector<std::string>>(
        credentials, call, [](const Json& answer) { return answer.at("failed").get<std::vector<std::string>>(); });
}

std::shared_ptr<UgcSdk::Task<std::string>> UgcSdk::UploadItemResource(const std::string& id, const std::string& path,
                                                                      const std::string& png) {
    const Call call{"POST", "/items/" + Segment(id) + "/pictures?" + Http::EncodeFields({{"path", path}}), png,
                    "image/png", true};
    return Start<std::string>(credentials, call,
                              [](const Json& answer) { return answer.at("link").get<std::string>(); });
}

std::shared_ptr<UgcSdk::Task<UgcSdk::Item>> UgcSdk::UpdateItem(const std::string& id, const Metadata& metadata) {
    Json body{{"name", metadata.name},
              {"author", metadata.author},
              {"cover", metadata.cover},
              {"properties", metadata.properties}};
    // Left out of the body when not given, so the service can tell "keep it" from an empty
    // description. The other fields are sent in each update, empty or not.
    if (metadata.description) body["description"] = *metadata.description;
    return Start<Item>(credentials, JsonCall("PATCH", "/items/" + Segment(id), body), ReadItem);
}

std::shared_ptr<UgcSdk::Task<UgcSdk::Item>> UgcSdk::SubmitVersion(const std::string& id, const std::string& version,
                                                                  const std::string& description) {
    return Start<Item>(
        credentials,
        JsonCall("POST", "/items/" + Segment(id) + "/versions", {{"version", version}, {"description", description}}),
        ReadItem);
}

// Sends page and page size in each search and the filters only where they differ from their
// defaults: a lowest rate of 0, a highest of 1 or 0 days adds no field. A lowest rate of 0.25 goes
// out as lowestRate=0.25.
std::shared_ptr<UgcSdk::Task<UgcSdk::Page>> UgcSdk::SearchPublishedItems(const Search& search) {
    HttpFields fields{{"page", std::to_string(search.page)}, {"perPage", std::to_string(search.perPage)}};
    if (!search.nameText.empty()) fields.emplace_back("name", search.nameText);
    if (!search.sortKey.empty()) fields.emplace_back("sort", search.sortKey);
    // Each property becomes a field under its own key, beside the fixed names such as "page" and
    // "sort".
    for (const auto& [key, value] : search.properties) fields.emplace_back(key, value);
    if (search.cutoffDays > 0) fields.emplace_back("days", std::to_string(search.cutoffDays));
    if (search.lowestCompletionRate > 0)
        fields.emplace_back("lowestRate", fmt::format("{}", search.lowestCompletionRate));
    if (search.highestCompletionRate < 1) {
        fields.emplace_back("highestRate", fmt::format("{}", search.highestCompletionRate));
    }
    if (!search.owner.empty()) fields.emplace_back("owner", search.owner);
    return Start<Page>(credentials, {"GET", "/items?" + Http::EncodeFields(fields)}, ReadPage);
}

// The path names no player: whose items are meant follows from the session, hence the signed-in
// call.
std::shared_ptr<UgcSdk::Task<UgcSdk::Page>> UgcSdk::ListOwnItems(int page, int perPage) {
    return Start<Page>(credentials, {"GET", "/items/mine?" + Paging(page, perPage), "", "", true}, ReadPage);
}

std::shared_ptr<UgcSdk::Task<UgcSdk::Page>> UgcSdk::ListSubscribedItems(int page, int perPage) {
    return Start<Page>(credentials, {"GET", "/items/subscribed?" + Paging(page, perPage), "", "", true}, ReadPage);
}

// Builds the link from the settings and the id without asking the service, so a link says nothing
// about whether the level or its cover exists.
std::string UgcSdk::CoverLink(const std::string& id) {
    if (Address().empty() || id.empty()) return "";
    return Address() + "/items/" + Segment(id) + "/cover";
}

std::shared_ptr<UgcSdk::Task<UgcSdk::Item>> UgcSdk::GetPublishedItem(const std::string& id) {
    return Start<Item>(credentials, {"GET", "/items/" + Segment(id)}, ReadItem);
}

std::shared_ptr<UgcSdk::Task<std::vector<UgcSdk::VersionEntry>>> UgcSdk::ListVersionEntries(
    const std::string& id, const std::string& versionId, int page, int perPage) {
    const Call call{"GET",
                    "/items/" + Segment(id) + "/versions/" + Segment(versionId) + "/entries?" + Paging(page, perPage)};
    // An entry without a path or link is kept with an empty text, while an answer without
    // "entries" fails the task.
    return Start<std::vector<VersionEntry>>(credentials, call, [](const Json& answer) {
        std::vector<VersionEntry> entries;
        for (const Json& entry : answer.at("entries")) entries.push_back({Text(entry, "path"), Text(entry, "link")});
        return entries;
    });
}

std::shared_ptr<UgcSdk::Task<UgcSdk::Counts>> UgcSdk::GetItemCounts(const std::string& id) {
    return Start<Counts>(credentials, {"GET", "/items/" + Segment(id) + "/counts"}, [](const Json& answer) {
        return Counts{answer.at("likes").get<int>(), answer.at("subscriptions").get<int>()};
    });
}

std::shared_ptr<UgcSdk::Task<UgcSdk::Flags>> UgcSdk::GetOwnFlags(const std::string& id) {
    return Start<Flags>(credentials, {"GET", "/items/" + Segment(id) + "/flags", "", "", true}, [](const Json& answer) {
        return Flags{answer.at("liked").get<bool>(), answer.at("subscribed").get<bool>()};
    });
}

std::shared_ptr<UgcSdk::Task<bool>> UgcSdk::DeleteItem(const std::string& id) {
    return Start<bool>(credentials, {"DELETE", "/items/" + Segment(id), "", "", true},
                       [](const Json&) { return true; });
}

// Like and unlike share one path and differ in the method, PUT to set and DELETE to take back. The
// count comes from the answer and is not reckoned here.
std::shared_ptr<UgcSdk::Task<int>> UgcSdk::LikeItem(const std::string& id, bool like) {
    return Start<int>(credentials, {like ? "PUT" : "DELETE", "/items/" + Segment(id) + "/like", "", "", true},
                      [](const Json& answer) { return answer.at("likes").get<int>(); });
}

std::shared_ptr<UgcSdk::Task<int>> UgcSdk::SubscribeItem(const std::string& id, bool subscribe) {
    return Start<int>(credentials,
                      {subscribe ? "PUT" : "DELETE", "/items/" + Segment(id) + "/subscription", "", "", true},
                      [](const Json& answer) { return answer.at("subscriptions").get<int>(); });
}

std::shared_ptr<UgcSdk::Task<bool>> UgcSdk::ReportItem(const std::string& id, const std::string& reason) {
    return Start<bool>(credentials, JsonCall("POST", "/items/" + Segment(id) + "/reports", {{"reason", reason}}),
                       [](const Json&) { return true; });
}

}  // namespace tarnwick
