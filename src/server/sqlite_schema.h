#pragma once

#include "server/sqlite_connection.h"

namespace tarnwick::sqlite {

/// Makes the store's tables where they are missing, and gives a store written by an earlier version the steps that
/// it has not had yet, each in one transaction with the count of those applied (`PRAGMA user_version`), so that
/// nothing is half upgraded. An older program still reads and writes an upgraded store.
void BringUpToDate(Connection& database);

}  // namespace tarnwick::sqlite
