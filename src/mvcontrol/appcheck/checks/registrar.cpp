/*
 * Reads an application's operation number from its metadata and sends parcels to the registration
 * service under it. A batch runs from OpenRegistry through the registering calls to
 * CommitRegistry, and the calls in between use the batch that OpenRegistry stored. Failures
 * collect in one list, which also decides whether later batches are tried, and Report shows it at
 * the end.
 */
#include "mvcontrol/appcheck/checks/registrar.h"

#include "mvcontrol/appcheck/scan/project_metadata.h"
#include "mvcontrol/frame/host_status.h"
#include "mvcontrol/resources/strings.h"
#include "platform/database/connection.h"
#include "platform/system.h"

#include <charconv>

namespace mv {

namespace {

// Blanks are no part of a number, as the metadata has been read everywhere.
std::string WithoutBlanks(std::string_view text)
{
    std::string compact;
    // The cast matters: where char is signed, the bytes of a non-ASCII letter are negative and
    // would be dropped as blanks, so that a faulty number could pass for a good one.
    for (const char c : text)
        if (static_cast<unsigned char>(c) > ' ')
            compact += c;
    return compact;
}

std::optional<std::int32_t> WholeNumberAboveZero(std::string_view text)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, giving 20 for "20x41", so the end
    // is checked too. Empty text and numbers beyond 32 bits come back as errors.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0)
        return std::nullopt;
    return value;
}

// Why the service did not write the last batch, from a host that can tell.
std::string CauseOfFailedBatch(const Ref<ITescil>& service)
{
    const Ref<ITescilFailure> failure = service ? Extension<ITescilFailure>(*service) : nullptr;
    if (!failure)
        return {};
    const Status lastBatch = failure->LastBatch();
    return lastBatch.Ok() ? std::string() : lastBatch.Message();
}

} // namespace

RegistrationBatch RegistrationBatch::OfOldParcels(const ShortText& application, std::int32_t tick)
{
    return {application, application, RegistrationKind::OldParcel, tick};
}

// Here desc and note differ: the application's name is only in the note, which RegisterItems gives
// to each parcel.
RegistrationBatch RegistrationBatch::OfNewParcels(const ShortText& application, std::int32_t tick)
{
    return {"Yeni Parsel", application, RegistrationKind::NewParcel, tick};
}

std::int32_t NewBatchTick()
{
    return static_cast<std::int32_t>(platform::TickCount());
}

OperationNumber OperationNumber::Of(WideView projectMetadataXml)
{
    OperationNumber operation;
    operation.text_ = ToUtf8(GetMetadataValue(projectMetadataXml, u"_ISLEM_ID"));
    operation.value_ = WholeNumberAboveZero(WithoutBlanks(operation.text_));
    return operation;
}

std::optional<std::string> OperationNumber::Fault() const
{
    if (value_)
        return std::nullopt;
    // Tells a missing number from an unusable one; the latter is quoted with its blanks, as it was
    // read.
    if (WithoutBlanks(text_).empty())
        return strings::kNoOperationNumber();
    return strings::kUnusableOperationNumber(text_);
}

Registrar::Registrar(Ref<ITescil> service, const ShortText& mdb, OperationNumber operation)
    : service_(std::move(service)), mdb_(mdb), operation_(std::move(operation))
{
    // Without the service no batch opens, and the registration would pass for made.
    if (!service_)
        NoteFailure(strings::kNoRegistrationService());
    // The service would take every batch and fail each at its end, without a word of why.
    else if (const std::optional<std::string> reason = platform::WhyOnlyRead(mdb_.Utf8()))
        NoteFailure(*reason);
    // Under ISLEMID 0, or under the digits of "20x41", the batches would pass for another operation's.
    else if (const std::optional<std::string> fault = operation_.Fault())
        NoteFailure(*fault);
    // Read once, after the checks above, so failures noted later do not count as a refusal.
    refused_ = !failures_.empty();
}

bool Registrar::OpenRegistry(const RegistrationBatch& batch)
{
    // Stored and counted even if the batch is not opened, so a failure message gives the batch's
    // place in the whole sequence.
    batch_ = batch;
    ++batchNumber_;
    if (refused_)
        return false;
    if (cutAt_ > 0) {
        ++untried_;
        return false;
    }
    const bool opened = service_->OpenProject(mdb_);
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
    // value() throws when there is no number, but then refused_ has kept the batch from opening.
    service_->AddParcel(operation_.Value().value(), batch_.tick, batch_.kind, batch_.desc, key, note, {});
}

void Registrar::CommitRegistry()
{
    if (!service_->Commit())
        NoteFailedBatch();
}

void Registrar::NoteFailedBatch()
{
    const std::string notRegistered = strings::kBatchNotRegistered(batchNumber_, batch_.desc);
    const std::string cause = CauseOfFailedBatch(service_);
    NoteFailure(cause.empty() ? notRegistered : notRegistered + " " + cause);
    // Set after the failure is added, so it is at least 1 and can double as the sign that the
    // registration was cut short.
    cutAt_ = failures_.size();
}

void Registrar::Report(std::string_view title, const ShortText& success) const
{
    ReportSection report(title);
    for (std::size_t i = 0; i < failures_.size(); ++i) {
        report.AddLine(ReportLineKind::Error, failures_[i]);
        // Puts the count right below the failure that caused it, even when others were noted
        // later. If the second of three batches is the first failure, cutAt_ is 1 and one batch is
        // told as not tried.
        if (i + 1 == cutAt_ && untried_ > 0)
            report.AddLine(ReportLineKind::Error, strings::kBatchesNotTried(untried_));
    }
    if (failures_.empty())
        report.AddLine(ReportLineKind::Normal, success);
}

} // namespace mv
