#pragma once

#include <string>

#include "server/postgres_connection.h"
#include "server/store.h"

namespace tarnwick::postgres {

/// The sign-in of an id that the database did not know a moment before (Store::SignIn): in one transaction, under
/// a lock that every service takes, it looks again, counts the newcomers of the window, and makes the account.
Store::Admission SignInNewcomer(Connection& connection, const std::string& userId, const std::string& token,
                                const Store::Newcomers& newcomers);

}  // namespace tarnwick::postgres
