/*
 * Exercises the calculation and text code of the three checks directly, without a host or a
 * project on disk. Values go through Published into a list of named numbers, which is saved,
 * loaded, compared or flattened by NumbersOf. That list keeps the order of the struct's fields,
 * and the expected numbers below rely on it, whereas the saved file is sorted by element name.
 * Tests that depend on the decimal comma or on Turkish letters set the locale first.
 */
#include "mvcontrol/appcheck/checks/comparison.h"
#include "mvcontrol/appcheck/checks/html_report.h"
#include "mvcontrol/appcheck/checks/imar_check.h"
#include "mvcontrol/appcheck/checks/kamu_check.h"
#include "mvcontrol/appcheck/checks/toplu_check.h"
#include "mvcontrol/appcheck/scan/project_metadata.h"
#include "platform/paths.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace mv::test {

namespace {

using namespace testing;

std::vector<double> NumbersOf(const TXMLObject& values)
{
    std::vector<double> numbers;
    for (const PublishedValue& property : values.properties)
        numbers.push_back(property.value);
    return numbers;
}

// The fields start as 1, 2, 3 and 4, so a number that is still in its place afterwards was not
// read from the XML. The short element name keeps the samples readable.
std::vector<double> Loaded(WideView xml)
{
    TXMLObject values = TToplulastirmaUygulamaKontrol{1, 2, 3, 4}.Published();
    values.elementName = "T";
    values.LoadFromXML(xml);
    return NumbersOf(values);
}

TEST(ValuesFile, IsWrittenToTheByteAndReadBack)
{
    UseTurkishLocale();
    const std::string file = InSandbox("values.xml");
    const TXMLObject values = TToplulastirmaUygulamaKontrol{1600, 0, 1500.25, 0.0623437}.Published();
    values.SaveToFile(file);
    // The values use a decimal comma and are separated by CR LF, with nothing after the closing
    // tag. TopBlokDeger is the third field but comes first by name.
    EXPECT_EQ(platform::ReadFile(file), "<ToplulastirmaUygulamaKontrol><TopBlokDeger>1500,25</TopBlokDeger>\r\n"
                                        "<TopKadParselDeger>1600</TopKadParselDeger>\r\n"
                                        "<TopKadParselDegerDopalma>0</TopKadParselDegerDopalma>\r\n"
                                        "<ZayiatOran>0,0623437</ZayiatOran>\r\n</ToplulastirmaUygulamaKontrol>");

    // A negative number, a very large one and a very small one must survive the way through text
    // and back in the comma locale.
    const TXMLObject zoning = TImarUygulamaKontrol{1, -2.5, 3e20, 4, 5, 6, 7, 8, 9, 10, 1.5e-7, 0.25}.Published();
    zoning.SaveToFile(file);
    EXPECT_THAT(platform::ReadFile(file), ContainsRegex("^<ImarUygulamaKontrol><Dopo>.*<Oko>.*<TopBagis>.*"
                                                        "<TopDuzGiren>.*<TopDuzGirenDopalma>.*<TopDuzGirmeyen>.*"
                                                        "<TopImarParselAlan>.*<TopIstimlak>.*<TopKadParselAlan>.*"
                                                        "<TopKamuyaAyrilan>.*<TopOka>.*<TopTahsis>"));
    EXPECT_EQ(NumbersOf(ReadReceivedValues(zoning, file).values), NumbersOf(zoning));
}

TEST(ValuesFile, NumbersHaveFifteenDigits)
{
    // The sum 0.1 + 0.2 is slightly above 0.3 and loses the excess at fifteen digits. Exponents
    // start below 0.00001 and from 1E15 on; 999999999999999.9 has sixteen digits, so it is rounded
    // up to 1E15 and changes form.
    const std::pair<double, const char*> cases[] = {{-0.0, "0"},
                                                    {100, "100"},
                                                    {0.1 + 0.2, "0.3"},
                                                    {-2.0 / 3, "-0.666666666666667"},
                                                    {0.00001, "0.00001"},
                                                    {0.0000099, "9.9E-6"},
                                                    {1e-7, "1E-7"},
                                                    {1e14, "100000000000000"},
                                                    {999999999999999.9, "1E15"},
                                                    {-1.25e100, "-1.25E100"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(GeneralNumberText(value), text);
}

TEST(ValuesFile, OnlyTheFirstPlainTopLevelElementIsRead)
{
    // Names match in any case, blanks around a number are dropped and CDATA counts as text. The
    // ZayiatOran inside X is too deep and the second T comes too late, so the fourth value stays
    // 4.
    EXPECT_THAT(
        Loaded(u"<?xml version='1.0'?><!DOCTYPE t [<!ENTITY a 'b'>]><Other/>"
               u"<t>text<topblokdeger> 7.5 </topblokdeger><X><ZayiatOran>9</ZayiatOran></X>"
               u"<TopKadParselDeger><![CDATA[8]]></TopKadParselDeger></t><T><ZayiatOran>9</ZayiatOran></T>"),
        ElementsAre(8, 2, 7.5, 4));
    // Empty text, an element with an attribute and one that is not at the top level all leave the
    // values as they were, without an error.
    for (const WideView xml :
         {u"", u"<T a='1'><ZayiatOran>9</ZayiatOran></T>", u"<X><T><ZayiatOran>9</ZayiatOran></T></X>"})
        EXPECT_THAT(Loaded(xml), ElementsAre(1, 2, 3, 4));
}

TEST(ValuesFile, WhatIsNoNumberInTheLocaleIsAnError)
{
    UseTurkishLocale();
    // The comma is the decimal sign here, and a point is refused even where it could group
    // thousands, as in 1.500. 1E999 overflows a double. The message gives the element name as the
    // file spells it.
    for (const WideString text : {u"", u"1.5", u"1.500", u"abc", u"NaN", u"inf", u"1E999", u"1<b/>2"})
        EXPECT_THAT([&] { Loaded(u"<T><zayiatoran>" + text + u"</zayiatoran></T>"); },
                    ThrowsMessage<Error>(AllOf(StartsWith("("), EndsWith(")Error Processing XML - zayiatoran"))))
            << ToUtf8(text);
}

TEST(Ratios, WhenNothingEntered)
{
    // With nothing entered, 1000 - 200 = 800 takes its place. Oko is then 80 / 800 = 0.1, two
    // thirds of 800 - 200 give 400, and the rest of 800 + 200 is 600.
    TImarUygulamaKontrol derived{.TopImarParselAlan = 1000, .TopOka = 80, .TopDuzGirenDopalma = 200};
    derived.ComputeRatios();
    EXPECT_THAT(NumbersOf(derived.Published()), ElementsAre(0, 1000, 80, 800, 200, 0, 0, 0, 600, 400, 0.1, 0));

    // Here 200 - 200 leaves 0 to divide by. Oko comes out as the 80 itself, and the share that
    // would be two thirds of -200 is held at 0.
    TImarUygulamaKontrol none{.TopImarParselAlan = 200, .TopOka = 80, .TopDuzGirenDopalma = 200};
    none.ComputeRatios();
    EXPECT_THAT(NumbersOf(none.Published()), ElementsAre(0, 200, 80, 0, 200, 0, 0, 0, 200, 0, 80, 0));

    // There is no old value with deduction to divide by, so the ratio becomes 0 and the 5 that was
    // there before is overwritten.
    TToplulastirmaUygulamaKontrol consolidation{0, 300, 1800, 5};
    consolidation.ComputeRatios();
    EXPECT_EQ(consolidation.ZayiatOran, 0);
}

TEST(Comparison, TheToleranceDecides)
{
    const auto compare = [](double received) {
        return CompareValues(TToplulastirmaUygulamaKontrol{.TopBlokDeger = received}.Published(),
                             TToplulastirmaUygulamaKontrol{}.Published());
    };
    // Both 0.0001 and 0.000104 read "0.00010".
    for (const auto& [received, image] : {std::pair{0.00009, RowImage::Matches},
                                          {0.0001, RowImage::Matches},
                                          {0.000104, RowImage::Differs},
                                          {-0.00011, RowImage::Differs},
                                          {1e300, RowImage::Differs}}) {
        const ResultRows rows = compare(received);
        // Row 2 is TopBlokDeger, the third field. The other rows compare 0 with 0, so this one
        // alone decides what AllDifferencesZero says.
        EXPECT_EQ(rows[2].image, image) << received;
        EXPECT_EQ(AllDifferencesZero(rows), image == RowImage::Matches) << received;
    }
}

TEST(Metadata, IsReadAlongOnePathOnly)
{
    // Blanks inside the number are dropped. In the parcel list a plus, a blank and a line break
    // all separate keys, and empty keys between them vanish. Quotes protect a plus, and a doubled
    // quote inside them stands for one.
    const WideString metadata = u"<_Metadata><_ISLEM_ID>2 041</_ISLEM_ID>"
                                u"<_PARSEL>1/1+1/2 1/3\n+\"a+\"\"b\"\"\"++ş</_PARSEL></_Metadata>";
    const WideString xml = u"<RolvexManager>" + metadata + u"</RolvexManager>";
    EXPECT_EQ(GetIslemId(xml), 2041);
    EXPECT_THAT(GetParselList(xml), ElementsAre("1/1", "1/2", "1/3", "a+\"b\"", "ş"));
    EXPECT_EQ(MetadataFault(xml), std::nullopt);
    for (const WideString& other : {WideString(), u"<Other>" + xml + u"</Other>", WideString(u"<RolvexManager/>")})
        EXPECT_EQ(GetIslemId(other), 0);

    // Without its last character the text is no longer well-formed. The two readers answer as if
    // there were no metadata, so MetadataFault is what tells damage from absence.
    const WideString damaged = xml.substr(0, xml.size() - 1);
    EXPECT_EQ(GetIslemId(damaged), 0);
    EXPECT_THAT(GetParselList(damaged), testing::IsEmpty());
    EXPECT_THAT(MetadataFault(damaged), Optional(HasSubstr("XML okunamadı")));
}

TEST(KeyFilter, FoldsOnlyAToZWhateverTheLocale)
{
    UseTurkishLocale();
    KeyFilter filter;
    filter.Add("1/iş");
    EXPECT_TRUE(filter.Admits("1/Iş"));
    for (const char* other : {"1/İş", "1/ış", "1/IŞ"})
        EXPECT_FALSE(filter.Admits(other)) << other;
}

TEST(Expropriation, NewParcelsBelongByTheirKeys)
{
    // The areas are powers of two, so a sum shows which parcels went into it: 69 is 1 + 4 + 64,
    // that is 1/5/B, 1/5 and 1/5/C2. The letter D, the small a, the A with a star and the longer
    // number 1/50 stay out.
    const ParcelList made = {{"1/5/B", 1},   {"1/5/D", 2},   {"1/5", 4},    {"1/5/a", 8},
                             {"1/5/A*", 16}, {"1/50/A", 32}, {"1/5/C2", 64}};
    const ResultRows rows = CompareParcels({{"1/5", 69}, {"1/5/B", 3}, {"1/6", 7}}, made, false);
    ASSERT_THAT(rows, SizeIs(3));
    EXPECT_THAT(rows[0].cells, ElementsAre("1/5", "69.00", "", "1/5/*", "69.00", "0.00000"));
    EXPECT_THAT(rows[0].children,
                ElementsAre(Field(&ResultRow::cells, Contains("1/5/B")), Field(&ResultRow::cells, Contains("1/5")),
                            Field(&ResultRow::cells, Contains("1/5/C2"))));
    // 1/5/B is counted for 1/5 and again here, where it is itself an old parcel: 3 - 1 leaves 2.
    EXPECT_THAT(rows[1].cells, ElementsAre("1/5/B", "3.00", "", "1/5/B/*", "1.00", "2.00000"));
    EXPECT_THAT(rows[2].cells, ElementsAre("1/6", "7.00", "", "", "", "7.00000"));
}

TEST(Report, EscapesEveryText)
{
    const ResultColumn columns[] = {{"a&b"}};
    // The child row has a cell of its own, so the escaping is checked at both levels as well as in
    // the title and the column head.
    const std::string html = HtmlReport("<t>", columns, {{{"<script>"}, RowImage::None, {{{"\"'"}}}}});
    EXPECT_THAT(html, AllOf(HasSubstr("<title>&lt;t&gt;</title>"), HasSubstr("<th>a&amp;b</th>"),
                            HasSubstr("<td>&lt;script&gt;</td></tr>\n<tr><td>&quot;&#39;</td>")));
}

} // namespace

} // namespace mv::test
