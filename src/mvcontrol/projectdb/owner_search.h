#pragma once

#include "platform/database/dataset.h"

namespace mv {

// Shows the owner search. True when the user chose an owner; `query` then stands on that owner's row.
bool RunOwnerSearch(platform::Dataset& query);

} // namespace mv
