// Check 18 as the user sees it: the owners' shares of each parcel in the area, judged by the owner records
// service.
#include "mvcontrol/projectdb/owner_service.h"
#include "platform/database/connection.h"
#include "platform/paths.h"
#include "samples/project_database.h"

#include "data_check_test.h"

#include <sys/stat.h>

#include <filesystem>

namespace mv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The parcels side by side, 10 m wide, in the order of their names.
samples::DrawingFile ParcelsNamed(const Lines& names)
{
    Features parcels;
    for (const std::string& name : names)
        parcels.push_back(Plot("PARSEL", name, 10.0 * static_cast<double>(parcels.size())));
    return DrawingOf(parcels);
}

class OwnerShares : public DataCheckTest {
protected:
    // The lines that the service reports outside a data check for the parcels whose shares are not in order, each
    // numbered by its place in the report, which is that of its parcel when they were drawn in key order.
    Lines IncompleteOutsideTheCheck()
    {
        Lines lines;
        const auto owners = MakeRef<TMorvatMalikUtils>(InSandbox("Proje.MVZ"));
        const Ref<IMorvatReportList> report = owners->CheckShares({});
        for (std::int32_t i = 0; i < Ask(*report, &IMorvatReportList::Count); ++i)
            if (const std::string line = ToUtf8(Ask(*report, &IMorvatReportList::Item, i));
                !line.ends_with(": TAMAM "))
                lines.push_back(line + " #" + std::to_string(i));
        return lines;
    }

    const std::string database = InSandbox("Proje.MDB");
};

TEST_F(OwnerShares, ATotalIsJudgedAsAFractionWhateverTheTolerance)
{
    Open(ParcelsNamed({"101/1", "101/2", "101/3", "101/4", "101/5", "101/6", "101/7"}));
    samples::ProjectDatabase{.owners = {{"101/1", 24, 25},
                                        {"101/2", 99, 100},
                                        {"101/3", 101, 100},
                                        {"101/4", 1, 3},
                                        {"101/4", 1, 3},
                                        {"101/4", 1, 3},
                                        {"101/5", 2499, 2500},
                                        {"101/5", 1, 2500},
                                        {"101/7", 2147483646, 2147483647}}}
        .Write(database);
    for (int tenth = 0; tenth < 10; ++tenth)
        platform::Connection(platform::ConnectionStringOf(database))
            .Execute("INSERT INTO MALIK (ADAPARSEL, HISSEN, HISSED) VALUES ('101/6', 1, 10)");

    const Lines expected{
        "101/1          : toplam hisse      0.96000 #0", "101/2          : toplam hisse      0.99000 #1",
        "101/3          : toplam hisse      1.01000 #2", "101/7          : toplam hisse 0.9999999995 #6"};
    EXPECT_EQ(Findings(CheckId::OwnerShares), expected);
    EXPECT_EQ(IncompleteOutsideTheCheck(), expected);
}

// A total that is not one reads so, and a share without a denominator is a broken record, not a share of 0.
TEST_F(OwnerShares, WhatIsWrongWithATotalCanBeRead)
{
    Open(ParcelsNamed({"102/1", "102/2", "102/3", "102/4", "102/5", "102/6"}));
    samples::ProjectDatabase{.owners = {{"102/1", 999999999, 1000000000},
                                        {"102/2", 9999999, 10000000},
                                        {"102/3", 10000001, 10000000},
                                        {"102/4", 1, 1},
                                        {"102/4", 1, 0},
                                        {"102/5", 1, 1},
                                        {"102/6", 1, 2},
                                        {"102/6", 1, 0},
                                        {"102/6", 0, 0}}}
        .Write(database);
    platform::Connection(platform::ConnectionStringOf(database))
        .Execute("INSERT INTO MALIK (ADAPARSEL, HISSEN) VALUES ('102/5', 3)");

    const Lines expected{"102/1          : toplam hisse  0.999999999 #0",
                         "102/2          : toplam hisse    0.9999999 #1",
                         "102/3          : toplam hisse    1.0000001 #2",
                         "102/4          : toplam hisse      1.00000, paydası olmayan hisse: 1/0 #3",
                         "102/5          : toplam hisse      1.00000, paydası olmayan hisse: 3/boş #4",
                         "102/6          : toplam hisse      0.50000, paydası olmayan hisse: 1/0, 0/0 #5"};
    EXPECT_EQ(Findings(CheckId::OwnerShares), expected);
    EXPECT_EQ(IncompleteOutsideTheCheck(), expected);
}

