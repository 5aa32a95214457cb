#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace tarnwick {

class ProcedureCoreBase;

/// Finds the procedure classes by name.
namespace TypeUtility {

struct ProcedureClass {
    std::string_view fullName;
    const std::type_info* type;
    std::shared_ptr<ProcedureCoreBase> (*create)();
};

/// Null when no procedure has that full name.
const ProcedureClass* GetType(std::string_view typeName);
/// The full names of all procedures, sorted.
std::vector<std::string_view> GetTypeNames();

}  // namespace TypeUtility
}  // namespace tarnwick
