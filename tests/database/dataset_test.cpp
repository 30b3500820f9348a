#include "platform/database/dataset.h"
#include "platform/database/like.h"
#include "platform/database/transaction.h"
#include "platform/paths.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

#include <csignal>

namespace mv::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Texts = std::vector<std::string>;

Texts Column(Dataset& rows, std::string_view name)
{
    Texts texts;
    for (rows.First(); !rows.Eof(); rows.Next())
        texts.push_back(rows.FieldByName(name).AsString());
    return texts;
}

class Database : public testing::Test {
protected:
    Database()
    {
        CreateDatabaseFile(db.ConnectionString());
        db.Execute(
            "CREATE TABLE T ( ID COUNTER NOT NULL, K VARCHAR(5), N LONG, F DOUBLE, D DATE, PRIMARY KEY (ID) )");
    }

    void Insert(const Texts& keys)
    {
        for (const std::string& key : keys)
            db.Execute("INSERT INTO T (K) VALUES (?)", {key});
    }

    Texts Stored(std::string_view column)
    {
        Dataset all(other);
        all.Open("SELECT * FROM T");
        return Column(all, column);
    }

    const std::string path = test::InSandbox("a;b=\"c'.MDB");
    Connection db{ConnectionStringOf(path)};
    Connection other{ConnectionStringOf(path)};
    Dataset rows{db};
};

TEST_F(Database, AppendsEditsCancelsAndDeletes)
{
    rows.onNewRecord = [](Dataset& fresh) { fresh.FieldByName("N").Set(7); };
    rows.Open("SELECT * FROM T");
    for (const char* key : {"a", "');--", "ç"}) {
        rows.Append();
        rows.FieldByName("k").Set(key);
    }
    rows.Append(); // Posts the third; is itself unmodified, and so is dropped by the next move.
    ASSERT_TRUE(rows.Locate("K", "A"));
    EXPECT_EQ(rows.RecNo(), 1u);
    EXPECT_FALSE(rows.Locate("K", "Ç"));
    ASSERT_TRUE(rows.Locate("K", "');--"));
    const auto second = *rows.GetBookmark();
    rows.Edit();
    rows.FieldByName("N").Set(8);
    rows.Next();
    rows.Edit();
    rows.FieldByName("N").Set(9);
    rows.Cancel();
    EXPECT_THAT(Stored("N"), ElementsAre("7", "8", "7"));

    rows.Delete();
    rows.Append();
    rows.Post();
    EXPECT_EQ(rows.FieldByName("ID").AsInteger(), 4) << "a counter never gives a number twice";
    rows.Requery();
    ASSERT_TRUE(rows.GotoBookmark(second));
    EXPECT_EQ(rows.RecNo(), 2u);
    EXPECT_THROW(rows.FieldByName("K").Set("x"), Error);
    db.Close();
    EXPECT_FALSE(rows.Active());
}

TEST_F(Database, RefusesWhatDoesNotFit)
{
    test::UseTurkishLocale();
    rows.Open("SELECT * FROM T");
    rows.Append();
    const std::pair<const char*, Value> misfits[] = {{"K", "abcdef"}, {"N", 2147483648},   {"N", 1.5},
                                                     {"N", "x"},      {"F", "1.5"},        {"F", NAN},
                                                     {"D", 1e9},      {"D", "31.02.2000"}, {"ID", 1}};
    for (const auto& [column, value] : misfits)
        EXPECT_THAT([&] { rows.FieldByName(column).Set(value); }, ThrowsMessage<Error>(HasSubstr(column)));
    for (const char* sql : {"INSERT INTO T (K) VALUES ('abcdef')", "INSERT INTO T (N) VALUES (2147483648)",
                            "INSERT INTO T (N) VALUES (1); DROP TABLE T"})
        EXPECT_THROW(db.Execute(sql), Error) << sql;

    rows.FieldByName("K").Set("ğüşİı");
    rows.FieldByName("N").Set("");
    rows.FieldByName("F").Set("1234,125");
    rows.FieldByName("D").Set(22394.75);
    rows.Post();
    EXPECT_TRUE(rows.FieldByName("N").IsNull());
    EXPECT_EQ(rows.FieldByName("F").Get(), Value(1234.125));
    EXPECT_EQ(rows.FieldByName("D").AsString(), "1961-04-23 18:00:00");
    EXPECT_EQ(rows.FieldByName("D").AsDateTime(), 22394.75);
}

