#pragma once

#include "sdk/short_string.h"

namespace mv {

using SortKey = ShortString<32>;

// Makes names such as "AB12.345/6/7" sort by their numeric parts when the keys are compared byte by byte.
// An empty name, or one with "*", sorts after all others.
SortKey BuildSortKey(const ShortText& name);

} // namespace mv