// Blanks play no part in matching a key to a parcel, and a key is taken whole, past a colon too.
TEST_F(OwnerShares, AParcelIsFoundByItsKeyWithoutBlanks)
{
    Open(ParcelsNamed({"3/1", "4/1", "5/1", "Ada:3", "Ada", "6 / 1"}));
    samples::ProjectDatabase{
        .owners = {{"3/1 ", 1, 2}, {" 4/1", 1, 3}, {"5 / 1", 1, 4}, {"Ada:3", 1, 3}, {"Ada", 1, 1}, {"6/1", 1, 5}}}
        .Write(database);
    EXPECT_THAT(Findings(CheckId::OwnerShares), ElementsAre(" 4/1           : toplam hisse      0.33333 #1",
                                                            "3/1            : toplam hisse      0.50000 #0",
                                                            "5 / 1          : toplam hisse      0.25000 #2",
                                                            "6/1            : toplam hisse      0.20000 #5",
                                                            "Ada:3          : toplam hisse      0.33333 #3"));
}

// A letter that code page 1254 lacks is neither lost nor taken for another: each key finds its own parcel.
TEST_F(OwnerShares, ALetterThatTheCodePageLacksFindsItsOwnParcel)
{
    Open(ParcelsNamed({"101/?", "101/Ω", "101/Ж", "101/ΩЖ"}));
    samples::ProjectDatabase{.owners = {{"101/?", 1, 1}, {"101/Ω", 1, 2}, {"101/Ж", 1, 3}, {"101/ΩЖ", 1, 4}}}
        .Write(database);
    Lines found = Findings(CheckId::OwnerShares);
    std::ranges::sort(found);
    EXPECT_THAT(found, ElementsAre("101/?          : toplam hisse      0.33333 #2",
                                   "101/?          : toplam hisse      0.50000 #1",
                                   "101/??         : toplam hisse      0.25000 #3"));
}

// Without owner records to read, nobody can say that the shares are in order: the run says why, once, and is
// incomplete. A database without the owner table fails the run, as any failure to read what is there.
TEST_F(OwnerShares, WithoutRecordsToReadTheRunIsIncomplete)
{
    Open(ParcelsNamed({"101/1"}));
    Tick(engine, {CheckId::OwnerShares});
    EXPECT_FALSE(engine.RunChecks(kEverywhere));
    EXPECT_THAT(Found(), IsEmpty());
    EXPECT_THAT(messages.Take(),
                ElementsAre("1\tMalik pay kontrolü yapılamadı. Veritabanı dosyası bulunamadı: " + database));
    EXPECT_THAT(user.statuses, ElementsAre("Veri kontrolü yapılıyor ..."));

    // A pipe or a folder in its place is there, and no database.
    ASSERT_EQ(mkfifo(database.c_str(), 0600), 0);
    EXPECT_FALSE(engine.RunChecks(kEverywhere));
    EXPECT_THAT(messages.Take(), ElementsAre("2\tMalik pay kontrolü yapılamadı. Bu bir dosya değil: " + database));
    std::filesystem::remove(database);
    std::filesystem::create_directory(database);
    EXPECT_FALSE(engine.RunChecks(kEverywhere));
    EXPECT_THAT(messages.Take(),
                ElementsAre("2\tMalik pay kontrolü yapılamadı. Bu bir klasör, dosya değil: " + database));
    std::filesystem::remove(database);

    platform::WriteFile(database, std::string(4096, 'x'));
    EXPECT_FALSE(engine.RunChecks(kEverywhere));
    EXPECT_THAT(messages.Take(),
                ElementsAre("2\tMalik pay kontrolü yapılamadı. Dosya bir veritabanı değil: " + database));

    samples::ProjectDatabase{.owners = {{"101/1", 1, 1}}}.Write(database);
    EXPECT_TRUE(engine.RunChecks(kEverywhere));
    EXPECT_THAT(messages.Take(), IsEmpty());
}

