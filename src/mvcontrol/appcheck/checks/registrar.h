#pragma once

#include "mvcontrol/appcheck/checks/parcel_list.h"
#include "sdk/services.h"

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

// Hands an application's parcels to the host's registration service, batch by batch, and remembers what failed.
class Registrar {
public:
    // Without a service no batch opens, and none into a database that can only be read.
    Registrar(Ref<ITescil> service, const ShortText& mdb, std::int32_t islemId);

    const ShortText& Mdb() const { return mdb_; }

    // The four that follow are for a batch that has opened.
    bool OpenRegistry(const RegistrationBatch& batch);
    // Erases the project's earlier records.
    void ClearRegistry();
    void RegisterItems(const ParcelList& parcels);
    void RegisterItem(const ShortText& key, const ShortText& note);
    void CommitRegistry();

    void NoteFailure(std::string text) { failures_.push_back(std::move(text)); }
    // To the host's status report: every failure, or `success` when there was none.
    void Report(std::string_view title, const ShortText& success) const;

private:
    void NoteFailedBatch();

    Ref<ITescil> service_;
    ShortText mdb_;
    std::int32_t islemId_;
    RegistrationBatch batch_{};
    int batchNumber_ = 0;
    std::vector<std::string> failures_;
    bool onlyRead_ = false;
};

} // namespace mv
