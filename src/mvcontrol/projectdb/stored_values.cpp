/*
 * Reads an XML file anew for each question and answers with one element as markup or with the
 * reason why the file cannot be read. Loaded lets a failure through. RootOfFile turns it into a
 * message and an empty node, which reaches the caller as an empty text.
 */
#include "mvcontrol/projectdb/stored_values.h"

#include "platform/desktop.h"
#include "platform/markup/xml.h"
#include "platform/paths.h"
#include "sdk/short_string.h"

namespace mv {

namespace {

platform::XmlDocument Loaded(std::string_view fileName)
{
    platform::XmlDocument document;
    // A missing file leaves the document empty instead of throwing, so it is not a fault.
    if (platform::FileExists(fileName))
        document.LoadFile(fileName);
    return document;
}

platform::XmlNode RootOfFile(std::string_view fileName)
{
    try {
        return Loaded(fileName).Root();
    } catch (const std::exception& failure) {
        platform::ShowMessage(failure.what());
        return {};
    }
}

} // namespace

WideString XmlElementFromFile(std::string_view fileName, const std::string& name)
{
    return ToWide(RootOfFile(fileName).Descendant(name).Xml());
}

WideString XmlRootFromFile(std::string_view fileName, std::string_view name)
{
    const platform::XmlNode root = RootOfFile(fileName);
    return SameAsciiText(root.Name(), name) ? ToWide(root.Xml()) : WideString();
}

std::optional<std::string> XmlFileFault(std::string_view fileName)
{
    try {
        // The document itself is dropped; only whether loading throws matters.
        Loaded(fileName);
        return std::nullopt;
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

} // namespace mv
