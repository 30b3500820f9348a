/*
 * Parses XML text into a document and looks up its elements by name, converting wide strings to
 * UTF-8 on the way in and back on the way out. An absent document stays an empty optional through
 * loading, and the root lookup turns it into a null node.
 */
#include "mvcontrol/lib/xml_helpers.h"

#include "mvcontrol/lib/module_info.h"
#include "mvcontrol/resources/strings.h"
#include "platform/desktop.h"

namespace mv {

using platform::XmlDocument;
using platform::XmlNode;

std::optional<XmlDocument> CreateMSXMLDocument()
{
    try {
        return XmlDocument();
    } catch (const std::exception&) {
        platform::ShowMessage(strings::kNoXmlParser(XmlDocument::kParser) + '\n' + GetModuleFileNameStr());
        return std::nullopt;
    }
}

std::optional<XmlDocument> LoadXMLFromString(WideView xml)
{
    auto document = CreateMSXMLDocument();
    if (document)
        document->LoadText(ToUtf8(xml));
    return document;
}

XmlNode GetRootElementNamed(const std::optional<XmlDocument>& document, WideView name)
{
    const XmlNode root = document ? document->Root() : XmlNode();
    // Names are compared exactly, so "Parcel" does not match a root called "parcel".
    return name.empty() || root.Name() == ToUtf8(name) ? root : XmlNode();
}

XmlNode FindChildElement(const XmlNode& node, WideView name)
{
    return node.Child(ToUtf8(name));
}

WideString GetChildText(const XmlNode& node, WideView name, WideView byDefault)
{
    const std::string text = FindChildElement(node, name).Text();
    return text.empty() ? WideString(byDefault) : ToWide(text);
}

} // namespace mv
