// One element of an XML file, as markup. Both give an empty text when the file or the element is missing, and
// also, after a message, when the file cannot be read.
#pragma once

#include "sdk/encoding.h"

#include <optional>
#include <string>
#include <string_view>

namespace mv {

// The first of exactly that name below the root.
WideString XmlElementFromFile(std::string_view fileName, const std::string& name);
// The root, when it has that name with a to z folded.
WideString XmlRootFromFile(std::string_view fileName, std::string_view name);

// Why the file cannot be read as XML; nothing when it can, or when it is missing. Without a message.
std::optional<std::string> XmlFileFault(std::string_view fileName);

} // namespace mv
