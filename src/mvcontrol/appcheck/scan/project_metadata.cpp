/*
 * Reads single values out of the metadata XML, parsing the whole text anew at each call. Parse
 * turns malformed XML into a fault text instead of an exception: GetMetadataValue passes over it
 * and finds nothing, while MetadataFault returns it. GetParselList cuts one such value into keys.
 */
#include "mvcontrol/appcheck/scan/project_metadata.h"

#include "mvcontrol/lib/numbers.h"
#include "mvcontrol/lib/xml_helpers.h"
#include "sdk/status.h"

namespace mv {

namespace {

// Unsigned, because the bytes of a non-ASCII letter in UTF-8 are negative where char is signed,
// and would pass for blanks.
bool IsSeparator(unsigned char c)
{
    return c == '+' || c <= ' ';
}

// Up to the closing quote. Two quotes in a row stand for one.
std::string TakeQuoted(std::string_view& list)
{
    std::string item;
    for (list.remove_prefix(1); !list.empty(); list.remove_prefix(1)) {
        // From `"a""b"+c` this takes a"b and leaves +c. Without a closing quote the item runs to
        // the end of the list.
        if (list.front() == '"') {
            list.remove_prefix(1);
            if (!list.starts_with('"'))
                break;
        }
        item += list.front();
    }
    return item;
}

std::string TakePlain(std::string_view& list)
{
    std::string item(list.begin(), std::ranges::find_if(list, IsSeparator));
    list.remove_prefix(item.size());
    return item;
}

struct ParsedMetadata {
    std::optional<platform::XmlDocument> document;
    std::optional<std::string> fault;
};

ParsedMetadata Parse(WideView projectMetadataXml)
{
    if (projectMetadataXml.empty())
        return {};
    try {
        return {LoadXMLFromString(projectMetadataXml), std::nullopt};
    } catch (const Error& failure) {
        return {std::nullopt, failure.what()};
    }
}

} // namespace

WideString GetMetadataValue(WideView projectMetadataXml, WideView key)
{
    const auto root = GetRootElementNamed(Parse(projectMetadataXml).document, u"RolvexManager");
    return GetChildText(FindChildElement(root, u"_Metadata"), key, {});
}

std::optional<std::string> MetadataFault(WideView projectMetadataXml)
{
    return Parse(projectMetadataXml).fault;
}

std::int32_t GetIslemId(WideView projectMetadataXml)
{
    return StrToIntTr(ShortText(GetMetadataValue(projectMetadataXml, u"_ISLEM_ID")));
}

std::vector<std::string> GetParselList(WideView projectMetadataXml)
{
    const std::string value = ToUtf8(GetMetadataValue(projectMetadataXml, u"_PARSEL"));
    std::vector<std::string> keys;
    // Each turn removes at least one character, so the loop ends. `101/1 + "101/2 A"` gives the
    // two keys 101/1 and 101/2 A.
    for (std::string_view list = value; !list.empty();)
        if (IsSeparator(list.front()))
            list.remove_prefix(1);
        else
            keys.push_back(list.front() == '"' ? TakeQuoted(list) : TakePlain(list));
    return keys;
}

} // namespace mv
