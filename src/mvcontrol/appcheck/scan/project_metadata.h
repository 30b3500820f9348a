// What a drawing records of its application. What is missing reads as empty, and so does all of it when it is not
// well-formed XML.
#pragma once

#include "sdk/encoding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mv {

WideString GetMetadataValue(WideView projectMetadataXml, WideView key);

// Why the metadata could not be read; nothing when it could, or when there is none.
std::optional<std::string> MetadataFault(WideView projectMetadataXml);

// The operation number.
std::int32_t GetIslemId(WideView projectMetadataXml);

// The keys of the application's parcels. They are parted by "+" or white space, and may be in double quotes.
std::vector<std::string> GetParselList(WideView projectMetadataXml);

} // namespace mv
