// The three commands as a user meets them, through the real host.
#include "projects.h"

#include "platform/paths.h"
#include "tests/support/sandbox.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace mv::test {

namespace {

using namespace testing;

// The tree comes back as "row" lines and the two boxes as "check" lines, the register box first.
// The dumps have to run before the click that closes the form.
constexpr char kDumpResult[] = "dump TL\ndump cbTescileGonder\ndump cbClearTescil\n";
// Sorting by ID gives the order in which the records were added. Columns come back joined by a bar
// and NULL as nothing, so a record with only a parcel name reads "|||earlier|".
constexpr char kRecords[] = "SELECT ISLEMID, TUR, ACIKLAMA, ADAPARSEL, NOTLAR FROM TESCIL ORDER BY ID";

// The file still opens, and so does the table.
void DamageOwnerRows()
{
    // The root page is looked up and not fixed, because it depends on how the database was built.
    const std::size_t page = std::stoul(Select("SELECT rootpage FROM sqlite_schema WHERE name = 'MALIK'").at(0));
    const std::size_t size = std::stoul(Select("SELECT page_size FROM pragma_page_size").at(0));
    const std::string file = InSandbox("Uyg.MDB");
    // SQLite numbers its pages from 1, so page 5 of 4096 bytes starts at byte 16384. The
    // replacement is as long as the page, which leaves the file size and the schema on page 1 as
    // they were. That is why opening succeeds and only reading the rows fails.
    platform::WriteFile(file, platform::ReadFile(file).replace((page - 1) * size, size, size, 'x'));
}

// The parameter is the decimal separator itself, so one test body covers both locales and builds
// its expected texts from it.
struct InEachLocale : TestWithParam<char> {
    InEachLocale()
    {
        // The constructor runs before the test body, so the locale is in place before the project
        // is written or a host is started.
        if (GetParam() == ',')
            UseTurkishLocale();
    }

