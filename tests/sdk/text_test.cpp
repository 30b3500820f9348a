/*
 * Checks the conversions between UTF-8, UTF-16 and the one-byte code page, and how strings of
 * fixed capacity treat text that does not fit.
 */
#include "sdk/short_string.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace mv {
namespace {

TEST(Encoding, TurkishLettersHaveTheirBytesInTheCodePage)
{
    const ShortText text = "ĞİŞğışÇö€";
    EXPECT_EQ(text.Bytes(), "\xD0\xDD\xDE\xF0\xFD\xFE\xC7\xF6\x80");
    EXPECT_EQ(text.Wide(), u"ĞİŞğışÇö€");
    // Each character missing from the code page becomes one question mark, even the last, which
    // takes two UTF-16 units.
    EXPECT_EQ(ShortText("Ðя😀").Bytes(), "???");
}

TEST(Encoding, EveryByteSurvivesARoundTrip)
{
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    EXPECT_EQ(Utf8ToAnsi(ToUtf8(ToWide(AnsiToUtf8(bytes)))), bytes);
    EXPECT_EQ(ToUtf8(ToWide("a😀")), "a😀");
}

TEST(Encoding, MalformedTextReadsAsReplacements)
{
    EXPECT_EQ(ToWide("a\xC4"), u"a\uFFFD");
    EXPECT_EQ(ToWide("\xE0\x80\xAFz"), u"\uFFFDz");
    // 0xD800 is half of a surrogate pair, with no second half after it.
    EXPECT_EQ(ToUtf8(WideString{0xD800, u'z'}), "\uFFFDz");
}

TEST(ShortString, CutsWhatIsTooLongAndDistrustsItsLengthByte)
{
    ShortString<3> text = "şöyle";
    EXPECT_EQ(text, "şöy");
    *reinterpret_cast<std::uint8_t*>(&text) = 200;
    // The overwritten first byte claims 200 characters, and the size stops at the capacity of 3.
    EXPECT_EQ(text.size(), 3U);
}

TEST(ShortString, APathIsRefusedRatherThanChanged)
{
    EXPECT_EQ(ShortPath("/işler/Çizim.MVZ"), "/işler/Çizim.MVZ");
    EXPECT_THROW(ShortPath(std::string(256, 'a')), Error);
    EXPECT_THROW(ShortPath("/чертёж.MVZ"), Error);
}

} // namespace
} // namespace mv
