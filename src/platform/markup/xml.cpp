#include "platform/markup/xml.h"

#include "platform/markup/xml_encoding.h"
#include "platform/paths.h"
#include "sdk/status.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <utility>

namespace mv::platform {

namespace {

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata;

bool IsElement(const pugi::xml_node& node)
{
    return node.type() == pugi::node_element;
}

[[noreturn]] void Refuse(std::string_view text, std::ptrdiff_t offset, std::string_view reason)
{
    const auto line = 1 + std::ranges::count(text.substr(0, offset), '\n');
    throw Error(fmt::format("XML okunamadı: {} (satır {})", reason, line));
}

// The parser's own reasons are English, and they reach the user in a Turkish message.
using Reason = std::pair<pugi::xml_parse_status, std::string_view>;
constexpr Reason kReasons[] = {
    {pugi::status_out_of_memory, "bellek yetmedi"},
    {pugi::status_unrecognized_tag, "tanınmayan etiket"},
    {pugi::status_bad_pi, "bozuk bildirim ya da işlem yönergesi"},
    {pugi::status_bad_comment, "bozuk yorum"},
    {pugi::status_bad_cdata, "bozuk CDATA bölümü"},
    {pugi::status_bad_doctype, "bozuk belge türü bildirimi"},
    {pugi::status_bad_pcdata, "bozuk metin"},
    {pugi::status_bad_start_element, "bozuk açılış etiketi"},
    {pugi::status_bad_attribute, "bozuk öznitelik"},
    {pugi::status_bad_end_element, "bozuk kapanış etiketi"},
    {pugi::status_end_element_mismatch, "açılış ve kapanış etiketleri uyuşmuyor"},
    {pugi::status_no_document_element, "belgede öğe yok"},
};

std::string_view ReasonOf(pugi::xml_parse_status status)
{
    const auto* const reason = std::ranges::find(kReasons, status, &Reason::first);
    return reason != std::end(kReasons) ? reason->second : "iç hata";
}

std::shared_ptr<pugi::xml_document> Parse(std::string_view text, unsigned options)
{
    auto document = std::make_shared<pugi::xml_document>();
    if (const auto result = document->load_buffer(text.data(), text.size(), options, pugi::encoding_utf8); !result)
        Refuse(text, result.offset, ReasonOf(result.status));
    return document;
}

} // namespace

XmlNode::XmlNode(std::shared_ptr<pugi::xml_document> document, const pugi::xml_node& element)
    : document_(std::move(document)), element_(element.internal_object())
{}

std::string XmlNode::Name() const
{
    return pugi::xml_node(element_).name();
}

bool XmlNode::HasAttributes() const
{
    return !pugi::xml_node(element_).first_attribute().empty();
}

std::string XmlNode::Text() const
{
    std::string text;
    for (const pugi::xml_node& child : pugi::xml_node(element_))
        text += child.value();
    return text;
}

std::string XmlNode::Xml() const
{
    std::ostringstream markup;
    pugi::xml_node(element_).print(markup, "", pugi::format_raw | pugi::format_no_empty_element_tags);
    return markup.str();
}

std::vector<XmlNode> XmlNode::Children() const
{
    std::vector<XmlNode> children;
    for (const pugi::xml_node& child : pugi::xml_node(element_))
        if (IsElement(child))
            children.push_back({document_, child});
    return children;
}

XmlNode XmlNode::Child(const std::string& name) const
{
    return {document_, pugi::xml_node(element_).child(name.c_str())};
}

XmlNode XmlNode::Descendant(const std::string& name) const
{
    const auto isWanted = [&](const pugi::xml_node& node) { return IsElement(node) && node.name() == name; };
    return {document_, pugi::xml_node(element_).find_node(isWanted)};
}

XmlDocument::XmlDocument() : document_(std::make_shared<pugi::xml_document>()) {}

void XmlDocument::LoadText(std::string_view utf8)
{
    auto parsed = Parse(utf8, kParseOptions);
    // The parser itself lets a second root pass.
    for (auto node = parsed->document_element().next_sibling(); node; node = node.next_sibling())
        if (IsElement(node))
            Refuse(utf8, node.offset_debug(), "birden çok kök öğe");
    document_ = std::move(parsed);
}

void XmlDocument::LoadFragment(std::string_view utf8)
{
    document_ = Parse(utf8, kParseOptions | pugi::parse_fragment);
}

void XmlDocument::LoadFile(std::string_view path)
{
    LoadText(DecodeXml(ReadFile(path)));
}

std::vector<XmlNode> XmlDocument::TopElements() const
{
    return XmlNode(document_, *document_).Children();
}

XmlNode XmlDocument::Root() const
{
    return {document_, document_->document_element()};
}

} // namespace mv::platform