    // Turns each point into the separator under test: "0.2" becomes "0,2" for Turkish and stays as
    // it is for English. The text must therefore hold no point that is not a decimal one.
    static std::string Local(std::string text)
    {
        std::ranges::replace(text, '.', GetParam());
        return text;
    }
};

// GoogleTest allows only letters, digits and underscores in these names, so the separators cannot
// serve as names themselves.
INSTANTIATE_TEST_SUITE_P(Commands, InEachLocale, Values('.', ','),
                         [](const auto& separator) { return separator.param == ',' ? "Turkish" : "English"; });

TEST_P(InEachLocale, ZoningTotalsMatchAndAreRegistered)
{
    Zoning().Write();
    // The received file is written with the separator of the locale, so reading it is tested along
    // with showing the results.
    WriteReceived(Local(kZoningTotals));
    // This record has to be gone at the end, because the box for clearing is ticked when the form
    // is confirmed.
    Execute("INSERT INTO TESCIL (ADAPARSEL) VALUES ('earlier')");

    const HostRun run = Check(Start(1) + kDumpResult + "click Tamam\n");
    EXPECT_THAT(run.Of("message"), IsEmpty());
    // Areas and differences keep the point in both locales, and only the two ratios follow the
    // locale. The figures hang together: 3000 + 500 + 100 gives the 3600 of the first row.
    EXPECT_EQ(run.Of("row"),
              (Lines{"0\tToplam Kadastro Parsel Alanı\t3600.00\t3600.00\t0.00000",
                     "0\tToplam İmar Parsel Alanı\t2500.00\t2500.00\t0.00000",
                     "0\tToplam Ortak Katılım Alanı\t600.00\t600.00\t0.00000",
                     "0\tToplam Düzenlemeye Giren (Dopal)\t3000.00\t3000.00\t0.00000",
                     "0\tToplam Düzenlemeye Giren (Dopalma)\t500.00\t500.00\t0.00000",
                     "0\tToplam Düzenlemeye Girmeyen\t100.00\t100.00\t0.00000",
                     "0\tToplam Kamulaştırma\t50.00\t50.00\t0.00000", "0\tToplam Bağış\t50.00\t50.00\t0.00000",
                     "0\tToplam Tahsis\t1666.67\t1666.67\t0.00000",
                     "0\tToplam Kamuya Ayrılan Alan\t1833.33\t1833.33\t0.00000",
                     Local("0\tOrtak Katılım Oranı\t0.2\t0.2") + "\t0.00000",
                     Local("0\tDüzenleme Ortaklık Pay Oranı\t0.3333333\t0.3333333") + "\t0.00000"}));
    // With no row that differs, both boxes start ticked, and the plain confirmation that follows
    // is enough to register.
    EXPECT_THAT(run.Of("check"), ElementsAre("on\tenabled", "on\tenabled"));
    EXPECT_THAT(run.Of("report"), Contains("İmar uygulaması tescil bilgileri oluşturuldu."));

    // Parcel 101/3 is recorded twice, once as a new parcel and once under the zoning operation, so
    // a parcel name is not unique in this table. The public use parcel comes last.
    EXPECT_EQ(Select(kRecords),
              (Lines{"41|1|Yeni Parsel|101/3|İmar Uygulaması", "41|1|Yeni Parsel|101/4|İmar Uygulaması",
                     "41|0|İmar Uygulaması|101/1|İmar Uygulaması", "41|0|İmar Uygulaması|101/2a|İmar Uygulaması",
                     "41|0|İmar Uygulaması|101/3|İmar Uygulaması", "41|1|Yeni Parsel|201/1|İmar Uygulaması",
                     "41|1|Yeni Parsel|201/2|İmar Uygulaması",
                     "41|1|Yeni Parsel|DOP|İmar Uygulaması Dop Tescil Parseli"}));
    // The added parcel takes the public use total of the form, 1833.33, here to three decimals. It
    // belongs to no neighbourhood, origin or other parcel, which the three -1 values stand for.
    EXPECT_THAT(Select("SELECT ADAPARSEL, TAPUYUZOLCUMU, ALAN, MAHALLEREF, ORGID, PARSELREF, PARSELDURUM "
                       "FROM PARSEL WHERE PARSELTIP = 5"),
                ElementsAre(Local("DOP|1833.333|1833.333|-1|-1|-1|PARSEL")));
}

TEST_P(InEachLocale, ConsolidationThatDiffersIsRegisteredOnRequest)
{
    Consolidation().Write();
    // The total for the second row is left out on purpose. It is read as zero and gives the
    // difference 0.00 - 300.00 = -300.
    WriteReceived(Local("<M><ToplulastirmaUygulamaKontrol><TopKadParselDeger>1700</TopKadParselDeger>"
                        "<TopBlokDeger>1800.5</TopBlokDeger><ZayiatOran>0.12</ZayiatOran>"
                        "</ToplulastirmaUygulamaKontrol></M>"));
    Execute("INSERT INTO TESCIL (ADAPARSEL) VALUES ('earlier')");

    // Ticking the register box also ticks and enables the clear box, and unticking it clears and
    // disables that box again. The script ends with registration on and clearing off, so the
    // earlier record has to survive.
    const HostRun run = Check(Start(2) + kDumpResult +
                              "set cbTescileGonder on\ndump cbClearTescil\nset cbTescileGonder off\n"
                              "dump cbClearTescil\nset cbTescileGonder on\nset cbClearTescil off\nclick Tamam\n");
    // Differences are formed from the unrounded values: 0.12 - 0.1176471 is shown as 0.00235.
    EXPECT_EQ(run.Of("row"), (Lines{"0\tToplam Kadastro Parsel Değer Sayısı (Dopal)\t1700.00\t1700.00\t0.00000",
                                    "0\tToplam Kadastro Parsel Değer Sayısı (Dopalma)\t0.00\t300.00\t-300.00000",
                                    "0\tToplam Blok Değer Sayısı\t1800.50\t1800.00\t0.50000",
                                    Local("0\tZayiat Oranı\t0.12\t0.1176471") + "\t0.00235"}));
    // The first two states are from before any box was touched. Since rows differ, registration
    // starts unticked but can still be chosen.
    EXPECT_THAT(run.Of("check"), ElementsAre("off\tenabled", "off\tdisabled", "on\tenabled", "off\tdisabled"));
    EXPECT_THAT(run.Of("report"), Contains("İmarToplulaştırma  uygulaması tescil bilgileri oluşturuldu."));
    // The earlier record stays first, as it has the lowest ID, and its empty fields are the NULL
    // columns.
    EXPECT_THAT(Select(kRecords),
                ElementsAre("|||earlier|", "42|0|Toplulaştırma|101/1|Toplulaştırma",
                            "42|0|Toplulaştırma|101/2|Toplulaştırma", "42|1|Yeni Parsel|201/1|Toplulaştırma"));
}

TEST_P(InEachLocale, ExpropriationListsTheCrossedParcelsAndReportsThem)
{
    Expropriation().Write();
    // An old parcel stands at depth 0 with its own area, the sum of its parts and the difference,
    // and its parts follow at depth 1. For 101/5 that is 1000 - (400 + 600) = 0, for 101/7 it is
    // 800 - 787.50 = 12.50.
    const Lines all = {"0\t101/5\t1000.00\t\t101/5/*\t1000.00\t0.00000", "1\t\t\t\t101/5/A\t400.00\t",
                       "1\t\t\t\t101/5/B\t600.00\t", "0\t101/7\t800.00\t\t101/7/*\t787.50\t12.50000",
                       "1\t\t\t\t101/7/A\t787.50\t"};
    EXPECT_EQ(Check(Start(3) + "dump TL\n").Of("row"), all);

    // The report is asked for while the filter is on, and only then are all parcels shown again.
    // In another order the report could not be told from one that ignores the filter.
    const HostRun run = Check(Start(3) + "menu TL \"Sadece Hatalı Parseller\"\ndump TL\nmenu TL Rapor\n"
                                         "menu TL \"Tüm Parseller\"\ndump TL\n");
    EXPECT_THAT(run.Of("row"), ElementsAre(all[3], all[4], all[0], all[1], all[2], all[3], all[4]));
    // This has to be an assertion that ends the test, because the next statement takes the first
    // element of the list.
    ASSERT_THAT(run.Of("open"), ElementsAre(EndsWith(".html")));
    // 101/5 has no difference, so it must be missing from a report made under the filter.
    EXPECT_THAT(platform::ReadFile(run.Of("open")[0]),
                AllOf(HasSubstr("charset=\"utf-8\""), HasSubstr("<th>Uygulama Öncesi</th>"),
                      HasSubstr("<td>101/7/A</td>"), Not(HasSubstr("101/5"))));
}

// The boundary drawn as the strip that is taken crosses the old parcel but none of its parts: one lies in the
// strip, the other beside it.
TEST(Commands, ExpropriationTakesEveryPartOfACrossedParcel)
{
    Project project;
    project.AddBoundary("UYG_SINIR", 6, 4);
    project.Add({"101/5", 2, 1000});
    // The same 6 and 4 as the boundary, so this part covers exactly the strip. Its sibling starts
    // at 0, is 6 wide and ends where the strip begins.
    project.Add({"101/5/A", 1, 400}).geometry = Strip(6, 4);
    project.Add({"101/5/B", 1, 600}).geometry = Strip(0, 6);
    project.Add({"101/6/A", 1, 500}, 20); // of no old parcel that the strip crosses
    project.Write();
    // Both parts count although only one lies in the strip. Without 101/5/B the sum would be 400
    // and the parcel would show a false difference of 600.
    EXPECT_EQ(Check(Start(3) + "dump TL\n").Of("row"),
              (Lines{"0\t101/5\t1000.00\t\t101/5/*\t1000.00\t0.00000", "1\t\t\t\t101/5/A\t400.00\t",
                     "1\t\t\t\t101/5/B\t600.00\t"}));
}

TEST(Commands, AnEmptyListIsNoRestrictionAndNullIsZero)
{
    Project zoning = Zoning();
    zoning.database.owners.clear();
    // The apostrophe would end an SQL text into which the name was pasted, and the rest would then
    // match every row.
    zoning.Add({"101/9", 2, 5555}).name = "' OR 1=1 --";
    zoning.Write();
    // Only 101/3 gets the NULL values. The totals must still come out as numbers instead of ending
    // the command.
    Execute("UPDATE PARSEL SET TAPUYUZOLCUMU = NULL, ESKIDOP = NULL, DOPAL = NULL WHERE ADAPARSEL = '101/3'");
    // No totals were received for this project, so the left column is zero and the whole
    // calculated value becomes a negative difference.
    EXPECT_THAT(Check(Start(1) + "dump TL\n").Of("row"),
                IsSupersetOf({"0\tToplam Kadastro Parsel Alanı\t0.00\t9277.00\t-9277.00000",
                              "0\tToplam İmar Parsel Alanı\t0.00\t12499.00\t-12499.00000"}));

    Project consolidation = Consolidation();
    // The drawing items hold the project metadata, so clearing them also takes away its list of
    // parcels.
    consolidation.drawing.items.clear();
    consolidation.drawing.objects.resize(6);
    consolidation.AddBoundary("UYG_SINIR", 500, 10);
    consolidation.Write();
    WriteReceived("<ToplulastirmaUygulamaKontrol/>");
    // The wildcards leave the second and fourth rows open but still demand exactly four. The
    // 9477.00 is the same total that unreadable metadata gives further down, since both count
    // without a restriction.
    EXPECT_THAT(Check(Start(2) + "dump TL\n").Of("row"),
                ElementsAre(HasSubstr("\t9477.00\t"), _, HasSubstr("\t21798.00\t"), _));
}

// The cause is told once, and no result follows that could be read as a pass: the next command finds the host
// idle.
TEST(Commands, AProjectThatCannotBeReadIsToldOnceAndShowsNoResult)
{
    // The file keeps its name but holds nothing of its format, which is a different case from a
    // file that is absent.
    const auto damage = [](const char* file) { platform::WriteFile(InSandbox(file), std::string(4096, 'x')); };
    const std::vector<int> all = {1, 2, 3};
    // Each case names the damage, a part of the expected message and the commands that must report
    // it. A missing owner table is noticed when the database is opened, while damaged owner rows
    // are noticed only when they are read.
    const struct {
        std::function<void()> spoil;
        std::string message;
        std::vector<int> commands;
    } cases[] = {
        {[] { std::filesystem::remove(InSandbox("Uyg.MVZ")); },
         "1\t" + InSandbox("Uyg.MVZ") + " proje dosyası bulunamadı.", all},
        {[&] { damage("Uyg.MVZ"); }, "2\t" + InSandbox("Uyg.MVZ") + " dosyası taranırken hata oluştu.", all},
        {[] { std::filesystem::remove(InSandbox("Uyg.MDB")); }, "2\tTMvzScanCallBack.OpenDatabase", all},
        {[&] { damage("Uyg.MDB"); }, "2\tTMvzScanCallBack.OpenDatabase", all},
        {[] { Execute("DROP TABLE MALIK"); }, "2\tTMvzScanCallBack.OpenDatabase", all},
        {DamageOwnerRows, "2\tMalik tablosu açılamadı.", all},
        // The expropriation check reads no such column.
        {[] { Execute("ALTER TABLE PARSEL DROP COLUMN ISTIMLAK"); },
         "hata oluştu. Alan bulunamadı: ISTIMLAK",
         {1, 2}}};
    for (const auto& [spoil, message, commands] : cases) {
        // The project is written anew for each case, so that the damage of one does not reach the
        // next.
        Zoning().Write();
        spoil();
        // Noted after the damage and before the run, because a case may have removed the database.
        // SQLite creates a missing file on opening unless told not to, and the command must not
        // leave such an empty one behind.
        const bool hadDatabase = platform::FileExists(InSandbox("Uyg.MDB"));
        const std::string database = hadDatabase ? platform::ReadFile(InSandbox("Uyg.MDB")) : "";
        std::string script;
        for (const int command : commands)
            script += Start(command);
        // The extra command opens its dialog and cancels it. It adds no line of output, so three
        // failing commands give exactly three lines.
        const HostRun run = Check(script + "command 1\nclick İptal\n");
        EXPECT_THAT(run.output,
                    AllOf(SizeIs(commands.size()), Each(AllOf(StartsWith("message\t"), HasSubstr(message)))))
            << message;
        EXPECT_EQ(platform::FileExists(InSandbox("Uyg.MDB")), hadDatabase) << message;
        if (hadDatabase) {
            // Comparing inside EXPECT_TRUE keeps a failure from printing two binary files.
            EXPECT_TRUE(platform::ReadFile(InSandbox("Uyg.MDB")) == database) << message;
        }
    }
}

// A parcel that the database has no row for is told of, once, and a comparison that leaves parcels out, or has
// nothing in it, is no match and offers no registration as one.
TEST(Commands, TotalsThatLeaveParcelsOutAreNoMatch)
{
    // The list of names stops after five and ends in an ellipsis: seven missing parcels show five
    // names, a single one shows just its own.
    const auto withoutRow = [](const char* count, const std::string& names) {
        return fmt::format("1\tÇizimdeki {} parselin proje veritabanında (PARSEL) satırı yok; bu parseller "
                           "sayılmadı: {}",
                           count, names);
    };
    const std::string nothing =
        "Hiçbir parsel sayılmadı; toplamlar karşılaştırılamaz ve tescil edilecek parsel yok.";
    // The rows are checked only at their end, where the notes on uncounted parcels stand. The last
    // field is the state that the register box must have.
    const struct {
        int command;
        std::function<Project()> project;
        const char* sql;
        std::string message;
        Lines lastRows;
        const char* registerBox;
    } cases[] = {{1,
                  Zoning,
                  "DELETE FROM PARSEL",
                  withoutRow("7", "101/1, 101/2a, 101/3, 101/4, 201/1 … ") + nothing,
                  {"0\tVeritabanında satırı olmayan 7 parsel sayılmadı\t\t\t", "0\tHiçbir parsel sayılmadı\t\t\t"},
                  "off\tdisabled"},
                 {2,
                  Consolidation,
                  "DELETE FROM PARSEL",
                  withoutRow("6", "101/1, 101/2, 101/3, 201/1, 201/2 … ") + nothing,
                  {"0\tVeritabanında satırı olmayan 6 parsel sayılmadı\t\t\t", "0\tHiçbir parsel sayılmadı\t\t\t"},
                  "off\tdisabled"},
                 {1,
                  Zoning,
                  "DELETE FROM PARSEL WHERE ADAPARSEL = '201/2'",
                  withoutRow("1", "201/2"),
                  {"0\tVeritabanında satırı olmayan 1 parsel sayılmadı\t\t\t"},
                  "off\tenabled"},
                 // Every row is of a type that the check does not count.
                 {2,
                  Consolidation,
                  "UPDATE PARSEL SET PARSELTIP = 4",
                  "1\tÇizimdeki 6 parselin PARSELTIP değeri bu kontrolde sayılmıyor (1 ya da 2 sayılır); bu "
                  "parseller sayılmadı: 101/1, 101/2, 101/3, 201/1, 201/2 … " +
                      nothing,
                  {"0\tPARSELTIP değeri sayılmayan 6 parsel sayılmadı\t\t\t", "0\tHiçbir parsel sayılmadı\t\t\t"},
                  "off\tdisabled"}};
    for (const auto& [command, project, sql, message, lastRows, registerBox] : cases) {
        project().Write();
        Execute(sql);
        // One file serves both commands, as each finds its own element in it. Both elements are
        // empty, so the received totals are zero.
        WriteReceived("<M><ImarUygulamaKontrol/><ToplulastirmaUygulamaKontrol/></M>");
        const HostRun run = Check(Start(command) + kDumpResult + "click Tamam\n");
        // When nothing was counted, that sentence is joined to the one about the missing parcels,
        // so there is still a single message.
        EXPECT_THAT(run.Of("message"), ElementsAre(message)) << sql;
        const Lines rows = run.Of("row");
        // Stepping back from the end of a shorter list would be undefined. Strictly more rows are
        // required, because the notes follow the totals and do not replace them.
        ASSERT_GT(rows.size(), lastRows.size()) << sql;
        EXPECT_EQ(Lines(rows.end() - std::ssize(lastRows), rows.end()), lastRows) << sql;
        // With one of seven parcels missing the user may still choose to register, so the box is
        // only unticked. With no parcel counted it is disabled too.
        EXPECT_THAT(run.Of("check"), ElementsAre(registerBox, "off\tdisabled")) << sql;
        // The form was confirmed with the box unticked, so there must be neither a report nor a
        // record.
        EXPECT_THAT(run.Of("report"), IsEmpty()) << sql;
        EXPECT_THAT(Select(kRecords), IsEmpty()) << sql;
    }
}

// An old parcel without a deed area, or with a part without one, has no difference to judge.
TEST(Commands, ExpropriationWithoutDeedAreasJudgesNoDifference)
{
    Project project = Expropriation();
    // The two indexes follow the order in which Expropriation() adds its parcels, and have to
    // change with it.
    project.drawing.objects[1].deedArea = 0; // 101/5
    project.drawing.objects[6].deedArea = 0; // 101/7/A
    project.Write();
    const HostRun run = Check(Start(3) + "dump TL\nmenu TL \"Sadece Hatalı Parseller\"\ndump TL\n");
    EXPECT_THAT(run.Of("message"),
                ElementsAre("1\t2 parselin çizimde tapu alanı yok; uygulama öncesi parsellerinin farkı "
                            "değerlendirilmedi: 101/5, 101/7/A"));
    // Without its own area 101/5 still shows the sum of its parts, 1000. For 101/7 the sum stays
    // blank, because one of its parts has no area to add.
    const Lines all = {"0\t101/5\t0.00\t\t101/5/*\t1000.00\ttapu alanı yok", "1\t\t\t\t101/5/A\t400.00\t",
                       "1\t\t\t\t101/5/B\t600.00\t", "0\t101/7\t800.00\t\t\t\ttapu alanı yok",
                       "1\t\t\t\t101/7/A\t0.00\t"};
    // The filter for faulty parcels hides neither of them: what could not be judged does not count
    // as free of faults.
    Lines twice = all;
    twice.insert(twice.end(), all.begin(), all.end());
    EXPECT_EQ(run.Of("row"), twice);
}

TEST(Commands, ValuesThatAreNoNumbersEndTheCommandAndLeaveTheModuleUsable)
{
    // The second value still fits a double, whose largest is about 1.797e308, but two of them
    // added overflow to infinity. The third is a text that some number readers accept as a value.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { Execute("UPDATE PARSEL SET ESKIDOP = 1 WHERE PARSELTIP = 3"); }, "101/3 parselinin ESKIDOP"},
        {[] { Execute("UPDATE PARSEL SET DGIRMEYEN = 1.7e308"); }, "hesaplanamıyor"},
        {[] { WriteReceived("<ImarUygulamaKontrol><Oko>NaN</Oko></ImarUygulamaKontrol>"); }, "XML - Oko"}};
    for (const auto& [spoil, message] : cases) {
        Zoning().Write();
        spoil();
        // The second command runs in the same host. Its result form has to open for the dump to
        // give an answer, which shows that the module survived the failure.
        const HostRun run = Check(Start(1) + Start(2) + "dump cbClearTescil\n");
        // Two lines are needed before the first and the last are looked at, or both checks could
        // fall on the same line.
        ASSERT_THAT(run.output, SizeIs(Gt(1)));
        EXPECT_THAT(run.output.front(), AllOf(StartsWith("message\t2\tMVCONTROL"), HasSubstr(message)));
        EXPECT_THAT(run.output.back(), StartsWith("check"));
    }
}

