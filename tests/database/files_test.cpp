/*
 * Runs connections, datasets and child processes against real files in a sandbox, and compares a
 * file's bytes or type afterwards to show that a refusal changed nothing. A Connection gets its
 * path from a connection string and Execute opens it on demand, while a Dataset works through the
 * Connection it was given. Expected failures arrive as Error, some of them matched by their
 * Turkish text. The Jet tests share one set of expected values for the sample and its converted
 * copy, and are skipped when the sample is absent.
 */
#include "platform/database/child_process.h"
#include "platform/database/dataset.h"
#include "platform/failure.h"
#include "platform/paths.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>

namespace mv::platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DatabaseFiles, BadOnesAreRefusedAndLeftAsTheyWere)
{
    const std::string path = test::InSandbox("a.MDB");
    Connection db(ConnectionStringOf(path));
    EXPECT_THAT([&] { db.Open(); }, ThrowsMessage<Error>(HasSubstr("bulunamadı")));
    // SQLite by default creates a file it cannot find, so a failed open must also leave nothing at
    // the path.
    EXPECT_FALSE(FileExists(path));

    CreateDatabaseFile(db.ConnectionString());
    db.Execute("CREATE TABLE T (K LONG)");
    db.Close();
    const std::string whole = ReadFile(path);
    // SQLite itself takes an empty file for a new database, so length zero is a case of its own;
    // the last text lacks a single byte, which is enough to be refused.
    for (const std::string& bytes : {std::string(), std::string(5000, 'x'), whole.substr(0, whole.size() / 2),
                                     whole.substr(0, whole.size() - 1)}) {
        WriteFile(path, bytes);
        EXPECT_THROW(db.Execute("CREATE TABLE U (K LONG)"), Error) << bytes.size();
        EXPECT_EQ(ReadFile(path), bytes);
    }
}

