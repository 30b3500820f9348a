/*
 * Checks the text helpers on which tables and labels rest: Turkish case, cutting and replacing,
 * parsing and layout of numbers, picture commands, sort keys and Printf. Most tests are tables of
 * input and expected text, where the odd rows fix what happens to bad or extreme input. Short
 * strings hold at most 255 characters, and several results are shaped by that limit. Parsing gives
 * some number for whatever it is handed, so callers get no sign of an error.
 */
#include "mvcontrol/lib/number_words.h"
#include "mvcontrol/lib/numbers.h"
#include "mvcontrol/lib/picture.h"
#include "mvcontrol/lib/sort_key.h"
#include "mvcontrol/lib/text.h"
#include "mvcontrol/resources/table_text.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace mv {
namespace {

TEST(Text, CaseFollowsTheTurkishAlphabet)
{
    // The dotted and dotless i are separate letters, each with its own capital; â is left as it
    // is.
    EXPECT_EQ(TrUpperStr("ıiğâq1"), "IİĞâQ1");
    EXPECT_EQ(TrLowerStr("IİQŞ"), "ıiqş");
    // An underscore or a semicolon starts a new word, a hyphen does not.
    EXPECT_EQ(TurkishTitleCase("ali_VELİ;ışık-iz"), "Ali_Veli;Işık-iz");
    EXPECT_EQ(CountCharCI('a', "Ankara"), 3);
}

TEST(Text, TokensAreCutAtTheFirstDelimiter)
{
    ShortText text = "a::b::c";
    EXPECT_EQ(NextToken(text, "::"), "a");
    // NextToken returns the part before the delimiter and leaves the rest in text, while
    // SplitFirst returns the part after it and leaves the front. Here text is b::c, so c is
    // returned and b stays for the next call, which finds no delimiter and takes everything.
    EXPECT_EQ(SplitFirst(text, "::"), "c");
    EXPECT_EQ(NextToken(text, "::"), "b");
    EXPECT_EQ(text, "");

    WideString wide = u"ş;ç;;";
    EXPECT_EQ(WideNextToken(wide, u";"), u"ş");
    EXPECT_EQ(WideRemoveTrailing(u";", wide), u"ç");
    EXPECT_EQ(RemoveExtension("a.b.c"), "a.b");
    EXPECT_EQ(ExcludeTrailingBackslashes("C:\\a\\\\"), "C:\\a");
}

TEST(Text, ReplacingAlwaysEndsAndStaysWithinTheString)
{
    // The text is searched again after each removal: aabbc becomes abc, whose new ab goes too.
    EXPECT_EQ(RemoveAll("ab", "aabbc"), "c");
    EXPECT_EQ(ReplaceAll("aaaa", "aa", "a"), "a");
    // A replacement that holds the searched text is not searched again, or this would grow without
    // end.
    EXPECT_EQ(ReplaceAll("a-a", "a", "aba"), "aba-aba");
    // An empty search text matches nothing.
    EXPECT_EQ(ReplaceAll("x", "", "y"), "x");
    EXPECT_EQ(ReplaceAll(Replicate(200, "a"), "a", "bb").size(), 255U);
    // Each replacement makes another, and the text grows until it is cut.
    EXPECT_EQ(ReplaceAll(Concat(Replicate(100, "a"), Replicate(100, "b")), "ab", "bbaa"),
              Concat(Replicate(254, "b"), "a"));
    EXPECT_EQ(Replicate(100, "abc").size(), 255U);
    EXPECT_EQ(Blanks(254).size(), 254U);
    // Blanks gives nothing beyond 254, where Replicate cuts at 255.
    EXPECT_EQ(Blanks(255), "");
}

TEST(Numbers, ParsingNeverFails)
{
    // Blanks are dropped, then the whole text is tried as a number. If that fails, only the
    // leading digits and point count, without sign or exponent: -2e3m gives 2, and 7e999, too
    // large for a double, gives 7.
    const std::pair<const char*, double> floats[] = {
        {" 1 234.5 ", 1234.5}, {"1e3", 1000}, {"-2.5E-1", -0.25}, {".5", 0.5}, {"E5", 0},  {"", 0},
        {"-12.5x", 12.5},      {"1,5", 1},    {"-2e3m", 2},       {"nan", 0},  {"--1", 0}, {"7e999", 7}};
    for (const auto& [text, value] : floats)
        EXPECT_EQ(StrToFloatTr(text), value) << text;

    // Hexadecimal is read after $ or 0x. Eleven nines do not fit in 32 bits, so the first nine of
    // them are taken.
    const std::pair<const char*, std::int32_t> integers[] = {{"- 42", -42},
                                                             {"$ff", 255},
                                                             {"0x10", 16},
                                                             {"-12a", 12},
                                                             {"-2147483648", INT32_MIN},
                                                             {"99999999999", 999999999}};
    for (const auto& [text, value] : integers)
        EXPECT_EQ(StrToIntTr(text), value) << text;
}

TEST(Numbers, AFixedLayoutGrowsBeforeItTurnsScientific)
{
    EXPECT_EQ(FloatToStrFit(12, 5, 0.75), "     0.75000");
    // The width is a minimum: ten characters come out of a width of 4 rather than a cut number.
    EXPECT_EQ(FloatToStrFit(4, 2, 4420000.126), "4420000.13");
    EXPECT_TRUE(FloatToStrFit(4, 2, 1e30).Contains("E"));
    // A value that rounds to zero loses its minus.
    EXPECT_EQ(FloatToText(5, "", -1e-9), "0.00000");
    EXPECT_EQ(FloatToText(2, ";", -123456.789), "-123,456;79");
    // The sign is not counted as a digit, so no comma follows it.
    EXPECT_EQ(FormatThousands("-123456.5"), "-123,456.5");
    EXPECT_EQ(FormatThousands("1234567.89"), "1,234,567.89");
}

TEST(Numbers, TheElevenLayouts)
{
    // Both lists are indexed by the layout's number. The layouts are 0 to 10, and 11 stands for an
    // unknown one, which gives an empty text.
    const char* const ofMinusOneAndAHalf[] = {"  -1.5", "-1.5",   "  -1.5", "  -1.5", "  -1.5", " -1.5 ",
                                              "  -1.5", "-1.5  ", "-001.5", "   -15", "-1.5",   ""};
    const char* const ofZero[] = {"   0.0", "0.0",    "  +0.0", "      ", "  -   ", " 0.0  ",
                                  "     -", "0.0   ", "0000.0", "    00", "",       ""};
    for (int kind = 0; kind <= 11; ++kind) {
        EXPECT_EQ(FormatNumberKind(6, 1, NumberLayout{kind}, -1.5), ofMinusOneAndAHalf[kind]) << kind;
        EXPECT_EQ(FormatNumberKind(6, 1, NumberLayout{kind}, 0), ofZero[kind]) << kind;
    }
}

TEST(Numbers, Chainage)
{
    EXPECT_EQ(FormatStation(3, 12, 1234.5678), "   1+234.568");
    EXPECT_EQ(FormatStation(3, 12, -1234.5678), "  -1+234.568");
    EXPECT_EQ(FormatStationField(3, 5.2), " 0+005.200");
    // Rounding comes before the split at the thousand, so 999.9996 carries over to 1+000.000 and
    // never shows as 0+1000.000.
    EXPECT_EQ(FormatStationText(3, 999.9996), "1+000.000");
    EXPECT_EQ(FormatStationText(0, -1234.5), "-1+234");
}

TEST(Numbers, InWords)
{
    // One thousand is bin, without bir before it, also after millions. Zero and numbers too large
    // for the words give an empty text.
    const std::pair<double, const char*> cases[] = {{0, ""},
                                                    {100, "yüz"},
                                                    {1000, "bin"},
                                                    {2345, "ikibinüçyüzkırkbeş"},
                                                    {-21001, "eksi yirmibirbinbir"},
                                                    {1'001'000, "birmilyonbin"},
                                                    {2'500'000, "ikimilyonbeşyüzbin"},
                                                    {1e18, ""}};
    for (const auto& [value, words] : cases)
        EXPECT_EQ(NumberToWords(value), words);
    EXPECT_EQ(HundredsToWords(-342), "eksi üçyüzkırkiki");
}

TEST(Picture, Commands)
{
    // Commands run from left to right, each on the result of the one before. In ,2RF* the number
    // is cut to 3.14, set right in 8 places, and the four blanks are filled with stars. In TO the
    // text is first turned round, and O leaves it alone because it is no number.
    const struct {
        int width;
        const char *picture, *text, *expected;
    } cases[] = {{6, "R", "12", "    12"},
                 {6, "Z", "-12", "-00012"},
                 {5, "C", "ab", " ab  "},
                 {6, "L", "abcdefgh", "abcdef"},
                 {0, "T", "abc", "cba"},
                 {5, "N1", "12345.678", "    1"},
                 {5, "N2", "12345.678", " 2345"},
                 {5, "N2", "10005", " 0005"},
                 {5, "N3", "12345.678", "   68"},
                 {0, "A2O1", "bir iki üç", "İKİ"},
                 {0, "A1x", "bir iki üç", "iki üç"},
                 {8, ",2RF*", "3.14159", "****3.14"},
                 {0, "D-,", "1-2.5", "12"},
                 {0, "O7", "12", "oniki"},
                 {3, "OA", "0", " - "},
                 {0, "TO", "ab", "ba"}};
    for (const auto& [width, picture, text, expected] : cases)
        EXPECT_EQ(FormatPicture(width, picture, text), expected) << picture;
}

TEST(SortKey, OrdersNamesByTheirNumbers)
{
    // Each number is set right in a column of its own, so comparing characters compares values: 12
    // ends at place 20 and 3 at place 32, just as 345 and 7 do in the longer name.
    EXPECT_EQ(BuildSortKey("12/3"), Concat(Blanks(18), "12", Blanks(11), "3"));
    EXPECT_EQ(BuildSortKey("AB12.345/6/7"), "AB       12      345     6     7");

    const char* const ascending[] = {"9", "9/2", "9/10", "10/1", "1.1", "A1", "5*"};
    EXPECT_TRUE(std::ranges::is_sorted(ascending, {}, [](const char* name) { return BuildSortKey(name); }));
    // A name with a character that the key has no place for gets the key of an empty name, which
    // sorts behind the others.
    EXPECT_EQ(BuildSortKey(""), BuildSortKey("5*"));
}

TEST(Printf, UsesTheLocaleAndNeverReadsItsArgumentsAsAFormat)
{
    test::UseTurkishLocale();
    // The %s inside the argument is printed as it stands. The Turkish locale gives the decimal
    // comma, and %f without a precision gives two decimals.
    EXPECT_EQ(Printf("%s: %.3f, %f, %d", ShortText("%s ş"), 1.5, 2.0, 7), "%s ş: 1,500, 2,00, 7");
    // A lone percent sign at the end still takes the next argument; the one left over is ignored.
    EXPECT_EQ(Printf("%s and %", "one", "two", "three"), "one and two");
}

} // namespace
} // namespace mv