TEST(Commands, ADamagedMetadataFileGivesZeros)
{
    Zoning().Write();
    // The closing tag on the second line does not match the open one, which is where the line
    // number in the message comes from.
    WriteReceived("<ImarUygulamaKontrol>\n<TopOka>600</Oka>");
    const HostRun run = Check(Start(1) + kDumpResult);
    EXPECT_THAT(run.Of("message"), Contains(HasSubstr("(satır 2)")));
    // The 600 before the break is not used. The whole file counts as zeros, so 0.00 stands against
    // the calculated 600.00.
    EXPECT_THAT(run.Of("row"), Contains("0\tToplam Ortak Katılım Alanı\t0.00\t600.00\t-600.00000"));
}

TEST(Commands, MetadataThatIsNotWellFormedReadsAsEmptyAfterOneWarning)
{
    Project zoning = Zoning();
    zoning.drawing.items = {
        {"P_MAP_PROJ", "<RolvexManager><_Metadata>\n<_ISLEM_ID>41</_ISLEM_ID></RolvexManager>"}};
    Project consolidation = Consolidation();
    consolidation.drawing.items = {{"P_MAP_PROJ", "<RolvexManager><_Metadata><_PARSEL>101/1</_PARSEL>"}};
    // The projects are held by reference, so they have to be declared before the cases and outlive
    // them.
    const struct {
        const Project& project;
        std::string script;
        std::string line;
        std::string firstRow;
    } cases[] = {{zoning, Start(1), "satır 2", "0\tToplam Kadastro Parsel Alanı\t3600.00\t3600.00\t0.00000"},
                 {consolidation, Start(2), "satır 1",
                  "0\tToplam Kadastro Parsel Değer Sayısı (Dopal)\t0.00\t9477.00"
                  "\t-9477.00000"}};
    for (const auto& [project, script, line, firstRow] : cases) {
        project.Write();
        // Good totals are supplied for zoning, so that only the metadata can be the reason why its
        // boxes are disabled.
        WriteReceived("<M>" + std::string(kZoningTotals) + "<ToplulastirmaUygulamaKontrol/></M>");
        const HostRun run = Check(script + kDumpResult + "click Tamam\n");
        ASSERT_THAT(run.output, Not(IsEmpty()));
        EXPECT_THAT(run.output[0], AllOf(StartsWith("message\t1\tProjenin metaverisi okunamadı; "),
                                         HasSubstr("XML okunamadı: "), HasSubstr(line)));
        EXPECT_THAT(run.Of("message"), SizeIs(1));
        EXPECT_THAT(run.Of("row"), Contains(firstRow));
        // Without an operation number, under none.
        EXPECT_THAT(run.Of("check"), ElementsAre("off\tdisabled", "off\tdisabled"));
        EXPECT_THAT(Select(kRecords), IsEmpty());
    }
}

