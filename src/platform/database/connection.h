// A connection to a project database. The files that it creates and writes are SQLite; a genuine Jet / ACE file
// opens for reading only. SQL is written as for Jet (COUNTER, LONG, VARCHAR(n), …). Every failure is an Error.
#pragma once

#include "platform/database/connection_string.h"
#include "platform/database/value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mv::platform {

class Session;

class Connection {
public:
    Connection() = default;
    explicit Connection(std::string connectionString) : connectionString_(std::move(connectionString)) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const std::string& ConnectionString() const { return connectionString_; }
    // Closes the connection.
    void SetConnectionString(std::string connectionString);
    std::string Provider() const { return ConnectionValue(connectionString_, "Provider"); }

    // Never creates or changes the file. Datasets, transactions and Execute open the connection by themselves.
    void Open();
    // Its datasets are closed with it.
    void Close() { session_.reset(); }
    bool Connected() const { return session_ != nullptr; }

    // One statement, whose parameters ("?" or ":name") take `values` in order. Gives the number of rows changed.
    // The statement stays prepared, so a loop of these inside a Transaction is the fast way to write.
    int Execute(std::string_view sql, const Values& values = {});
    // Hands over the rows of a query one by one and keeps none: cheaper than a dataset for a single pass.
    void ForEachRow(const std::string& query, const Values& values,
                    const std::function<void(const Values&)>& take);

private:
    friend class Dataset;
    friend class ReadTransaction;
    friend class Transaction;

    const std::shared_ptr<Session>& OpenSession();

    std::string connectionString_;
    std::shared_ptr<Session> session_;
    // The last statement of Execute, as given and as SQLite takes it.
    std::string lastSql_;
    std::string lastTranslation_;
};

// Why the database can be read and not written, for a genuine Jet / ACE file; nothing for any other.
std::optional<std::string> WhyOnlyRead(std::string_view path);

// Throws when something that is not a file, such as a folder, a pipe or a device, is at the path.
void RefuseWhatIsNoFile(std::string_view path);

// Makes the empty database that the string names. An existing file is replaced only once the new one is whole.
void CreateDatabaseFile(std::string_view connectionString);

} // namespace mv::platform