// Owners that cannot be read are told as a database that cannot be opened is, with the file that holds them and,
// for a share that is no number, the parcel and the row where the owner editor shows it. The other checks'
// findings stay.
TEST_F(OwnerShares, AFlawInTheOwnerTableEndsOnlyTheShareCheck)
{
    struct Case {
        std::vector<std::string> flaw;
        std::string why;
    };
    const Case cases[] = {
        {{"DROP TABLE MALIK"}, "Tablo bulunamadı: MALIK"},
        {{"ALTER TABLE MALIK DROP COLUMN HISSED"}, "Alan bulunamadı: HISSED"},
        // Tables made by other programs, which keep no rule on the type of a column.
        {{"DROP TABLE MALIK", "CREATE TABLE MALIK (MALIKID INTEGER PRIMARY KEY, ADAPARSEL TEXT, HISSEN, HISSED)",
          "INSERT INTO MALIK VALUES (7, '101/1', 1, 1), (3, '101/2', 1, 2), (9, '101/2', 'bir', 2)"},
         "101/2 parselinin 2. malik satırı (MALIKID 9): \"bir\" değeri HISSEN alanına uymuyor: sayı olmalı."},
        {{"DROP TABLE MALIK", "CREATE TABLE MALIK (ADAPARSEL VARCHAR(10), HISSEN, HISSED)",
          "INSERT INTO MALIK VALUES ('101/1', 1, 1), ('101/2', 1, '2 pay'), ('101/2', 1, 'yarım')"},
         "101/2 parselinin 1. malik satırı: \"2 pay\" değeri HISSED alanına uymuyor: sayı olmalı."},
    };
    Open(ParcelsNamed({"101/1", "101/2", "101/2"}));
    for (const Case& one : cases) {
        samples::ProjectDatabase{.owners = {{"101/1", 1, 2}, {"101/2", 1, 2}, {"101/2", 1, 2}}}.Write(database);
        platform::Connection connection(platform::ConnectionStringOf(database));
        for (const std::string& statement : one.flaw)
            connection.Execute(statement);
        connection.Close();

        Tick(engine, {CheckId::DuplicateNames, CheckId::OwnerShares});
        EXPECT_FALSE(engine.RunChecks(kEverywhere));
        EXPECT_THAT(Found(), ElementsAre("101/2 çift parsel #1", "101/2 çift parsel #2")) << one.why;
        EXPECT_THAT(messages.Take(), ElementsAre("2\tMalik pay kontrolü yapılamadı. " + database +
                                                 " içindeki malik tablosu okunamadı. " + one.why));
    }
}

// A file damaged where the owners are, and nowhere else, opens, and fails only when they are read.
TEST_F(OwnerShares, ADamagedOwnerTableIsToldAsUnreadable)
{
    Open(ParcelsNamed({"101/1"}));
    samples::ProjectDatabase{.owners = {{"101/1", 1, 2}}}.Write(database);
    std::int64_t root = 0;
    std::int64_t pageSize = 0;
    {
        platform::Connection connection(platform::ConnectionStringOf(database));
        connection.ForEachRow("SELECT rootpage FROM sqlite_schema WHERE name = 'MALIK'", {},
                              [&](const platform::Values& row) { root = std::get<std::int64_t>(row[0]); });
        connection.ForEachRow("PRAGMA page_size", {},
                              [&](const platform::Values& row) { pageSize = std::get<std::int64_t>(row[0]); });
    }
    ASSERT_GT(root, 1);
    std::string bytes = platform::ReadFile(database);
    std::fill_n(bytes.begin() + (root - 1) * pageSize, pageSize, '\xff');
    platform::WriteFile(database, bytes);

    Tick(engine, {CheckId::OwnerShares});
    EXPECT_FALSE(engine.RunChecks(kEverywhere));
    EXPECT_THAT(messages.Take(), ElementsAre("2\tMalik pay kontrolü yapılamadı. " + database +
                                             " içindeki malik tablosu okunamadı. Dosya bozuk."));
}

