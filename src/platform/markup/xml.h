// XML documents, for reading. White space is kept. Only the predefined and the character entities are expanded,
// and nothing outside the text is ever read. Names are compared exactly.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
struct xml_node_struct;
} // namespace pugi

namespace mv::platform {

// An element, which keeps its document alive. A null one has no name, no text and no children.
class XmlNode {
public:
    XmlNode() = default;

    explicit operator bool() const { return element_ != nullptr; }
    std::string Name() const;
    bool HasAttributes() const;
    // Its own text and CDATA sections, without those of its children.
    std::string Text() const;
    // The element as markup, from its start tag to its end tag.
    std::string Xml() const;

    std::vector<XmlNode> Children() const;
    // Both give the first in document order, or a null node.
    XmlNode Child(const std::string& name) const;
    XmlNode Descendant(const std::string& name) const;

private:
    friend class XmlDocument;

    XmlNode(std::shared_ptr<pugi::xml_document> document, const pugi::xml_node& element);

    std::shared_ptr<pugi::xml_document> document_;
    pugi::xml_node_struct* element_ = nullptr;
};

// What is not well-formed is an Error with the parser's reason and the line, and leaves the document as it was.
class XmlDocument {
public:
    static constexpr char kParser[] = "pugixml";

    XmlDocument();

    // The text is decoded already, so the encoding that it declares does not count.
    void LoadText(std::string_view utf8);
    // The same, with any number of top-level elements.
    void LoadFragment(std::string_view utf8);
    // In the encoding that the file's first bytes show or that it declares; UTF-8 without either.
    void LoadFile(std::string_view path);

    std::vector<XmlNode> TopElements() const;
    // Null while the document is empty.
    XmlNode Root() const;

private:
    std::shared_ptr<pugi::xml_document> document_;
};

} // namespace mv::platform
