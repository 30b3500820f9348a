#pragma once

#include "mvcontrol/appcheck/checks/parcel_list.h"
#include "sdk/services.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

struct RegistrationBatch {
    ShortText desc;
    ShortText note;
    RegistrationKind kind;
    std::int32_t tick;

    static RegistrationBatch OfOldParcels(const ShortText& application, std::int32_t tick);
    static RegistrationBatch OfNewParcels(const ShortText& application, std::int32_t tick);
};

std::int32_t NewBatchTick();

// The application's operation number, as its metadata holds it. Only a whole number above zero is one: what reads
// as 0 is no number, and the digits before a letter are another operation's.
class OperationNumber {
public:
    static OperationNumber Of(WideView projectMetadataXml);

    const std::optional<std::int32_t>& Value() const { return value_; }
    // Why nothing may be registered under it, quoting what the metadata holds; nothing for a usable number.
    std::optional<std::string> Fault() const;

private:
    std::string text_;
    std::optional<std::int32_t> value_;
};

// Hands an application's parcels to the host's registration service, batch by batch, and remembers what failed.
// The first batch that fails cuts the registration short: a later one would only leave more of it behind.
class Registrar {
public:
    // No batch opens without a service, into a database that can only be read, or without a usable operation
    // number; each is told as a failure.
    Registrar(Ref<ITescil> service, const ShortText& mdb, OperationNumber operation);

    const ShortText& Mdb() const { return mdb_; }
    const OperationNumber& Operation() const { return operation_; }

    // The four that follow are for a batch that has opened.
    bool OpenRegistry(const RegistrationBatch& batch);
    // Erases the project's earlier records.
    void ClearRegistry();
    void RegisterItems(const ParcelList& parcels);
    void RegisterItem(const ShortText& key, const ShortText& note);
    void CommitRegistry();

    // No batch failed or was given up, so what completes the registration may be written.
    bool AllWritten() const { return failures_.empty() && untried_ == 0; }

    void NoteFailure(std::string text) { failures_.push_back(std::move(text)); }
    // To the host's status report: every failure, or `success` when there was none.
    void Report(std::string_view title, const ShortText& success) const;

private:
    void NoteFailedBatch();

    Ref<ITescil> service_;
    ShortText mdb_;
    OperationNumber operation_;
    RegistrationBatch batch_{};
    int batchNumber_ = 0;
    // Batches not tried after the registration was cut short.
    int untried_ = 0;
    // The failures up to the batch that cut the registration short; 0 while none did.
    std::size_t cutAt_ = 0;
    // Nothing is tried, for a reason told at the start.
    bool refused_ = false;
    std::vector<std::string> failures_;
};

} // namespace mv
