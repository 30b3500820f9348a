/*
 * Runs SQL on one SQLite connection and hands the rows to callers as Values. Run takes a statement
 * from the cache or prepares it, binds the arguments, steps through every row and resets the
 * statement. SQLite's exceptions pass through Translating to Rethrow, which throws them again as
 * Error. The connection must be used by one thread at a time, since it is opened without SQLite's
 * mutex.
 */
#include "platform/database/engine.h"

#include "platform/database/like.h"
#include "platform/database/sql_text.h"
#include "platform/failure.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <cerrno>

#include <unistd.h>

namespace mv::platform {

namespace {

constexpr int kLockWaitMilliseconds = 2000;
// The cache is emptied whole at this count, which bounds it when callers write values into their
// SQL.
constexpr std::size_t kMostStatements = 256;

// SQLite has no separate code for these, so the start of its message decides: "no such table: X"
// becomes "Tablo bulunamadı: X".
constexpr std::pair<std::string_view, std::string_view> kMissingThings[] = {{"no such table: ", "Tablo"},
                                                                            {"no such column: ", "Alan"}};

// Where SQLite could not read or write, the system's own number is the better witness.
std::string CauseOf(const SQLite::Exception& failure, int systemError)
{
    // For other codes the system's number may be left from an earlier call, so only these three
    // use it.
    const int code = failure.getErrorCode();
    if ((code == SQLITE_IOERR || code == SQLITE_CANTOPEN || code == SQLITE_FULL) && systemError != 0)
        return FailureCause(systemError);
    if (code == SQLITE_CONSTRAINT)
        return fmt::format("Değer tablonun kurallarına uymuyor.\n{}", failure.what());
    return FailureCause(failure.what(), "Veritabanı komutu reddetti.");
}

// The first two kinds of message go out without the file's name. ForeignFile comes first and has
// its own type, so that a caller can catch it apart.
[[noreturn]] void Rethrow(const SQLite::Exception& failure, std::string_view name, int systemError)
{
    const std::string_view words = failure.what();
    if (failure.getErrorCode() == SQLITE_NOTADB)
        throw ForeignFile("Dosya bir veritabanı değil.");
    for (const auto& [start, thing] : kMissingThings)
        if (words.starts_with(start))
            throw Error(fmt::format("{} bulunamadı: {}", thing, words.substr(start.size())));
    const std::string cause = CauseOf(failure, systemError);
    throw Error(name.empty() ? cause : fmt::format("{}: {}", name, cause));
}

// Only SQLite's exceptions are caught; an Error thrown inside the call, for example by a row
// handler, passes through unchanged.
auto Translating(const std::string& name, SQLite::Database& database, auto&& call)
{
    try {
        return call();
    } catch (const SQLite::Exception& failure) {
        Rethrow(failure, name, sqlite3_system_errno(database.getHandle()));
    }
}

void Like(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // SQLite passes the pattern first, while IsLike wants the text first. When either is NULL no
    // result is set, and the LIKE gives NULL.
    const auto* pattern = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[1]));
    if (pattern && text)
        sqlite3_result_int(context, IsLike(text, pattern));
}

// A file that may not be written opens for reading.
std::unique_ptr<SQLite::Database> OpenDatabase(const std::string& path)
{
    // Without OPEN_CREATE a missing file is a failure, not a new empty database.
    auto database = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX,
                                                       kLockWaitMilliseconds);
    // This replaces the LIKE of two arguments; one with ESCAPE has three and keeps SQLite's own
    // function.
    database->createFunction("like", 2, true, nullptr, Like);
    // Or the quoted name of a missing column would be taken for a text.
    sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    // A negative size counts KiB, so this is 64 MiB.
    database->exec("PRAGMA cache_size = -65536");
    return database;
}

// SQLite would run the first and drop the others without a word.
void RefuseSeveralStatements(const std::string& sql)
{
    const Tokens tokens = Tokenize(sql);
    // A semicolon counts only when the text up to the next token is a complete statement. "SELECT
    // 1; SELECT 2" is refused, but a last semicolon passes, and so do those within a trigger's
    // body. The subtraction needs tokens that point into `sql`.
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
        if (tokens[i] == ";" && sqlite3_complete(std::string(sql.data(), tokens[i + 1].data()).c_str()))
            throw Error("Bir komutta yalnız bir SQL deyimi bulunabilir.");
}

void Bind(SQLite::Statement& statement, int index, const Value& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        statement.bind(index, *text);
    else if (const auto* integer = std::get_if<std::int64_t>(&value))
        statement.bind(index, *integer);
    else if (const auto* number = std::get_if<double>(&value))
        statement.bind(index, *number);
    else if (const auto* blob = std::get_if<Blob>(&value))
        statement.bind(index, blob->data(), static_cast<int>(blob->size()));
    else
        statement.bind(index);
}

