/*
 * Ties a connection string to a session on the database file, and makes new database files.
 * DataSource vets the string and yields the path in it; Open builds a Session from that path on
 * first need, and what runs SQL here goes through OpenSession, so no explicit Open has to come
 * before it.
 */
#include "platform/database/connection.h"

#include "platform/database/dialect.h"
#include "platform/database/session.h"
#include "platform/failure.h"
#include "platform/paths.h"
#include "sdk/short_string.h"

#include <fmt/core.h>

#include <unistd.h>

namespace mv::platform {

namespace fs = std::filesystem;

namespace {

std::string DataSource(std::string_view connectionString)
{
    // A missing provider reads as an empty text, so it is refused like an unknown one.
    const std::string provider = ConnectionValue(connectionString, "Provider");
    if (std::ranges::none_of(ProviderNames(),
                             [&](std::string_view name) { return SameAsciiText(name, provider); }))
        throw Error(fmt::format("Veritabanı sağlayıcısı bulunamadı: {}", provider));
    // Better refused than believed to protect the file.
    if (!ConnectionValue(connectionString, "Jet OLEDB:Database Password").empty())
        throw Error("Parolalı veritabanları desteklenmiyor.");
    return ConnectionValue(connectionString, "Data Source");
}

void MoveOver(const std::string& draft, const std::string& path)
{
    std::error_code failure;
    fs::rename(draft, path, failure);
    if (failure)
        throw Error(fmt::format("{} yazılamadı: {}", path, FailureCause(failure.value())));
    // What an interrupted write left of the old file would be played into the new one.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        fs::remove(path + suffix, failure);
}

} // namespace

void Connection::SetConnectionString(std::string connectionString)
{
    // Open keeps a session that exists, so without this the connection would stay on the file of
    // the old string.
    Close();
    connectionString_ = std::move(connectionString);
}

void Connection::Open()
{
    if (!session_)
        session_ = std::make_shared<Session>(DataSource(connectionString_));
}

int Connection::Execute(std::string_view sql, const Values& values)
{
    // A repeated statement costs one comparison instead of a translation. lastSql_ is set second,
    // so that the two still belong together when ToSqlite throws.
    if (sql != lastSql_) {
        lastTranslation_ = ToSqlite(sql);
        lastSql_ = sql;
    }
    return OpenSession()->Write(lastTranslation_, values);
}

void Connection::ForEachRow(const std::string& query, const Values& values,
                            const std::function<void(const Values&)>& take)
{
    // Unlike in Execute, the text goes on as it is given, without ToSqlite.
    OpenSession()->Reader().Run(query, values, take);
}

const std::shared_ptr<Session>& Connection::OpenSession()
{
    Open();
    return session_;
}

void CreateDatabaseFile(std::string_view connectionString)
{
    const std::string path = ExpandFileName(DataSource(connectionString));
    RefuseWhatIsNoFile(path);
    // The draft lies beside its target, so the rename stays within one folder. The process id
    // keeps two processes from sharing a draft: process 42 writes a.mdb.42.new for a.mdb.
    const std::string draft = fmt::format("{}.{}.new", path, getpid());
    try {
        WriteFile(draft, "");
        Engine(draft).Run("VACUUM"); // Writes the first page.
        MoveOver(draft, path);
    } catch (const Error&) {
        // A failure to remove the draft is dropped, so that the caller gets the error that came
        // first.
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
}

} // namespace mv::platform
