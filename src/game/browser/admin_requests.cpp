#include "game/browser/admin_requests.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/blocks/i_pickable.h"
#include "game/cursors/inventory_page.h"
#include "game/services/backend_instance.h"
#include "sdk/backend_sdk.h"

namespace tarnwick::admin_requests {

bool Read(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const std::exception& error) {
        Log::Error("Exception while parsing in back-end Data: {}", error.what());
        return false;
    }
}

// The layer's own script call calls nothing when a script is refused, but a moderator's page has to leave its
// waiting look either way, so these go to the client with both outcomes.
void Run(const std::string& script, const BackendRequestData& scriptData,
         std::function<void(std::optional<DataRecord>)> done) {
    const Ref<BackendSdk> client = BackendInstance::Instance().backendClient;
    if (!client || !client->Authenticated()) {
        Log::Warning("Moderation: {} needs a signed-in back end", script);
        done(std::nullopt);
        return;
    }
    BackendObject request(script);
    request.AddJSONStringAsObject("scriptData", scriptData.JSON());
    client->RunScript(
        script, request.JSON(),
        [script, done](const std::string& reply) {
            try {
                const BackendObject answer = BackendObject::FromJson(reply);
                const BackendDataPtr data = answer.GetObject("data");
                const BackendDataPtr response = data ? data->GetObject("response") : nullptr;
                if (!response) throw std::invalid_argument("the answer has no response record");
                done(DataRecord::FromBackendData(*response));
            } catch (const std::exception& error) {
                Log::Warning("Moderation: the answer of {} cannot be read: {}", script, error.what());
                done(std::nullopt);
            }
        },
        [script, done](int status, int code, const std::string& error) {
            Log::Warning("Moderation: {} failed: status {}, code {}: {}", script, status, code, error);
            done(std::nullopt);
        });
}

void JoinBookPage(GameObject& row) {
    // A row made at run time starts on the default layer, which the cursors do not touch.
    if (const Ref<GameObject> parent = row.Parent()) row.SetLayerRecursively(parent->Layer());
    const auto page = row.GetComponentInParent<InventoryPage>(Search::IncludeInactive);
    if (!page) return;
    page->AddInstantiatedElements(row);
    // Those on parts that show later too: a button that a page does not know is never pressed.
    for (const auto& pickable : row.GetComponentsInChildren<IPickable>(Search::IncludeInactive)) {
        page->AddPickable(pickable);
        pickable->Enable();
    }
}

}  // namespace tarnwick::admin_requests
