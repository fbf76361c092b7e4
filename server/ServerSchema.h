#pragma once

#include <vector>

#include "server/Database.h"

namespace quorvia::server {

// The server's tables, one migration per version; a new table is a new entry at the end.
const std::vector<Migration>& serverMigrations();

}  // namespace quorvia::server
