/*
 * Reads RTF and plain text through platform::ReadRtf and compares the outcome as one line of
 * marked text. Sketch turns the paragraphs and their styled runs into that line, so a case is just
 * a pair of strings. The same path is then used on damaged input and on the help file of each
 * catalogue entry.
 */
#include "mvcontrol/datacheck/catalogue.h"
#include "platform/markup/rtf.h"
#include "platform/paths.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace mv::test {
namespace {

// Bold is in stars and italic in slashes; "¶" ends a paragraph.
std::string Sketch(std::string_view rtf)
{
    std::string sketch;
    for (const platform::Paragraph& paragraph : platform::ReadRtf(rtf)) {
        for (const platform::TextRun& run : paragraph) {
            const std::string mark = std::string(run.bold, '*') + std::string(run.italic, '/');
            sketch += mark + run.text + mark;
        }
        sketch += "¶";
    }
    return sketch;
}

TEST(Rtf, ReadsParagraphsStylesAndLetters)
{
    const std::pair<std::string, std::string> cases[] = {
        {"a\\par\r\n\\par b\\line c\\tab\\{\\\\\\}", "a¶¶b\nc\t{\\}¶"},
        {R"(a{\b b{\i c}}d\i e\i0 f\b g\plain h)", "a*b**/c*/d/e/f*g*h¶"},
        {"\\'f0\\'dd\\'FEa\xFD", "ğİşaı¶"},
        {R"(\u287?\u304\'dd\uc2\u351 xyz{\uc0\u305}\u305 ab)", "ğİşzıı¶"},
        {R"(\u-10179?\u-8704?)", "😀¶"},
        {R"({\fonttbl{\f0 Arial;}}{\*\generator x\par}\fs20\unknown-3 a\bin2 }{b)", "ab¶"},
        {R"(\u99999999999?\'zz\bin-4 a}}} b)", "\uFFFDa¶"}};
    for (const auto& [body, expected] : cases)
        EXPECT_EQ(Sketch("{\\rtf1 " + body + "}"), expected) << body;
    // Without the RTF header the text is plain: braces and \b stay, and a line break ends a
    // paragraph.
    EXPECT_EQ(Sketch("d\xFCz {\\b}\r\nmetin"), "düz {\\b}¶metin¶");
}

TEST(Rtf, SurvivesAnyCutAndAnyDepth)
{
    const std::string_view whole = R"({\rtf1{\b \'e7\u287?}\bin3 abc\par})";
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        // A copy of exactly the cut length keeps the rest of the literal from lying behind it. At
        // length 0 the data pointer may be null.
        const std::vector<char> cut(whole.begin(), whole.begin() + length);
        EXPECT_LE(platform::ReadRtf({cut.data(), cut.size()}).size(), 1U);
    }
    // Half a million open groups would exhaust the stack of a reader that called itself for each
    // one.
    EXPECT_EQ(Sketch("{\\rtf1" + std::string(500'000, '{') + "a"), "a¶");
}

TEST(Rtf, EveryCheckHasItsExplanation)
{
    for (const CatalogueEntry& entry : Catalogue())
        EXPECT_THAT(Sketch(platform::ReadFile(InInstallation("HELP/IMAR/" + std::string(entry.helpFile)))),
                    testing::HasSubstr("¶*/Nasıl düzeltilir?*/¶"));
}

} // namespace
} // namespace mv::test