// Its text reads as if it were the tolerance.
std::string ZoningTotalsWithDonation(const char* donated)
{
    std::string totals = kZoningTotals;
    const std::string element = "<TopBagis>50</TopBagis>";
    // If the element were no longer in the constant, find would return npos and replace would
    // throw, so a changed constant cannot pass unnoticed.
    return totals.replace(totals.find(element), element.size(), fmt::format("<TopBagis>{}</TopBagis>", donated));
}

TEST(Commands, TheRegisterBoxIsTickedOnlyWhenNoRowDiffers)
{
    Zoning().Write();
    WriteReceived(ZoningTotalsWithDonation("50.000104"));
    const HostRun run = Check(Start(1) + kDumpResult);
    // The difference is 0.000104. The amounts look equal at two decimals and the difference prints
    // as 0.00010, yet the row has to count as differing.
    EXPECT_THAT(run.Of("row"), Contains("0\tToplam Bağış\t50.00\t50.00\t0.00010"));
    EXPECT_THAT(run.Of("check"), ElementsAre("off\tenabled", "off\tdisabled"));
}

TEST(Commands, TheReportSaysWhatWasNotRegistered)
{
    // The index makes the second group fail because 101/3 is already recorded in the first. The
    // other two cases let the records pass but stop the public use parcel.
    const std::pair<const char*, const char*> cases[] = {
        {"CREATE UNIQUE INDEX Once ON TESCIL (ADAPARSEL)", "2. tescil grubu (İmar Uygulaması) oluşturulamadı."},
        {"DROP TABLE YAPI", "DOP parseli proje veritabanına eklenemedi."},
        {"ALTER TABLE PARSEL DROP COLUMN ORGID", "DOP parseli proje veritabanına eklenemedi."}};
    WriteReceived(kZoningTotals);
    for (const auto& [sql, line] : cases) {
        // Each statement changes the database for good, so the project is written again. The
        // received totals are untouched and need writing only once.
        Zoning().Write();
        Execute(sql);
        // The failure texts contain "oluşturulamadı", which the second condition does not match,
        // so only a claim of success trips it.
        EXPECT_THAT(Check(Start(1) + "click Tamam\n").Of("report"),
                    AllOf(Contains(StartsWith(line)), Not(Contains(HasSubstr("oluşturuldu")))));
    }
}

