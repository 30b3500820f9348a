// The two tables of the owner records.
#pragma once

#include "platform/database/connection.h"
#include "sdk/short_string.h"

namespace mv {

inline constexpr char kOwnerTable[] = "MALIK";
inline constexpr char kOwnerTypeTable[] = "LOOKUP_MALIK_TIP";

// Both replace a table of that name.
bool CreateMalikTable(platform::Connection& connection, const ShortText& tableName);
bool CreateLookupMalikTipTable(platform::Connection& connection, const ShortText& tableName);

// Writes nothing when both are there. Throws when one cannot be made.
void CreateMissingOwnerTables(platform::Connection& connection);

} // namespace mv