// A parcel without owners is no error, but its shares were not judged: that is said once, naming the first few,
// and the run is incomplete.
TEST_F(OwnerShares, ParcelsWithoutOwnersAreToldOnce)
{
    struct Case {
        std::vector<samples::OwnerRow> owners;
        TDoubleRect area;
        Lines found;
        Lines told;
    };
    const Case cases[] = {
        {{},
         kEverywhere,
         {},
         {"1\tMalik pay kontrolünde bakılacak malik bulunamadı. Proje veritabanının malik tablosu (MALIK) boş."}},
        {{{"999/1", 1, 2}},
         kEverywhere,
         {},
         {"1\tMalik pay kontrolünde bakılacak malik bulunamadı. Alandaki parsellerin hiçbirinin proje "
          "veritabanında (MALIK) satırı yok."}},
        {{{"101/1", 1, 1}, {"101 / 2", 1, 2}},
         kEverywhere,
         {"101 / 2        : toplam hisse      0.50000 #1"},
         {"1\tAlandaki 6 parselin proje veritabanında (MALIK) satırı yok; bu parsellerin payları kontrol "
          "edilmedi: 101/3, 101/4, 101/5, 101/6, 101/7 …"}},
        {{{"101/1", 1, 1}, {"101 / 2", 1, 2}},
         Window(1, 1, 18, 8),
         {"101 / 2        : toplam hisse      0.50000 #1"},
         {}},
        {{{"101/3", 1, 1}},
         Window(21, 1, 18, 8),
         {},
         {"1\tAlandaki 1 parselin proje veritabanında (MALIK) satırı "
          "yok; bu parsellerin payları kontrol edilmedi: 101/4"}},
    };
    Open(ParcelsNamed({"101/1", "101/2", "101/3", "101/4", "101/5", "101/6", "101/7", "101/8"}));
    for (const Case& one : cases) {
        samples::ProjectDatabase{.owners = one.owners}.Write(database);
        Tick(engine, {CheckId::OwnerShares});
        EXPECT_EQ(engine.RunChecks(one.area), one.told.empty() && one.found.empty());
        EXPECT_EQ(Found(), one.found);
        EXPECT_EQ(messages.Take(), one.told);
    }
}

TEST(Command0, NeverSaysThatItFoundNoErrorWhereItFoundNoOwners)
{
    ParcelsNamed({"101/1", "101/2"}).Write(InSandbox("Proje.MVZ"));
    const std::string script = samples::walkthrough::DataCheckWithNothingTicked() + R"(
        tick mTL "Malik pay kontrolü" on
        click Kontrol
        set "Kontrol Alanı" "Tüm Proje"
        click Tamam
        dump TL
    )";
    EXPECT_THAT(Play(InSandbox("Proje.MVZ"), script).output,
                ElementsAre("message\t1\tMalik pay kontrolü yapılamadı. Veritabanı dosyası bulunamadı: " +
                            InSandbox("Proje.MDB")));
    // As the sample's database is emptied before its owners go in.
    samples::ProjectDatabase{.owners = {{"101/1", 1, 1}}}.Write(InSandbox("Proje.MDB"));
    platform::Connection(platform::ConnectionStringOf(InSandbox("Proje.MDB"))).Execute("DELETE FROM MALIK");
    EXPECT_THAT(Play(InSandbox("Proje.MVZ"), script).output,
                ElementsAre("message\t1\tMalik pay kontrolünde bakılacak malik bulunamadı. Proje veritabanının "
                            "malik tablosu (MALIK) boş."));
    samples::ProjectDatabase{.owners = {{"101/1", 1, 1}}}.Write(InSandbox("Proje.MDB"));
    EXPECT_THAT(Play(InSandbox("Proje.MVZ"), script).output,
                ElementsAre("message\t1\tAlandaki 1 parselin proje veritabanında (MALIK) satırı yok; bu "
                            "parsellerin payları kontrol edilmedi: 101/2"));
    samples::ProjectDatabase{.owners = {{"101/1", 1, 1}, {"101/2", 1, 1}}}.Write(InSandbox("Proje.MDB"));
    EXPECT_THAT(Play(InSandbox("Proje.MVZ"), script).output,
                ElementsAre("message\t0\tHerhangi bir hataya rastlanmadı."));
}

