/*
 * Serves the cover picture of an item by its code. The handler raises the code to upper case,
 * looks the item up in the store, then reads the file that its metadata names and answers with it
 * as PNG. Whatever goes wrong is answered as JSON with an `error` field.
 */
#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "server/content_files.h"
#include "server/refusal.h"
#include "server/routes.h"
#include "server/store.h"

namespace tarnwick {

// The handler keeps references, so the store and the files must outlive the server.
void AddCoverRoute(httplib::Server& server, Store& store, const ContentFiles& files) {
    server.Get("/content/items/([A-Za-z0-9]{1,16})/cover", [&store, &files](const httplib::Request& request,
                                                                            httplib::Response& response) {
        const auto refuse = [&response](const char* why) {
            response.status = 404;
            response.set_content(nlohmann::json{{"error", why}}.dump(), "application/json");
        };
        try {
            // Codes are typed by people, in either case.
            std::string code = request.matches[1];
            std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
            const std::optional<Store::Item> item = store.FindItem(code);
            // An item without a version gets the same answer as an unknown code, so a caller can't
            // tell the two apart.
            if (!item || !item->version) return refuse("no level has that code");
            if (item->metadata.cover.empty()) return refuse("the level has no cover");
            const std::optional<std::string> picture = files.Read(item->metadata.cover);
            if (!picture) return refuse("the level's cover is gone");
            // The owner may give the level another cover, so the address is kept only briefly.
            response.set_header("Cache-Control", "public, max-age=300");
            // Only this path sets the cache header; a refusal goes out without it.
            response.set_content(*picture, "image/png");
        } catch (const StoreAway& away) {
            response.status = away.status;
            response.set_content(nlohmann::json{{"error", away.what()}}.dump(), "application/json");
        } catch (const std::exception& failure) {
            // The cause goes to the log, and the client gets a fixed text.
            Log::Error("A level's cover could not be sent: {}", failure.what());
            response.status = 500;
            response.set_content(R"({"error":"the store failed"})", "application/json");
        }
    });
}

}  // namespace tarnwick
