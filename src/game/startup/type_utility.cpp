/*
 * Turns procedure names into classes through one table built at compile time, where each entry
 * joins a name to its type and a function that creates it. Lookup and listing both read that
 * table, so a new procedure needs its header and one entry here.
 */
#include "game/startup/type_utility.h"

#include <algorithm>

#include "game/startup/procedure_check_continue.h"
#include "game/startup/procedure_client_connect_ready.h"
#include "game/startup/procedure_client_pre_ready.h"
#include "game/startup/procedure_continue.h"
#include "game/startup/procedure_continue_pre_ready.h"
#include "game/startup/procedure_game_room.h"
#include "game/startup/procedure_host_connect_ready.h"
#include "game/startup/procedure_host_post_ready.h"
#include "game/startup/procedure_host_pre_ready.h"
#include "game/startup/procedure_launch.h"
#include "game/startup/procedure_main_menu.h"
#include "game/startup/procedure_sdk.h"

namespace tarnwick::TypeUtility {
namespace {

// T must derive from ProcedureCoreBase and be constructible without arguments.
template <class T>
constexpr ProcedureClass Describe(std::string_view fullName) {
    // The lambda captures nothing, which lets it become the plain function pointer in
    // ProcedureClass. Type information lives until the program ends, so its address may be kept.
    return {fullName, &typeid(T), []() -> std::shared_ptr<ProcedureCoreBase> { return std::make_shared<T>(); }};
}

// Names are matched letter for letter, and the last three carry no prefix: "ProcedureContinue" is
// found, "GameMain.Procedure.ProcedureContinue" is not.
constexpr ProcedureClass kProcedures[] = {
    Describe<ProcedureClientConnectReady>("GameMain.Procedure.ProcedureClientConnectReady"),
    Describe<ProcedureClientPreReady>("GameMain.Procedure.ProcedureClientPreReady"),
    Describe<ProcedureGameRoom>("GameMain.Procedure.ProcedureGameRoom"),
    Describe<ProcedureHostConnectReady>("GameMain.Procedure.ProcedureHostConnectReady"),
    Describe<ProcedureHostPostReady>("GameMain.Procedure.ProcedureHostPostReady"),
    Describe<ProcedureHostPreReady>("GameMain.Procedure.ProcedureHostPreReady"),
    Describe<ProcedureLaunch>("GameMain.Procedure.ProcedureLaunch"),
    Describe<ProcedureMainMenu>("GameMain.Procedure.ProcedureMainMenu"),
    Describe<ProcedureSDK>("GameMain.Procedure.ProcedureSDK"),
    Describe<ProcedureCheckContinue>("ProcedureCheckContinue"),
    Describe<ProcedureContinue>("ProcedureContinue"),
    Describe<ProcedureContinuePreReady>("ProcedureContinuePreReady"),
};

}  // namespace

const ProcedureClass* GetType(std::string_view typeName) {
    for (const auto& procedure : kProcedures) {
        // Points into the static table, so it stays valid for the whole run and the caller must
        // not delete it.
        if (procedure.fullName == typeName) return &procedure;
    }
    return nullptr;
}

std::vector<std::string_view> GetTypeNames() {
    std::vector<std::string_view> names;
    for (const auto& procedure : kProcedures) names.push_back(procedure.fullName);
    // Keeps the result sorted whatever the order of the table.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tarnwick::TypeUtility
