// Lookups in the host's data dictionary. A failure of the host is thrown.
#pragma once

#include "sdk/data_dictionary.h"
#include "sdk/short_string.h"

namespace mv {

bool HasIKDataSource();
// From the first data source that has it; null when none has.
Ref<IDataTable> FindDataTable(const ShortText& name);
// The column's name when it has no caption.
ShortText GetColumnCaption(IDataColumn& column);

} // namespace mv
