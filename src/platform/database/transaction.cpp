/*
 * Ties a transaction or a savepoint to the life of an object. The session is held by a weak
 * pointer, so one that has closed is left alone.
 */
#include "platform/database/transaction.h"

#include "platform/database/session.h"

namespace mv::platform {

Transaction::Transaction(Connection& connection)
    : session_(connection.OpenSession()), nested_(connection.session_->Reader().InTransaction())
{
    // IMMEDIATE takes the write lock now, not at the first write.
    connection.session_->Write(nested_ ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    if (const auto session = session_.lock())
        session->Undo(nested_ ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK");
}

void Transaction::Commit()
{
    const auto session = session_.lock();
    if (!session)
        throw Error("Tamamlanacak açık bir veritabanı işlemi yok.");
    // session_ is cleared only once this succeeds, so after a failed COMMIT the destructor still
    // rolls back.
    session->Write(nested_ ? "RELEASE nested" : "COMMIT");
    session_.reset();
}

ReadTransaction::ReadTransaction(Connection& connection) : session_(connection.OpenSession())
{
    connection.session_->Reader().Run("SAVEPOINT reading");
}

ReadTransaction::~ReadTransaction()
{
    if (const auto session = session_.lock())
        session->Reader().TryRun("RELEASE reading");
}

} // namespace mv::platform
