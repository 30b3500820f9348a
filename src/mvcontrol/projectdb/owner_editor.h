#pragma once

#include "mvcontrol/projectdb/owner_grid_rows.h"
#include "sdk/short_string.h"

namespace mv {

// Shows the editor over the open owners of one parcel. What is posted stays, however the editor is closed.
// True when it was closed with OK and its last edit was stored.
bool RunOwnerEditor(platform::Dataset& owners, std::vector<OwnerGridRow> rows, const ShortText& parcelKey);

} // namespace mv
