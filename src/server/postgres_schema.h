#pragma once

#include "server/postgres_connection.h"

namespace tarnwick::postgres {

/// Makes the store's tables in an empty database, and gives one written by an earlier version the steps that it has
/// not had yet, each in one transaction with the count of those applied (`store_version`).
void BringUpToDate(Connection& connection);

}  // namespace tarnwick::postgres