TEST(Command0, ListsWhatTheOtherChecksFoundWhenTheOwnersCannotBeRead)
{
    ParcelsNamed({"101/1", "101/2", "101/2"}).Write(InSandbox("Proje.MVZ"));
    samples::ProjectDatabase{.owners = {{"101/1", 1, 1}}}.Write(InSandbox("Proje.MDB"));
    platform::Connection(platform::ConnectionStringOf(InSandbox("Proje.MDB"))).Execute("DROP TABLE MALIK");
    const HostRun run = Play(InSandbox("Proje.MVZ"), samples::walkthrough::DataCheckWithNothingTicked() + R"(
        tick mTL "Çift ada parseller" on
        tick mTL "Malik pay kontrolü" on
        click Kontrol
        set "Kontrol Alanı" "Tüm Proje"
        click Tamam
        dump TL
    )");
    EXPECT_THAT(run.output, ElementsAre("message\t2\tMalik pay kontrolü yapılamadı. " + InSandbox("Proje.MDB") +
                                            " içindeki malik tablosu okunamadı. Tablo bulunamadı: MALIK",
                                        "row\t0\tÇift ada parseller", "row\t1\t101/2 çift parsel",
                                        "row\t1\t101/2 çift parsel"));
}

// The check reads MALIK alone; a database that lacks another table is still checked, and nothing is made in it.
TEST_F(OwnerShares, OnlyTheOwnerTableIsOpened)
{
    Open(ParcelsNamed({"101/1", "101/2"}));
    samples::ProjectDatabase{.owners = {{"101/1", 1, 1}, {"101/2", 1, 2}}}.Write(database);
    platform::Connection(platform::ConnectionStringOf(database)).Execute("DROP TABLE LOOKUP_MALIK_TIP");
    const std::string before = platform::ReadFile(database);

    EXPECT_THAT(Findings(CheckId::OwnerShares), ElementsAre("101/2          : toplam hisse      0.50000 #1"));
    EXPECT_THAT(messages.Take(), IsEmpty());
    EXPECT_EQ(platform::ReadFile(database), before);
}

TEST(Command0, ListsTheParcelsWhoseSharesAreNotWhole)
{
    ParcelsNamed({"101/1", "101 / 2", "101/2", "101/3"}).Write(InSandbox("Proje.MVZ"));
    samples::ProjectDatabase{
        .owners = {{"101/1", 24, 25}, {"101 / 2", 1, 2}, {"101/2", 1, 1}, {"101/3", 101, 100}}}
        .Write(InSandbox("Proje.MDB"));
    platform::Connection(platform::ConnectionStringOf(InSandbox("Proje.MDB")))
        .Execute("DROP TABLE LOOKUP_MALIK_TIP");
    const HostRun run = Play(InSandbox("Proje.MVZ"), samples::walkthrough::DataCheckWithNothingTicked() + R"(
        tick mTL "Malik pay kontrolü" on
        click Kontrol
        set "Kontrol Alanı" "Tüm Proje"
        click Tamam
        dump TL
    )");
    EXPECT_THAT(run.output,
                ElementsAre("row\t0\tMalik pay kontrolü", "row\t1\t101 / 2        : toplam hisse      0.50000",
                            "row\t1\t101/1          : toplam hisse      0.96000",
                            "row\t1\t101/3          : toplam hisse      1.01000"));
}

// The catalogue of a Jet file names each table once, in UTF-16; a name of the same length in its place makes a
// genuine file that lacks the table.
std::string WithoutOwnerTypes(std::string jet)
{
    const std::u16string name = u"LOOKUP_MALIK_TIP";
    const std::string bytes(reinterpret_cast<const char*>(name.data()), name.size() * 2);
    const std::size_t at = jet.find(bytes);
    if (at != std::string::npos)
        jet[at + bytes.size() - 2] = 'X';
    return jet;
}

TEST_F(OwnerShares, AGenuineJetFileWithoutOwnerTypesIsChecked)
{
    const std::string sample = InSourceTree("../shared/data/jet4-project.MDB");
    if (!platform::FileExists(sample))
        GTEST_SKIP() << "There is no " << sample;
    platform::WriteFile(database, WithoutOwnerTypes(platform::ReadFile(sample)));
    const std::string before = platform::ReadFile(database);
    ASSERT_NE(before, platform::ReadFile(sample));

    Open(ParcelsNamed({"101/1", "101/2", "7/3"}));
    EXPECT_THAT(Findings(CheckId::OwnerShares), ElementsAre("101/2          : toplam hisse      0.75000 #1"));
    EXPECT_THAT(messages.Take(), ElementsAre("1\tAlandaki 1 parselin proje veritabanında (MALIK) satırı yok; bu "
                                             "parsellerin payları kontrol edilmedi: 7/3"));
    EXPECT_EQ(platform::ReadFile(database), before);
}

} // namespace
} // namespace mv::test
