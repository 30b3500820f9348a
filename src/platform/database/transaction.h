#pragma once

#include "platform/database/connection.h"

#include <memory>

namespace mv::platform {

// All of the writes made while it lives, or none: without Commit they are undone. Transactions nest.
// A dataset that posted rows in an undone one shows them until it is opened again.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    std::weak_ptr<Session> session_;
    bool nested_;
};

// For a long run of selects, such as a scan: they see one state of the file and are several times faster, because
// the file is locked once instead of for each. No other connection can write while it lives.
class ReadTransaction {
public:
    explicit ReadTransaction(Connection& connection);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    std::weak_ptr<Session> session_;
};

} // namespace mv::platform
