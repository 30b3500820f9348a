// What a drawing records of its application. What is missing reads as empty; XML that is not well-formed throws.
#pragma once

#include "sdk/encoding.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mv {

WideString GetMetadataValue(WideView projectMetadataXml, WideView key);

// The operation number.
std::int32_t GetIslemId(WideView projectMetadataXml);

// The keys of the application's parcels. They are parted by "+" or white space, and may be in double quotes.
std::vector<std::string> GetParselList(WideView projectMetadataXml);

} // namespace mv
