// An owner's record: to and from a row of MALIK, and against another owner's.
#pragma once

#include "platform/database/dataset.h"
#include "sdk/owners.h"

namespace mv {

// Of the current row; NULL reads as 0 or as an empty text.
TMalikRecord ReadOwnerRecord(platform::Dataset& dataset);
// Does nothing unless a row is being edited. MALIKID is the database's to give.
void WriteOwnerRecord(const TMalikRecord& record, platform::Dataset& dataset);

// The citizen number or the tax number, as the owner's type says; failing that, the first name.
ShortText OwnerIdentityKey(const TMalikRecord& record);
bool SameOwner(const TMalikRecord& a, const TMalikRecord& b);

bool ShareIsEmpty(const TMalikRecord& record);
bool HasShare(const TMalikRecord& record);

} // namespace mv
