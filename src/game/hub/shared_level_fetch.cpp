/*
 * Downloads a shared level in up to three requests, one after another: the item, to learn its
 * latest version when none is named, then the version's entries, then the file behind the first
 * entry. The routine waits frame by frame for each answer. Each way out sets `ended` last, so a
 * caller can poll that flag and then read the other fields.
 */
#include "game/hub/shared_level_fetch.h"

#include <pugixml.hpp>

#include "engine/net/http.h"
#include "game/core/game_state.h"
#include "game/core/game_xml.h"
#include "sdk/level_scenes.h"

namespace tarnwick {

Routine FetchSharedLevel(std::string code, std::string versionId, std::shared_ptr<SharedLevelFetch> into) {
    // However it ends, the caller sees it end.
    const auto fail = [into](std::string why, bool unreachable) {
        into->error = std::move(why);
        into->unreachable = unreachable;
        into->ended = true;
    };
    if (versionId.empty()) {
        const auto item = UgcSdk::GetPublishedItem(code);
        while (!item->Ended()) co_await NextFrame();
        // A status of 0 stands for no answer at all, while a refusal such as 404 leaves
        // `unreachable` false.
        if (!item->done) co_return fail("The level could not be found: " + item->error, item->status == 0);
        into->item = item->result;
        if (!item->result.version) co_return fail("The level has no version to play", false);
        versionId = item->result.version->id;
    }
    const auto entries = UgcSdk::ListVersionEntries(code, versionId, 1, 10);
    while (!entries->Ended()) co_await NextFrame();
    if (!entries->done || entries->result.empty())
        co_return fail("The level has no file to download: " + entries->error, entries->failed && entries->status == 0);
    const auto call = Http::Send({.url = entries->result.front().link});
    while (!call->done) co_await NextFrame();
    if (!call->response.Ok())
        co_return fail("Error loading file from URL: " + call->response.error, call->response.status == 0);
    const auto text = GameXml::GetXmlStringFromBytes(AsBytes(call->response.body));
    const auto document = text ? GameXml::GetXmlDocFromString(*text) : nullptr;
    const std::string scene = document ? GameXml::ParseAttrStr(document->document_element(), "levelSceneName") : "";
    // One check covers three failures, since bytes that give no text, text that gives no document
    // and a missing attribute all end as an empty name.
    if (scene.empty()) co_return fail("The downloaded level could not be read", false);
    // Another scene would be played in its place, and a name is also a path to whoever takes it for one.
    if (!IsLevelScene(scene)) {
        into->unknownScene = true;
        co_return fail("The downloaded level is for a scene that the game does not have: \"" + scene + "\"", false);
    }
    // The level and its XML are set only after all the checks, so `Ok()` stays false for a file
    // that was turned down.
    into->targetLevel = GameState::GetLevelFromSceneName(scene);
    into->xml = GameXml::GetXmlStringFromDoc(*document);
    into->ended = true;
}

}  // namespace tarnwick
