// Rows kept from before accounts and display names were compared by their look.
#pragma once

#include "server/storage/sql.h"

namespace tarnwick::server {

// Gives each row without one its compared form, unless another row holds that form: then, of two
// that now look alike, the older player's has it, and the other is found by its own text only.
void FillComparedForms(Sql& sql);

}  // namespace tarnwick::server
