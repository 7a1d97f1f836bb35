// The tables, in SQL that both databases understand.
#pragma once

#include "server/storage/sql.h"

namespace tarnwick::server {

// Applies the steps that this database has not seen yet, and gives rows written before them what
// they lack. Call it inside a transaction.
void UpgradeSchema(Sql& sql);

}  // namespace tarnwick::server