TEST(Commands, NothingIsRegisteredOnCancelAndNoPublicUseWithoutAnArea)
{
    Project project;
    // Old and new area are both 1000, so nothing is left over for public use.
    project.Add({"101/1", 2, 1000});
    project.Add({"201/1", 1, 1000});
    project.SetMetadata("<_ISLEM_ID>41</_ISLEM_ID>");
    project.Write();
    // The first form is ticked but cancelled, the second confirmed but not ticked. Neither may
    // write a record.
    Check(Start(1) + "set cbTescileGonder on\nclick İptal\n" + Start(1) + "click Tamam\n");
    EXPECT_THAT(Select(kRecords), IsEmpty());

    Check(Start(1) + "set cbTescileGonder on\nclick Tamam\n");
    // Now both conditions are met and the parcels are registered, but no public use parcel is
    // added, here or in the parcel table.
    EXPECT_THAT(Select("SELECT ADAPARSEL FROM TESCIL ORDER BY ID"), ElementsAre("101/1", "201/1"));
    EXPECT_THAT(Select("SELECT ADAPARSEL FROM PARSEL"), SizeIs(2));
}

TEST(Commands, EachDialogRemembersItsOwnChoiceEvenWhenCancelled)
{
    const std::string project = Zoning().Write();
    platform::WriteFile(InSandbox("Hesap.xml"), kZoningTotals);
    // The choice is made and then cancelled, and the host ends. The next run can know it only from
    // what was stored.
    Check("command 1\nset edAfterPrj \"" + project + "\"\nset edMeta \"" + InSandbox("Hesap.txt") +
          "\"\nclick İptal\n");

    const HostRun run = Check("command 2\nclick Tamam\nclick İptal\ncommand 3\nclick Tamam\nclick İptal\n"
                              "command 1\nclick Tamam\ndump cbTescileGonder\n");
    // The first two commands were never given a project and ask for one, so they have not taken
    // over the choice of the first dialog. That dialog opens filled in, and its ticked box means
    // that project and totals were both found.
    EXPECT_THAT(run.output,
                ElementsAre(StartsWith("message\t1\tUygulama projesi seçiniz."),
                            StartsWith("message\t1\tUygulama projesi seçiniz."), "check\ton\tenabled"));
}

} // namespace

} // namespace mv::test
