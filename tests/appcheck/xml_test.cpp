/*
 * Checks the XML layer from the outside: raw bytes go to a sandbox file, are loaded as a document,
 * and the text, the markup written back or the error message is compared. The later tests use the
 * string and file helpers instead. Malformed input is expected to throw an Error from a loader,
 * but to give an empty result and a logged message from a file reader.
 */
#include "mvcontrol/lib/xml_helpers.h"
#include "mvcontrol/projectdb/stored_values.h"
#include "platform/paths.h"
#include "tests/support/message_log.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace mv::test {

namespace {

using namespace testing;

// Overwrites the same a.xml on each call, so a path from an earlier call then leads to the new
// bytes.
std::string FileOf(std::string_view bytes)
{
    platform::WriteFile(InSandbox("a.xml"), bytes);
    return InSandbox("a.xml");
}

// The document is a local here, so the tests rely on the returned node staying usable after it is
// gone.
platform::XmlNode RootOf(std::string_view bytes)
{
    platform::XmlDocument document;
    document.LoadFile(FileOf(bytes));
    return document.Root();
}

std::string Utf16(std::string_view text, bool highFirst)
{
    std::string bytes;
    for (const char16_t unit : ToWide(text))
        bytes += {static_cast<char>(unit >> (highFirst ? 8 : 0)), static_cast<char>(unit >> (highFirst ? 0 : 8))};
    return bytes;
}

TEST(Xml, FilesAreReadInTheirOwnEncoding)
{
    const auto declaring = [](const std::string& name) {
        return "<?xml version=\"1.0\" encoding = '" + name + "'?>\n<a>Işık İĞ</a>";
    };
    const std::string mark = "\xEF\xBB\xBF";
    // A byte order mark has to win over a contradicting declaration, and so do UTF-8 bytes that
    // claim to be UTF-16.
    for (const std::string& bytes :
         {std::string("<a>Işık İĞ</a>"), mark + declaring("windows-1254"), declaring("utf-8"), declaring("UTF-16"),
          Utf8ToAnsi(declaring("Windows-1254")), Utf8ToAnsi(declaring("ISO-8859-9")),
          Utf16(mark + declaring("UTF-16"), false), Utf16(mark + declaring("UTF-16"), true),
          Utf16(declaring("UTF-16"), false), Utf16(declaring("UTF-16"), true)})
        EXPECT_EQ(RootOf(bytes).Text(), "Işık İĞ") << bytes;
}

TEST(Xml, OnlyPredefinedAndCharacterEntitiesAreExpanded)
{
    // The file has to exist: were the external entity expanded, its contents would appear in the
    // text below.
    platform::WriteFile(InSandbox("secret"), "secret");
    const std::string type = "<!DOCTYPE a [<!ENTITY in 'x'><!ENTITY out SYSTEM '" + InSandbox("secret") + "'>]>";
    EXPECT_EQ(RootOf(type + "<a>&in;&out;&lt;&#351;<!-- no --><![CDATA[&lt;]]></a>").Text(), "&in;&out;<ş&lt;");
}

TEST(Xml, WhatIsNotWellFormedGivesTheReasonAndTheLine)
{
    const std::pair<std::string, const char*> cases[] = {
        {"<a>\r\n<b>\r\n</a>", "açılış ve kapanış etiketleri uyuşmuyor (satır 3)"},
        {Utf16("<a>şşşş\n\n\n<b c></a>", false), "(satır 4)"},
        {"<a/>\n<b/>", "birden çok kök öğe (satır 2)"},
        {"", "belgede öğe yok (satır 1)"},
        {"<?xml version='1.0' encoding='KOI8-R'?><a/>", "KOI8-R"}};
    for (const auto& bad : cases)
        EXPECT_THAT([&] { RootOf(bad.first); }, ThrowsMessage<Error>(HasSubstr(bad.second)));
}

TEST(Xml, DeepNestingNeedsNoStack)
{
    std::string opening, closing;
    for (int depth = 0; depth < 300'000; ++depth)
        opening += "<n>", closing += "</n>";
    const std::string xml = opening + "<deep>1</deep>" + closing;
    const platform::XmlNode root = RootOf(xml);
    EXPECT_EQ(root.Descendant("deep").Text(), "1");
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both strings of 2,100,014
    // characters on a mismatch.
    EXPECT_TRUE(root.Xml() == xml);
}

TEST(Xml, HelpersWalkByExactNames)
{
    const auto document =
        LoadXMLFromString(u"<?xml version='1.0' encoding='windows-1254'?><Kök><a> ş\n</a><a/><b/><c> </c></Kök>");
    EXPECT_FALSE(GetRootElementNamed(document, u"kök"));
    EXPECT_FALSE(GetRootElementNamed(std::nullopt, {}));
    EXPECT_FALSE(GetRootElementNamed(CreateMSXMLDocument(), {}));
    EXPECT_TRUE(GetRootElementNamed(document, {}));

    const auto root = GetRootElementNamed(document, u"Kök");
    EXPECT_FALSE(FindChildElement(root, u"A"));
    // The first of the two a elements is taken and its blanks are kept; a missing or empty element
    // gives the default, a single blank does not.
    EXPECT_EQ(GetChildText(root, u"a", u"-"), u" ş\n");
    EXPECT_EQ(GetChildText(root, u"b", u"-"), u"-");
    EXPECT_EQ(GetChildText(root, u"c", u"-"), u" ");
    EXPECT_EQ(GetChildText(root, u"d", u"-"), u"-");
    EXPECT_THROW(LoadXMLFromString(u"<a>"), Error);
}

TEST(Xml, ReadersTakeOneElementOutOfAFile)
{
    MessageLog messages;
    const std::string file = FileOf("<Root><x><V>1 &lt; 2</V></x><V>3</V></Root>");
    EXPECT_EQ(XmlElementFromFile(file, "V"), u"<V>1 &lt; 2</V>");
    EXPECT_EQ(XmlElementFromFile(file, "v"), u"");
    EXPECT_EQ(XmlElementFromFile(file, "Root"), u"");
    // A root is matched regardless of case, unlike an element, and is not itself found as an
    // element.
    EXPECT_EQ(XmlRootFromFile(file, "ROOT"), u"<Root><x><V>1 &lt; 2</V></x><V>3</V></Root>");
    EXPECT_EQ(XmlRootFromFile(file, "V"), u"");
    EXPECT_EQ(XmlRootFromFile(InSandbox("missing.xml"), "Root"), u"");
    EXPECT_THAT(messages.Take(), IsEmpty());

    EXPECT_EQ(XmlElementFromFile(FileOf("<Root><V>1</V>"), "V"), u"");
    EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("(satır 1)")));
}

} // namespace

} // namespace mv::test
