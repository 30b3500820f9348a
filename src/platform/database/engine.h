// SQLite itself. No other file includes its headers, and every failure leaves here as an Error in Turkish.
#pragma once

#include "platform/database/value.h"
#include "sdk/status.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace mv::platform {

// The file is not an SQLite database.
class ForeignFile : public Error {
public:
    using Error::Error;
};

using Arguments = std::span<const Value>;

class Engine {
public:
    // May move from the row.
    using RowHandler = std::function<void(Values& row)>;

    // Statements run inside it share one lock on the file, where each would take and free its own.
    class Batch {
    public:
        explicit Batch(Engine& engine);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Engine& engine_;
        bool outermost_;
    };

    // A database in memory.
    Engine();
    // An existing file, by its absolute path.
    explicit Engine(const std::string& path);
    ~Engine();

    // Runs one statement to its end, so that no lock outlasts the call. It stays prepared for the next time.
    void Run(const std::string& sql, Arguments arguments = {}, const RowHandler& take = {});
    // For destructors.
    void TryRun(const char* sql) noexcept;
    // The first value of a query that gives one integer.
    std::int64_t Integer(const std::string& sql, Arguments arguments = {});
    // Checks the statement and does not run it.
    std::vector<std::string> ColumnNames(const std::string& sql);

    bool InTransaction() const;
    int ChangedRows() const;
    std::int64_t LastRowId() const;

    // Called once for each new statement, before it first runs.
    std::function<void(const std::string& sql)> beforeFirstRun;

private:
    SQLite::Statement& Prepared(const std::string& sql);

    std::string name_; // of the file, for messages
    std::unique_ptr<SQLite::Database> database_;
    std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> statements_;
};

} // namespace mv::platform
