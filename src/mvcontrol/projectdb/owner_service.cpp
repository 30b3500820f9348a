/*
 * Implements the owner service on one connection and three datasets: the owners, their types and
 * the search query. Opening goes from CreateDatabase through OpenDatabase to a select that narrows
 * the owner dataset; editing and listing end with CloseDatabase, whatever the outcome. Failures
 * don't leave the noexcept methods as exceptions: some show a message, others only return false.
 * CheckSharesOrThrow is the exception and passes its failure on to the caller.
 */
#include "mvcontrol/projectdb/owner_service.h"

#include "mvcontrol/frame/dialogs.h"
#include "mvcontrol/frame/settings.h"
#include "mvcontrol/frame/utility_library.h"
#include "mvcontrol/lib/numbers.h"
#include "mvcontrol/projectdb/connections.h"
#include "mvcontrol/projectdb/owner_editor.h"
#include "mvcontrol/projectdb/owner_record.h"
#include "mvcontrol/projectdb/owner_search.h"
#include "mvcontrol/projectdb/owner_tables.h"
#include "mvcontrol/resources/strings.h"
#include "platform/desktop.h"
#include "platform/paths.h"

namespace mv {

using platform::Dataset;

namespace {

// A stored value does not last: every new service puts the default back.
double ResetShareCorrection()
{
    constexpr std::string_view kSection = "Rolvex5", kName = "HisseCor";
    const TMorvatIniFile settings = CreateModuleIni();
    // Once the key is gone, the read below falls back to 100, and that is the value written and
    // returned.
    settings.DeleteKey(kSection, kName);
    const double correction = StrToFloatTr(settings.ReadString(kSection, kName, "100"));
    settings.WriteString(kSection, kName, FloatToText(0, "", correction).Utf8());
    return correction;
}

// For the methods that answer a failure with false and no message.
bool Silently(auto&& work) noexcept
{
    // The function is noexcept, so the work may raise only what derives from std::exception;
    // anything else would end the program.
    try {
        work();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Makes a window the application window for the length of a scope. Copying is barred, since each
// copy would restore the old window again when it goes.
class ApplicationWindowScope {
public:
    explicit ApplicationWindowScope(WindowHandle window) { platform::SetApplicationWindow(window); }
    ~ApplicationWindowScope() { platform::SetApplicationWindow(saved_); }
    ApplicationWindowScope(const ApplicationWindowScope&) = delete;
    ApplicationWindowScope& operator=(const ApplicationWindowScope&) = delete;

private:
    // Members are initialized before the constructor's body runs, so this still catches the
    // previous window.
    WindowHandle saved_ = platform::ApplicationWindow();
};

} // namespace

// GetOwnerDBFileName reads projectPath_, which must therefore be initialized before connection_.
TMorvatMalikUtils::TMorvatMalikUtils(const ShortText& projectPath)
    : projectPath_(projectPath), shareCorrection_(ResetShareCorrection()),
      connection_(GetJetConnectionString(GetOwnerDBFileName()))
{
    // The handler keeps a pointer to this object and puts the current parcel into each new owner
    // row.
    owners_.onNewRecord = [this](Dataset& dataset) { OwnerNewRecord(dataset); };
}

ShortText TMorvatMalikUtils::GetOwnerDBFileName() const
{
    return GetMDBFileName(projectPath_);
}

// An existing file is kept and only gets the tables it lacks, so this can run before each opening.
// The flag is set last: both a failure and the early return answer false.
bool TMorvatMalikUtils::CreateDatabase() noexcept
{
    bool created = false;
    ShowingFailure("TMorvatMalikUtils.CreateDatabase", [&] {
        const ShortText file = GetOwnerDBFileName();
        if (!platform::FileExists(file.Utf8()) && !CreateJetDatabase(file, "", kJet4Engine))
            return;
        CreateMissingOwnerTables(connection_);
        created = true;
    });
    return created;
}

bool TMorvatMalikUtils::OpenDatabase() noexcept
{
    return Silently([&] { OpenOwnerTables(); });
}

// The datasets are closed before the connection they read through. Since listing and editing also
// end here, they close whatever OpenParcelOwners had left open.
void TMorvatMalikUtils::CloseDatabase() noexcept
{
    for (Dataset* dataset : {&query_, &owners_, &ownerTypes_})
        dataset->Close();
    connection_.Close();
}

bool TMorvatMalikUtils::OpenParcelOwners(const ShortText& parcelKey, const ShortText& objectId) noexcept
{
    // The order matters: the file and its tables must exist before they are opened, and the select
    // replaces the full owner table just opened. The two keys are stored only after success,
    // because OwnerNewRecord writes them into new rows.
    if (!CreateDatabase() || !OpenDatabase() || !SelectParcelOwners(parcelKey))
        return false;
    parcelKey_ = parcelKey;
    objectId_ = objectId;
    return true;
}

bool TMorvatMalikUtils::EditParcelOwners(std::int32_t, WindowHandle parent, const ShortText& parcelKey,
                                         const ShortText& objectId) noexcept
{
    bool confirmed = false;
    if (OpenParcelOwners(parcelKey, objectId))
        ShowingFailure(strings::kOwnerTableNotOpened(), [&] {
            const ApplicationWindowScope window(parent);
            confirmed = RunOwnerEditor(owners_, BuildOwnerGrid(connection_, owners_, ownerTypes_), parcelKey);
        });
    // Reached after a failed opening as well, which may have left some of the tables open.
    CloseDatabase();
    return confirmed;
}

bool TMorvatMalikUtils::SearchOwner(TMalikRecord& record) noexcept
{
    bool chosen = false;
    // Both parts are needed: cancelling is no failure but leaves chosen false, and a failed read
    // comes after chosen has become true. The caller's record is assigned only when an owner was
    // picked and read.
    return ShowingFailure(strings::kOwnerQueryFailed(),
                          [&] {
                              chosen = RunOwnerSearch(query_);
                              if (chosen)
                                  record = ReadOwnerRecord(query_);
                          }) &&
           chosen;
}

bool TMorvatMalikUtils::ExecuteSQL(WideView statement) noexcept
{
    return Silently([&] {
        connection_.Execute(ToUtf8(statement));
        // Open owner rows are read again, so that they show what the statement changed. False can
        // thus also mean that the statement ran and only this second read failed.
        if (owners_.Active())
            owners_.Requery();
    });
}

Ref<IMorvatMalik> TMorvatMalikUtils::NewOwner(const TMalikRecord& record) noexcept
{
    return MakeRef<TMorvatMalik>(record);
}

Ref<IMorvatMalikList> TMorvatMalikUtils::NewOwnerList() noexcept
{
    return MakeRef<TMorvatMalikList>();
}

Ref<IMorvatMalikList> TMorvatMalikUtils::GetOwnersOfObject(const ShortText& objectId, double weight) noexcept
{
    return ListOwners(&TMorvatMalikUtils::SelectObjectOwners, objectId, weight);
}

Ref<IMorvatMalikList> TMorvatMalikUtils::GetOwnersOfParcel(const ShortText& parcelKey, double weight) noexcept
{
    return ListOwners(&TMorvatMalikUtils::SelectParcelOwners, parcelKey, weight);
}

// The share checks read MALIK alone and leave the owner dataset be, so that an editor keeps its rows and its
// place, and a genuine Jet file that lacks the owner types is checked all the same.
std::vector<ShareLine> TMorvatMalikUtils::CheckSharesOrThrow(const ShortText& parcelKey)
{
    // Builds the exception to throw, with the file on the first line and the reason on the second.
    const auto unreadable = [&](std::string_view why) {
        // The file is named once, also when the failure names it.
        const std::string file = GetOwnerDBFileName().Utf8();
        // For the file x.mdb, the reason "x.mdb: disk full" is cut to "disk full".
        if (const std::string named = file + ": "; why.starts_with(named))
            why.remove_prefix(named.size());
        return OwnersUnreadable(strings::kOwnerTableUnreadable(file) + "\n" + std::string(why));
    };
    try {
        return CheckParcelShares(connection_, parcelKey);
    } catch (const UnreadableShare& failure) {
        // Handlers are tried in order, so this one stands first to have the text name the row at
        // fault.
        throw unreadable(UnreadableShareRow(connection_, failure));
    } catch (const Error& failure) {
        throw unreadable(failure.what());
    }
}

Ref<IMorvatReportList> TMorvatMalikUtils::CheckShares(const ShortText& parcelKey) noexcept
{
    Ref<IMorvatReportList> report;
    // After a failed check the message has been shown, and the caller gets a new list from the
    // utility object instead. If that fails too, the result is null.
    if (!ShowingFailure(strings::kOwnerTableNotOpened(),
                        [&] { report = ReportListOf(CheckParcelShares(connection_, parcelKey)); }))
        Silently([&] { report = Ask(*GetUtilityObject(), &IMorvatUtils::NewReportList); });
    return report;
}

ShortText TMorvatMalikUtils::ShowShareReport(const ShortText& parcelKey) noexcept
{
    ShortText chosen;
    ShowingFailure(strings::kOwnerTableNotOpened(),
                   [&] { chosen = ViewShareReport(CheckParcelShares(connection_, parcelKey), parcelKey); });
    // Empty when the check or the report failed.
    return chosen;
}

void TMorvatMalikUtils::OpenOwnerTables()
{
    OpenTable(owners_, kOwnerTable);
    OpenTable(ownerTypes_, kOwnerTypeTable);
}

// The two selects go to the first row, so that a table that cannot be read fails there and not later.
bool TMorvatMalikUtils::SelectParcelOwners(const ShortText& parcelKey)
{
    return ShowingFailure(strings::kOwnerTableNotOpened(), [&] {
        // An empty key means no restriction, and all owners are selected.
        if (parcelKey.empty())
            OpenTable(owners_, kOwnerTable);
        else
            owners_.Open("SELECT * FROM MALIK WHERE ADAPARSEL = :key", {{"key", parcelKey.Utf8()}});
        owners_.First();
    });
}

bool TMorvatMalikUtils::SelectObjectOwners(const ShortText& objectId)
{
    return ShowingFailure(strings::kOwnerTableNotOpened(), [&] {
        // The id arrives as text, so it is fitted to an integer column before it is bound.
        const platform::FieldDef column{"OBJECTID", ftInteger};
        if (objectId.empty())
            OpenTable(owners_, kOwnerTable);
        else
            owners_.Open("SELECT * FROM MALIK WHERE OBJECTID = :id", {{"id", column.Fit(objectId.Utf8())}});
        owners_.First();
    });
}

// The select is passed in, so that listing by parcel and by object share one path. The caller
// always gets a list: empty if opening failed, and with the owners read so far if a later row
// fails.
Ref<IMorvatMalikList> TMorvatMalikUtils::ListOwners(bool (TMorvatMalikUtils::*select)(const ShortText&),
                                                    const ShortText& key, double weight)
{
    const Ref<IMorvatMalikList> list = NewOwnerList();
    if (OpenDatabase() && (this->*select)(key))
        ShowingFailure(strings::kOwnerListFailed(), [&] {
            // Needs no First, as both selects already stand on the first row.
            for (; !owners_.Eof(); owners_.Next()) {
                TMalikRecord record = ReadOwnerRecord(owners_);
                // The weight comes from the caller, and each owner in the list gets the same one.
                record.Weight = weight;
                list->Add(NewOwner(record));
            }
        });
    CloseDatabase();
    return list;
}

void TMorvatMalikUtils::OwnerNewRecord(Dataset& dataset) const
{
    // Uses the keys of the last successful OpenParcelOwners. Without an object id OBJECTID is left
    // alone, so that no empty text goes into it.
    dataset.FieldByName("ADAPARSEL").Set(parcelKey_.Utf8());
    if (!objectId_.empty())
        dataset.FieldByName("OBJECTID").Set(objectId_.Utf8());
}

} // namespace mv
