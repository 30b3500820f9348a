/*
 * Takes each check from the choice of a project to the display of its result. The two checks of
 * totals share RunTotalsCheck, which gets texts and form from a TotalsCheck and arithmetic from
 * its template argument. It scans, saves the computed values, reads the received ones, shows both
 * and registers the parcels if the user asked for that. The third check scans, warns of doubtful
 * parcels and opens a form of its own. Cancelling the choice of project or a failed scan ends a
 * run early.
 */
#include "mvcontrol/appcheck/commands.h"

#include "mvcontrol/appcheck/checks/imar_check.h"
#include "mvcontrol/appcheck/checks/kamu_check.h"
#include "mvcontrol/appcheck/checks/toplu_check.h"
#include "mvcontrol/appcheck/forms/comparison_form.h"
#include "mvcontrol/appcheck/forms/kamu_form.h"
#include "mvcontrol/appcheck/forms/project_dialog.h"
#include "mvcontrol/frame/dialogs.h"
#include "mvcontrol/frame/host_status.h"
#include "mvcontrol/lib/files.h"
#include "mvcontrol/resources/strings.h"
#include "platform/paths.h"

#include <cmath>
#include <optional>
#include <span>

namespace mv {

namespace {

// What sets the two checks of totals apart, beside their arithmetic.
struct TotalsCheck {
    TableText dialogCaption;
    // Selects the dialog's memory of typed files, so the two checks need different tags. Tag 0 is
    // also the one that gets a help topic.
    std::int32_t dialogTag;
    ComparisonForm form;
    TableText reportTitle;
    TableText registered;
    TableText ofOtherType; // says which types count
};

constexpr TotalsCheck kImar{.dialogCaption = strings::kImarDialogCaption,
                            .dialogTag = 0,
                            .form = TfmKontFunc_Imar,
                            .reportTitle = strings::kImarReportTitle,
                            .registered = strings::kImarRegistered,
                            .ofOtherType = strings::kImarParcelsOfOtherType};
constexpr TotalsCheck kToplu{.dialogCaption = strings::kTopluCaption,
                             .dialogTag = 1,
                             .form = TfmKontFunc_Toplu,
                             .reportTitle = strings::kTopluReportTitle,
                             .registered = strings::kTopluRegistered,
                             .ofOtherType = strings::kTopluParcelsOfOtherType};

std::string JoinLines(std::span<const std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

// In one warning, for it is one finding: what was not looked at.
void TellOnce(const std::vector<std::string>& told)
{
    // A single finding is a plain message. With more, the first becomes the heading and the rest
    // are joined as the lines below it, and with none no dialog appears.
    if (told.size() == 1)
        UtilityMessageDlg(MessageKind::Warning, told.front());
    else if (told.size() > 1)
        UtilityMessageDlgLines(MessageKind::Warning, told.front(), JoinLines({told.begin() + 1, told.end()}));
}

// Nothing when a scan failed, which has been told: totals of what the scans did see could pass for a match.
template <class ControlValues> std::optional<ControlValues> Scan(const ProjectChoice& project, auto&... needs)
{
    const Hourglass hourglass;
    try {
        // The constructor does the whole scan, so the hourglass has to exist before it, and a
        // failure leaves no half-filled object behind. Only ScanFailed is turned into an empty
        // result; other exceptions go on to the caller.
        return std::optional<ControlValues>(std::in_place, ShortPath(project.AfterPrj), needs...);
    } catch (const ScanFailed&) {
        return std::nullopt;
    }
}

// What is not a number differs from nothing, and would pass for a match.
void RequireFinite(const TXMLObject& computed)
{
    for (const PublishedValue& property : computed.properties)
        if (!std::isfinite(property.value))
            throw Error(strings::kTotalNotFinite(property.caption()));
}

bool SaveComputedValues(const TXMLObject& computed)
{
    const std::string fileName = platform::ChangeFileExt(FileUtils::CreateTempFile(), ".xml");
    computed.SaveToFile(fileName);
    // SaveToFile returns nothing, so the file's presence is what tells whether it was written.
    const bool saved = platform::FileExists(fileName);
    if (!saved)
        UtilityMessageDlgLines(MessageKind::Warning, fileName, strings::kValuesFileMissing());
    return saved;
}

void Register(const TotalsCheck& check, const auto& values, bool renew)
{
    const Hourglass hourglass;
    // The same registrar takes both batches and then reports on them, so Report has to come last.
    Registrar registrar = values.NewRegistrar();
    values.Register(registrar, renew);
    registrar.Report(check.reportTitle(), check.registered());
}

// What the totals leave out, told once; the rows then say it again, for the report.
Shortfalls TellShortfalls(const TotalsCheck& check, const TAppControlFuncBase& values)
{
    // Both lists grow in step: `told` has the full wording with the parcels' names for the
    // warning, `rows` the shorter text for the result form.
    std::vector<std::string> told;
    Shortfalls rows;
    if (const ObjectsWithoutGeometry& without = values.WithoutGeometry(); !without.Empty()) {
        told.push_back(without.Told());
        rows.push_back(strings::kRowObjectsWithoutGeometry(without.Count()));
    }
    if (const UncountedParcels& withoutRow = values.WithoutRow(); withoutRow.count > 0) {
        told.push_back(strings::kParcelsWithoutRow(withoutRow.count, withoutRow.Named()));
        rows.push_back(strings::kRowParcelsWithoutRow(withoutRow.count));
    }
    if (const UncountedParcels& ofOtherType = values.OfOtherType(); ofOtherType.count > 0) {
        told.push_back(check.ofOtherType(ofOtherType.count, ofOtherType.Named()));
        rows.push_back(strings::kRowParcelsOfOtherType(ofOtherType.count));
    }
    // An empty count yields totals of 0, which would match received zeros, so it is listed as a
    // shortfall too.
    if (values.CountedNothing()) {
        told.push_back(strings::kNothingCounted());
        rows.push_back(strings::kRowNothingCounted());
    }
    TellOnce(told);
    return rows;
}

template <class ControlValues> void RunTotalsCheck(const TotalsCheck& check, auto&... needs)
{
    // No choice means that the user cancelled, and nothing has been scanned or written yet.
    const auto project = TfmSelImarUygPrj::Execute(check.dialogCaption(), check.dialogTag);
    if (!project)
        return;
    const auto values = Scan<ControlValues>(*project, needs...);
    if (!values)
        return;
    // Taken for absent, damage would go unseen.
    const auto fault = values->MetadataFault();
    if (fault)
        UtilityMessageDlgLines(MessageKind::Warning, strings::kProjectMetadataUnreadable(), *fault);
    // Once, and not again for damaged metadata, which has been told of.
    const std::optional<std::string> noOperation = values->NewRegistrar().Operation().Fault();
    if (noOperation && !fault)
        UtilityMessageDlg(MessageKind::Warning, *noOperation);
    const TXMLObject computed = values->Computed().Published();
    // Has to come before saving, because GeneralNumberText accepts finite values only.
    RequireFinite(computed);
    if (!SaveComputedValues(computed))
        return;

    // The extension is replaced whatever the user chose, so "plan.txt" leads to "plan.xml". The
    // computed values serve as the pattern for which properties to look for.
    const ReceivedValues received =
        ReadReceivedValues(computed, platform::ChangeFileExt(project->MetaXml, ".xml"));
    Shortfalls shortfalls = TellShortfalls(check, *values);
    // ReadReceivedValues has already warned of this, so it is added after TellShortfalls has shown
    // its message and appears only as a row.
    if (!received.read)
        shortfalls.push_back(strings::kRowReceivedUnread());
    // Registration needs both a counted parcel and a usable operation; the last argument is empty
    // when nothing is wrong with the operation.
    const auto options = check.form.Execute(received.values, computed, shortfalls, !values->CountedNothing(),
                                            noOperation ? strings::kRegisterOffNoOperation() : std::string());
    // The options are empty when the form was cancelled, and then nothing is registered.
    if (options && options->Register)
        Register(check, *values, options->Clear);
}

} // namespace

void RunImarCheck(TdmMap& dmMap)
{
    RunTotalsCheck<TImarControlValues>(kImar, dmMap);
}

void RunTopluCheck()
{
    RunTotalsCheck<TTopluControlValues>(kToplu);
}

void RunKamuCheck(TdmMap& dmMap)
{
    const auto project = TfmSel2Prj::Execute(strings::kKamuDialogCaption(), kKamuHelp);
    if (!project)
        return;
    const auto values = Scan<TKamuControlValues>(*project);
    if (!values)
        return;
    // These findings do not stop the check; they are gathered into one warning before the form
    // opens.
    std::vector<std::string> told;
    if (const ObjectsWithoutGeometry& without = values->WithoutGeometry(); !without.Empty())
        told.push_back(without.Told());
    if (const UncountedParcels without = WithoutDeedArea(values->List1(), values->List2()); without.count > 0)
        told.push_back(strings::kParcelsWithoutDeedArea(without.count, without.Named()));
    if (const UncountedParcels notParts = NotPartsByLetter(values->List1(), values->List2()); notParts.count > 0)
        told.push_back(strings::kNotPartsByLetter(notParts.count, notParts.Named()));
    TellOnce(told);
    // The form keeps references to both lists, so `values` must live until it has closed. Its
    // result is not needed, as nothing is registered here.
    TfmKontFunc_Kamu::Execute(dmMap, project->AfterPrj, values->List1(), values->List2());
}

} // namespace mv
