/*
 * Tests the project database from the connection string up: creating a file, building a table,
 * opening the tables that the map uses and adding rows to them. The fixture writes a sample file
 * with one parcel, and `db` looks into that file beside the code under test. Table builder
 * complaints are read from `messages`, those of the data module from what `user` was shown.
 */
#include "mvcontrol/projectdb/data_module.h"
#include "mvcontrol/projectdb/table_builder.h"
#include "platform/paths.h"
#include "samples/project_database.h"
#include "tests/support/module_test.h"

namespace mv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Tables : public ModuleTest {
protected:
    // Members are constructed before this body runs, so `db` is made before the file is written.
    Tables() { samples::ProjectDatabase{.parcels = {{"101/1"}}}.Write(file); }

    const std::string file = InSandbox("Proje.MDB");
    platform::Connection db{GetJetConnectionString(file)};
    TdmMap dmMap;
};

TEST_F(Tables, AFileNameCannotChangeTheConnectionString)
{
    EXPECT_EQ(GetJetConnectionString("a.MDB"),
              "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=a.MDB;Jet OLEDB:Database Password=");
    // Pasted in unquoted, this name would end the value at its semicolon and bring in a second
    // data source; it must come back whole.
    const std::string name = "\"a\";Data Source=b";
    EXPECT_EQ(platform::ConnectionValue(GetJetConnectionString(name), "Data Source"), name);
}

TEST_F(Tables, AFileIsReplacedOnlyByAFinishedOne)
{
    EXPECT_FALSE(CreateJetDatabase(file, "parola", kJet4Engine));
    EXPECT_TRUE(TableExists(db, "parsel"));
    // A connection left open could go on reading the old file after it is replaced.
    db.Close();
    EXPECT_TRUE(CreateJetDatabase(file, "", kJet4Engine));
    EXPECT_FALSE(TableExists(db, "parsel"));
}

TEST_F(Tables, TheBuilderMakesAWholeTableOrNone)
{
    TXTableCreate table(db, "T");
    // A table without fields is refused.
    EXPECT_FALSE(table.CreateTable());
    table.AddField("ID", ftAutoInc);
    table.AddField("DESCR", ftString, 50);
    table.AddField("N", ftInteger);
    table.AddPrimaryKey("ID");
    table.AddIndex("A", false, "DESCR;N DESC");
    table.AddIndex("B", true, "N");
    EXPECT_THAT(
        table.Statements(),
        ElementsAre("CREATE TABLE T ( ID COUNTER NOT NULL, DESCR VARCHAR(50), N LONG NOT NULL, PRIMARY KEY (ID) )",
                    "CREATE INDEX A ON T (DESCR,N DESC)", "CREATE UNIQUE INDEX B ON T (N)"));
    EXPECT_TRUE(table.CreateTable());
    EXPECT_FALSE(table.CreateTable());
    EXPECT_TRUE(table.DropTable());

    // The table itself could be made; it is the index on a column that does not exist that fails,
    // and the table must go with it.
    table.AddIndex("C", false, "YOK");
    EXPECT_FALSE(table.CreateTable());
    EXPECT_FALSE(table.IsTableExist());

    TXTableCreate untyped(db, "U");
    untyped.AddField("SAAT", ftTime);
    EXPECT_FALSE(untyped.CreateTable());
    // This is the sole message of the test, so the earlier refusals left none here.
    EXPECT_THAT(messages.Take(), ElementsAre("0\tŞu Bilinmeyen Type Kullanılmış |-->Saat"));
    EXPECT_EQ(GetSQLFieldType(GetDatabaseCode(GetProviderKind("IBOLEDB.1")), {"A", ftMemo, 80}), "BLOB(80, 1)");
}

TEST_F(Tables, OpeningReportsWhatIsWrongWithAFileThatExists)
{
    // An empty name succeeds, and a file that does not exist fails without a report; after both
    // calls the tables are still open.
    Open({});
    EXPECT_TRUE(dmMap.OpenDB(""));
    EXPECT_FALSE(dmMap.OpenDB(InSandbox("yok.MDB")));
    EXPECT_TRUE(dmMap.dstSerhBeyan.Active());
    EXPECT_THAT(user.reportTitles, IsEmpty());

    db.Execute("DROP TABLE TESCIL");
    EXPECT_FALSE(dmMap.OpenDB(file));
    // The tables opened before the failure stay active, so one active table does not mean that
    // `TablesOpen()` holds.
    EXPECT_TRUE(dmMap.dstParcel.Active() && !dmMap.TablesOpen());
    EXPECT_FALSE(dmMap.OpenDB(InSourceTree("CMakeLists.txt")));
    EXPECT_THAT(user.reportTitles, ElementsAre("OpenTables", "OpenDB"));
    EXPECT_THAT(user.reportErrors, ElementsAre("Tablolar açılamadı.", "Veritabanı açılamadı."));
    EXPECT_THAT(user.reportLines, ElementsAre(HasSubstr("TESCIL"), HasSubstr("veritabanı değil")));
}

TEST_F(Tables, ARowIsAddedFromLinesOrNotAtAll)
{
    UseTurkishLocale();
    ASSERT_TRUE(dmMap.OpenDB(file));
    platform::Dataset& parcels = dmMap.dstParcel;
    // The unknown field YOK spoils the whole row, though the line before it is good. The next row
    // gets id 2, right after the sample's single parcel.
    EXPECT_EQ(TdmMap::NewTableObject(parcels, "OBJECTID", {"ADAPARSEL=yarım", "YOK=1"}), "");
    EXPECT_THAT(user.reportErrors, ElementsAre("Yeni obje tabloya eklenirken hata oluştu. "));

    // A line is split at its first "=", so the value "a=b" survives. The given OBJECTID is not
    // used, the first of two lines for a field wins, "~" leaves the field null, and "12,500" is
    // read with the Turkish decimal comma as 12.5.
    EXPECT_EQ(
        TdmMap::NewTableObject(parcels, "OBJECTID",
                               {"OBJECTID=9", "ADAPARSEL=a=b", "adaparsel=c", "ALAN=12,500", "PARSELDURUM=~"}),
        "2");
    EXPECT_EQ(parcels.FieldByName("ADAPARSEL").AsString(), "a=b");
    EXPECT_EQ(parcels.FieldByName("ALAN").Get(), platform::Value(12.5));
    EXPECT_TRUE(parcels.FieldByName("PARSELDURUM").IsNull());
    dmMap.CloseTables();
    // Adding a row works with the tables closed, too.
    EXPECT_EQ(TdmMap::NewTableObject(parcels, "OBJECTID"), "3");
}

} // namespace
} // namespace mv::test
