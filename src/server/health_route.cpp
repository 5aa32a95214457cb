#include <httplib.h>

#include "engine/core/log.h"
#include "server/refusal.h"
#include "server/routes.h"
#include "server/store.h"

namespace tarnwick {

void AddHealthRoute(httplib::Server& server, Store& store) {
    server.Get("/health", [&store](const httplib::Request&, httplib::Response& response) {
        try {
            // Any read reaches the database; nobody has this id, so it reads one row of an index at most.
            store.KnowsPlayer("");
            response.set_content(R"({"status":"ok"})", "application/json");
        } catch (const StoreAway&) {
            // The store logs its going and its coming back once each; a probe's every call need not.
            response.status = 503;
            response.set_content(R"({"error":"the store does not answer"})", "application/json");
        } catch (const std::exception& failure) {
            Log::Error("The health check found the store failing: {}", failure.what());
            response.status = 503;
            response.set_content(R"({"error":"the store does not answer"})", "application/json");
        }
    });
}

}  // namespace tarnwick