Value ValueOf(const SQLite::Column& column)
{
    switch (column.getType()) {
    case SQLITE_INTEGER:
        return column.getInt64();
    case SQLITE_FLOAT:
        return column.getDouble();
    case SQLITE_TEXT:
        return std::string(column.getText());
    case SQLITE_BLOB: {
        // The bytes are asked for before their count, as SQLite requires. An empty blob comes as a
        // null pointer and length 0, and gives an empty Blob, not Null.
        const auto* bytes = static_cast<const std::byte*>(column.getBlob());
        return Blob(bytes, bytes + column.getBytes());
    }
    default:
        return Null();
    }
}

void RunToEnd(SQLite::Statement& statement, const Engine::RowHandler& take)
{
    // Resets the statement on every way out, also when `take` throws, so that its lock is freed
    // and the cached statement can run again.
    const std::unique_ptr<SQLite::Statement, decltype([](auto* s) { s->tryReset(); })> reset(&statement);
    for (Values row; statement.executeStep();) {
        // `take` may have moved from the row, so it is filled anew each time.
        row.clear();
        row.reserve(statement.getColumnCount());
        for (int i = 0; i < statement.getColumnCount(); ++i)
            row.push_back(ValueOf(statement.getColumn(i)));
        if (take)
            take(row);
    }
}

} // namespace

// SQLite does not nest BEGIN, so a batch inside a transaction leaves both BEGIN and COMMIT to the
// outer one.
Engine::Batch::Batch(Engine& engine) : engine_(engine), outermost_(!engine.InTransaction())
{
    if (outermost_)
        engine_.Run("BEGIN");
}

// This also runs when an exception leaves the block: what was done until then is committed, not
// rolled back.
Engine::Batch::~Batch()
{
    if (outermost_)
        engine_.TryRun("COMMIT");
}

Engine::Engine() : database_(OpenDatabase(":memory:")) {}

Engine::Engine(const std::string& path) : name_(path)
{
    try {
        database_ = OpenDatabase(path);
    } catch (const SQLite::Exception& failure) {
        // The connection that would know the system's number is gone. A second look must not open the file: to
        // close it would drop the locks of every connection of the process.
        Rethrow(failure, name_, access(path.c_str(), R_OK) == 0 ? 0 : errno);
    }
}

Engine::~Engine() = default;

void Engine::Run(const std::string& sql, Arguments arguments, const RowHandler& take)
{
    Translating(name_, *database_, [&] {
        SQLite::Statement& statement = Prepared(sql);
        // A cached statement keeps its earlier bindings, so a parameter left out would silently
        // reuse an old value.
        if (statement.getBindParameterCount() != std::ssize(arguments))
            throw Error("SQL deyiminin parametreleri ile verilen değerlerin sayısı farklı.");
        for (int i = 0; i < std::ssize(arguments); ++i)
            Bind(statement, i + 1, arguments[i]);
        RunToEnd(statement, take);
    });
}

void Engine::TryRun(const char* sql) noexcept
{
    database_->tryExec(sql);
}

std::int64_t Engine::Integer(const std::string& sql, Arguments arguments)
{
    // Stays 0 when there is no row; of several rows the last counts. The value must not be NULL,
    // as MAX over no rows is: std::get would throw something other than an Error.
    std::int64_t integer = 0;
    Run(sql, arguments, [&](const Values& row) { integer = std::get<std::int64_t>(row.front()); });
    return integer;
}

std::vector<std::string> Engine::ColumnNames(const std::string& sql)
{
    return Translating(name_, *database_, [&] {
        // Prepared outside the cache and without beforeFirstRun. A statement that returns no rows,
        // such as an INSERT, gives an empty list.
        const SQLite::Statement statement(*database_, sql);
        std::vector<std::string> names;
        for (int i = 0; i < statement.getColumnCount(); ++i)
            names.emplace_back(statement.getColumnName(i));
        return names;
    });
}

bool Engine::InTransaction() const
{
    return sqlite3_get_autocommit(database_->getHandle()) == 0;
}

int Engine::ChangedRows() const
{
    return database_->getChanges();
}

std::int64_t Engine::LastRowId() const
{
    return database_->getLastInsertRowid();
}

// The reference holds only until the cache is next cleared. After that, beforeFirstRun is called
// again for the same text.
SQLite::Statement& Engine::Prepared(const std::string& sql)
{
    if (const auto found = statements_.find(sql); found != statements_.end())
        return *found->second;
    RefuseSeveralStatements(sql);
    // The hook may run statements of its own and so add to the cache, hence it comes before the
    // size is checked. If it throws, nothing is cached and the next call tries again.
    if (beforeFirstRun)
        beforeFirstRun(sql);
    if (statements_.size() >= kMostStatements)
        statements_.clear();
    return *statements_.emplace(sql, std::make_unique<SQLite::Statement>(*database_, sql)).first->second;
}

} // namespace mv::platform
