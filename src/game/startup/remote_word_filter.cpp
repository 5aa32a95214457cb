/*
 * Sends a text to the word service and masks the places it reports. Filt repeats FiltOnce until an
 * attempt yields a text or the retries run out, then passes the result on. Each attempt signs a
 * new request, polls it once a frame and checks the answer before using it. InputSensitive applies
 * this to an input field.
 */
#include "game/startup/remote_word_filter.h"

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/storage/crypto.h"
#include "engine/text/numbers.h"
#include "engine/text/utf8.h"
#include "engine/ui/input_field.h"
#include "game/services/room_json.h"
#include "sdk/launch.h"

namespace tarnwick {
namespace {

/// The key signs the request, and is never sent.
HttpRequest MatchRequest(const std::string& text) {
    const std::string appId = SettingsFile::Text("words.appId", "10002");
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(Time::Date().time_since_epoch()).count();
    // The signature covers the same appId and second that go into the address, so `now` is read
    // once and used for both.
    const std::string sign =
        Crypto::Md5Hex(fmt::format("appid={0}&ts={1}&{2}", appId, now, SettingsFile::Text("words.appKey")));
    return {
        .method = "POST",
        .url = fmt::format("{0}?appid={1}&ts={2}&sign={3}", SettingsFile::Text("words.address"), appId, now, sign),
        .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
        .body = Http::EncodeFields({{"toCheck", text}, {"level", "1"}, {"byPinyin", "true"}, {"simpleMatch", "true"}})};
}

std::optional<std::string> MaskMatches(const std::string& text, const room_json::Json& matches,
                                       const std::string& mark) {
    // Decoded because positions are taken as whole characters, while one character can fill
    // several bytes in UTF-8.
    std::u32string characters = Utf8::Decode(text);
    for (const auto& match : matches) {
        const int first = ParseInt(room_json::TextOf(match, "startPos")).value_or(-1);
        const int last = ParseInt(room_json::TextOf(match, "endPos")).value_or(-1);
        // A missing or unreadable position becomes -1 and is refused here. One bad range rejects
        // the whole answer, so a half-masked text is not returned.
        if (first < 0 || last < first || last >= Count(characters)) return std::nullopt;
        std::u32string marks;
        for (int i = first; i <= last; ++i) marks += Utf8::Decode(mark);
        // The end is inclusive, hence the + 1: in "abcde", positions 1 to 3 replace three
        // characters and give "a●●●e". A mark of one character keeps the length, so the positions
        // of later matches still hold.
        characters.replace(first, last - first + 1, marks);
    }
    return Utf8::Encode(characters);
}

std::optional<std::string> ReadFilterAnswer(const HttpResponse& response, const std::string& text,
                                            const std::string& mark) {
    if (!response.Ok()) {
        Log::Error(response.error);
        return std::nullopt;
    }
    const auto masked =
        room_json::Read(response.body, [&](const auto& matches) { return MaskMatches(text, matches, mark); });
    // Two layers of failure: the outer value is missing when the body can't be read, the inner one
    // when a range was refused. Both are returned as nothing, which makes Filt try again.
    if (!masked || !*masked) Log::Error(masked ? "Request Not Done" : response.body);
    return masked.value_or(std::nullopt);
}

}  // namespace

// The texts are taken by value, because a coroutine that has been suspended may outlive its
// caller's strings.
Routine RemoteWordFilter::FiltOnce(std::string text, Callback callback, std::string mark) {
    co_await NextFrame();
    const auto call = Http::Send(MatchRequest(text));
    while (!call->done) co_await NextFrame();
    callback(ReadFilterAnswer(call->response, text, mark));
}

Routine RemoteWordFilter::Filt(std::string text, Callback callback, std::string mark, int retries) {
    std::optional<std::string> result;
    // Capturing the local by reference works because this routine stays suspended, with `result`
    // alive, while FiltOnce runs.
    const Callback keep = [&result](const std::optional<std::string>& masked) { result = masked; };
    // Counts down through zero, so 3 retries allow four attempts. A negative number sends nothing
    // and reports nothing.
    for (; retries >= 0 && !result; --retries) co_await FiltOnce(text, keep, mark);
    callback(result);
}

void InputSensitive::Start() {
    GetComponent<InputField>()->onEndEdit.Connect(*this, [this](const std::string&) { Sensitive(); });
}

void InputSensitive::Sensitive() {
    Log::Info("sensitive");
    const auto onFiltered = [this](const std::optional<std::string>& text) { CheckInputName(text); };
    StartRoutine(RemoteWordFilter::Filt(GetComponent<InputField>()->Value(), onFiltered, "●", 3));
}

void InputSensitive::CheckInputName(const std::optional<std::string>& text) {
    // With no answer from the service the field is emptied, unlike the nickname in ProcedureSDK,
    // which is then kept.
    GetComponent<InputField>()->SetValue(text && !IsBlank(*text) ? *text : "");
}

}  // namespace tarnwick
