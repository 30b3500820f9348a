#pragma once

#include <string>
#include <string_view>

namespace mv::platform {

// The bytes of an XML file as UTF-8. An encoding that is declared and not known is an Error.
std::string DecodeXml(std::string_view bytes);

} // namespace mv::platform