TEST_F(Database, FindsKeysOfAnyAsciiCaseBeforeAndAfterItIndexesThem)
{
    db.Execute("CREATE TABLE PLAIN (K TEXT)");
    db.Execute("INSERT INTO PLAIN VALUES ('1/a'), ('1/ç'), (NULL), ('1/A'), ('1/Ç')");
    const auto find = [&](const char* key) {
        rows.Open("SELECT * FROM PLAIN WHERE K = :key", {{"key", key}});
        return Column(rows, "K");
    };
    const std::string before = ReadFile(path);
    for (int i = 0; i < 20; ++i) {
        ASSERT_THAT(find("1/A"), ElementsAre("1/a", "1/A"));
        ASSERT_THAT(find("1/ç"), ElementsAre("1/ç"));
        ASSERT_THAT(find(""), ElementsAre());
    }
    EXPECT_EQ(ReadFile(path), before);

    for (Connection* writer : {&other, &db}) {
        writer->Execute("DELETE FROM PLAIN WHERE rowid = (SELECT max(rowid) FROM PLAIN WHERE K = '1/ç')");
        ASSERT_THAT(find("1/ç"), ElementsAre());
        writer->Execute("INSERT INTO PLAIN VALUES ('1/ç')");
        for (int i = 0; i < 20; ++i)
            ASSERT_THAT(find("1/ç"), ElementsAre("1/ç"));
    }
}

TEST_F(Database, AHalfReadDatasetKeepsNobodyFromWriting)
{
    {
        Transaction batch(db);
        Insert(Texts(1000, "k"));
        batch.Commit();
    }
    rows.Open("SELECT * FROM T ORDER BY K");
    EXPECT_EQ(rows.FieldByName("ID").AsInteger(), 1);
    EXPECT_EQ(other.Execute("DELETE FROM T WHERE ID = 1000"), 1);
    rows.SetRecNo(999);
    EXPECT_EQ(rows.FieldByName("ID").AsInteger(), 999);
    rows.Next();
    EXPECT_THAT([&] { rows.FieldByName("ID").Get(); }, ThrowsMessage<Error>(HasSubstr("silinmiş")));
}

TEST_F(Database, TransactionsNestAndLockOthersOut)
{
    Transaction outer(db);
    Insert({"kept"});
    {
        const Transaction inner(db);
        Insert({"lost"});
    }
    EXPECT_THAT([&] { other.Execute("DELETE FROM T"); }, ThrowsMessage<Error>(HasSubstr("kilit")));
    outer.Commit();
    EXPECT_THAT(Stored("K"), ElementsAre("kept"));
}

TEST_F(Database, AKillInTheMiddleOfAWriteLeavesNoneOfIt)
{
    Insert({"old"});
    db.Close();
    const auto write = [&] {
        db.Execute("PRAGMA cache_size = 1"); // Half of the write reaches the file.
        const Transaction batch(db);
        Insert(Texts(5000, "new"));
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(write(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_THAT(Stored("K"), ElementsAre("old"));
}

TEST_F(Database, NamesWhatIsMissing)
{
    EXPECT_THAT([&] { rows.Open("SELECT * FROM YOK"); }, ThrowsMessage<Error>("Tablo bulunamadı: YOK"));
    EXPECT_THAT([&] { rows.Open("SELECT * FROM T ORDER BY \"YOK\""); },
                ThrowsMessage<Error>("Alan bulunamadı: YOK"));
    EXPECT_FALSE(rows.Active());
    db.Execute("CREATE VIEW V AS SELECT * FROM T");
    rows.OpenTablesSchema({"", "", "", "TABLE"});
    EXPECT_THAT(Column(rows, "TABLE_NAME"), ElementsAre("T"));
}

TEST(Like, FoldsCaseTheTurkishWay)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Işıl", "ış%", true},    {"İsmail", "is%", true}, {"Işıl", "is%", false},    {"Işıl", "iş%", false},
        {"ÇAĞÖÜ", "çağöü", true}, {"Gül", "g_l", true},    {"Gül", "gü", false},      {"", "%", true},
        {"abab", "%ab", true},    {"abac", "%ab", false},  {"a-b-c", "a%%b%c", true}, {"", "_", false}};
    for (const auto& [text, pattern, matches] : cases)
        EXPECT_EQ(IsLike(text, pattern), matches) << text << " LIKE " << pattern;
}

} // namespace
} // namespace mv::platform