// A pipe would leave SQLite waiting for a writer, and a device read as an empty database.
TEST(DatabaseFiles, WhatIsNoFileIsNotTakenForAMissingOne)
{
    const std::string pipe = test::InSandbox("boru.MDB"), device = test::InSandbox("aygıt.MDB");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory(test::InSandbox("klasör.MDB"));
    std::vector<std::pair<std::string, std::string>> cases = {
        {pipe, "Bu bir dosya değil: " + pipe},
        {test::InSandbox("klasör.MDB"), "Bu bir klasör, dosya değil: " + test::InSandbox("klasör.MDB")},
    };
    // A device of its own, like the system's empty one; only root may make one.
    if (mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        cases.emplace_back(device, "Bu bir dosya değil: " + device);
    for (const auto& [path, message] : cases) {
        Connection db(ConnectionStringOf(path));
        EXPECT_THAT([&] { db.Open(); }, ThrowsMessage<Error>(message));
        // Creating must refuse these paths too; the checks after the loop confirm that neither
        // pipe nor device was replaced.
        EXPECT_THROW(CreateDatabaseFile(db.ConnectionString()), Error) << path;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(!std::filesystem::exists(device) || std::filesystem::is_character_file(device));
}

// GDAL passes on SQLite's words, and they are known only by their text.
TEST(DatabaseFiles, SqliteWordsForACauseAreKnown)
{
    // A result that begins with the "-" passed in counts as not recognised.
    for (const int code : {SQLITE_FULL, SQLITE_READONLY, SQLITE_CORRUPT, SQLITE_BUSY, SQLITE_LOCKED, SQLITE_IOERR,
                           SQLITE_CANTOPEN, SQLITE_PERM, SQLITE_NOTADB, SQLITE_NOMEM, SQLITE_TOOBIG})
        EXPECT_THAT(FailureCause(sqlite3_errstr(code), "-"), testing::Not(testing::StartsWith("-"))) << code;
}

TEST(DatabaseFiles, StayUsableByPlainSqliteTools)
{
    const std::string path = test::InSandbox("a.MDB");
    Connection db(ConnectionStringOf(path));
    CreateDatabaseFile(db.ConnectionString());
    db.Execute("CREATE TABLE T ( ID COUNTER NOT NULL, K VARCHAR(5), N LONG, PRIMARY KEY (ID) )");
    db.Execute("INSERT INTO T (K, N) VALUES ('Işık', 1)");
    db.Close();

    const auto tool = [&](const std::string& sql) { return RunProgram("sqlite3", {path, sql}, {60s, 1000}); };
    EXPECT_EQ(tool("PRAGMA integrity_check; INSERT INTO T (K, N) VALUES ('ğ', 2); "
                   "SELECT ID FROM T WHERE K = 'işık'; SELECT max(ID) FROM T;"),
              "ok\n1\n2\n");
    // The limits have to live in the file itself, as this tool knows nothing of Connection: six
    // characters exceed VARCHAR(5), and 1.5 is no LONG.
    for (const char* refused : {"INSERT INTO T (K) VALUES ('abcdef')", "INSERT INTO T (N) VALUES (1.5)"})
        EXPECT_THROW(tool(refused), Error) << refused;
    Dataset rows(db);
    rows.Open("SELECT * FROM T WHERE K = :key", {{"key", "Ğ"}});
    EXPECT_EQ(rows.RecordCount(), 0u);
    rows.Open("SELECT * FROM T ORDER BY ID");
    rows.Append();
    rows.Post();
    // The counter goes on from the tool's row 2, and the two refused inserts have used up no
    // number.
    EXPECT_EQ(rows.FieldByName("ID").AsInteger(), 3);
}

TEST(ChildProcess, IsStoppedAtItsLimits)
{
    // sleep prints nothing, so only the time limit can end it; yes never ends by itself and passes
    // the output limit long before 60 seconds.
    EXPECT_THROW(RunProgram("sleep", {"60"}, {0s, 1000}), Error);
    EXPECT_THROW(RunProgram("yes", {}, {60s, 1000}), Error);
}

class Jet : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string sample = test::InSourceTree("../shared/data/jet4-project.MDB");
        if (!FileExists(sample))
            GTEST_SKIP() << "There is no " << sample;
        original = ReadFile(sample);
        WriteFile(path, original);
    }

    // Leaves rows open on PARSEL, which both callers rely on when they append next.
    void ExpectSampleValues()
    {
        rows.Open("SELECT * FROM MALIK WHERE ADAPARSEL = :key", {{"key", "101/2"}});
        EXPECT_EQ(rows.RecordCount(), 2u);
        EXPECT_EQ(rows.FieldByName("ADI").AsString(), "İsmail");
        EXPECT_EQ(rows.FieldByName("ACIKLAMA").AsString(), "Köy'ün \"eski\" yolu; şerhli");
        EXPECT_TRUE(rows.FieldByName("BABAADI").IsNull());
        rows.Open("SELECT * FROM MALIK WHERE ADI LIKE:p", {{"p", "ış%"}});
        EXPECT_EQ(rows.FieldByName("DOGTARIHI").AsDateTime(), 22394);
        rows.Open("SELECT * FROM PARSEL");
        ASSERT_TRUE(rows.Locate("ADAPARSEL", "7/3"));
        EXPECT_EQ(rows.FieldByName("TAPUYUZOLCUMU").Get(), Value(1234567.891));
    }

    // Members are built in declaration order: db needs path and rows needs db, so this sequence
    // must stay.
    const std::string path = test::InSandbox("Işık projesi.MDB");
    std::string original;
    Connection db{ConnectionStringOf(path)};
    Dataset rows{db};
};

TEST_F(Jet, IsReadAndNeverWritten)
{
    test::UseTurkishLocale();
    ExpectSampleValues();
    rows.Append();
    EXPECT_THAT([&] { rows.Post(); }, ThrowsMessage<Error>(HasSubstr("convert-mdb.sh")));
    EXPECT_EQ(ReadFile(path), original);
}

TEST_F(Jet, ConvertsToAFileWithCountersAndTextLengths)
{
    const std::string converted = test::InSandbox("yeni.MDB");
    RunProgram(test::InSourceTree("scripts/convert-mdb.sh"), {path, converted}, {120s, 1000});
    db.SetConnectionString(ConnectionStringOf(converted));
    ExpectSampleValues();
    rows.Append();
    // Text of 21 characters is refused at Set already, and the pending row can still be posted
    // without it.
    EXPECT_THROW(rows.FieldByName("ADAPARSEL").Set(std::string(21, '1')), Error);
    rows.Post();
    EXPECT_EQ(rows.FieldByName("OBJECTID").AsInteger(), 4);
}

TEST_F(Jet, ACutFileIsNotTakenForASmallerOne)
{
    // The cuts fall after 4096, 100,000 and 163,840 bytes, the second one inside a 4096-byte
    // block; the sample must be longer than the last.
    for (const std::size_t size : {4096, 100'000, 40 * 4096}) {
        WriteFile(path, original.substr(0, size));
        EXPECT_THROW(db.Open(), Error) << size;
    }
}

} // namespace
} // namespace mv::platform
