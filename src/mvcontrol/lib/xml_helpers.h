// Reading an XML text by the names of its elements. What is not found is a null node.
#pragma once

#include "platform/markup/xml.h"
#include "sdk/encoding.h"

#include <optional>

namespace mv {

// Nothing when the parser cannot be used, which the user is told.
std::optional<platform::XmlDocument> CreateMSXMLDocument();
// Throws for a text that is not well-formed.
std::optional<platform::XmlDocument> LoadXMLFromString(WideView xml);

// An empty name takes any root.
platform::XmlNode GetRootElementNamed(const std::optional<platform::XmlDocument>& document, WideView name);
platform::XmlNode FindChildElement(const platform::XmlNode& node, WideView name);
// `byDefault` also stands in for an empty text.
WideString GetChildText(const platform::XmlNode& node, WideView name, WideView byDefault);

} // namespace mv
