#include "mvcontrol/appcheck/checks/registrar.h"

#include "mvcontrol/frame/host_status.h"
#include "mvcontrol/resources/strings.h"
#include "platform/database/connection.h"
#include "platform/system.h"

namespace mv {

RegistrationBatch RegistrationBatch::OfOldParcels(const ShortText& application, std::int32_t tick)
{
    return {application, application, RegistrationKind::OldParcel, tick};
}

RegistrationBatch RegistrationBatch::OfNewParcels(const ShortText& application, std::int32_t tick)
{
    return {"Yeni Parsel", application, RegistrationKind::NewParcel, tick};
}

std::int32_t NewBatchTick()
{
    return static_cast<std::int32_t>(platform::TickCount());
}

Registrar::Registrar(Ref<ITescil> service, const ShortText& mdb, std::int32_t islemId)
    : service_(std::move(service)), mdb_(mdb), islemId_(islemId)
{
    // The service would take every batch and fail each at its end, without a word of why.
    if (const std::optional<std::string> reason = platform::WhyOnlyRead(mdb_.Utf8())) {
        NoteFailure(*reason);
        onlyRead_ = true;
    }
}

bool Registrar::OpenRegistry(const RegistrationBatch& batch)
{
    batch_ = batch;
    ++batchNumber_;
    if (onlyRead_)
        return false;
    const bool opened = service_ && service_->OpenProject(mdb_);
    if (!opened)
        NoteFailedBatch();
    return opened;
}

void Registrar::ClearRegistry()
{
    service_->ClearRecords();
}

void Registrar::RegisterItems(const ParcelList& parcels)
{
    for (const TControlParselItem& parcel : parcels)
        RegisterItem(parcel.Key, batch_.note);
}

void Registrar::RegisterItem(const ShortText& key, const ShortText& note)
{
    service_->AddParcel(islemId_, batch_.tick, batch_.kind, batch_.desc, key, note, {});
}

void Registrar::CommitRegistry()
{
    if (!service_->Commit())
        NoteFailedBatch();
}

void Registrar::NoteFailedBatch()
{
    NoteFailure(strings::kBatchNotRegistered(batchNumber_, batch_.desc));
}

void Registrar::Report(std::string_view title, const ShortText& success) const
{
    ReportSection report(title);
    for (const std::string& failure : failures_)
        report.AddLine(ReportLineKind::Error, failure);
    if (failures_.empty())
        report.AddLine(ReportLineKind::Normal, success);
}

} // namespace mv
