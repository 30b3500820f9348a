#include "mvcontrol/lib/names.h"

#include "sdk/record_names.h"
#include "sdk/records.h"

namespace mv {

std::string NameKey(std::string_view utf8)
{
    return NameKey(ObjectName::FromBytes(record_names::RecordBytes(utf8, ObjectName::kCapacity)));
}

} // namespace mv
