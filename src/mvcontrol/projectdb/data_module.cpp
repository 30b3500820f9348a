/*
 * Opens and closes the project database together with the datasets of its tables, and appends rows
 * to a dataset. One list of tables drives both opening and closing, so a new table needs a dataset
 * member and an entry there. OpenDB closes what was open, connects, and then has OpenTables fill
 * the datasets. All of them share one connection, so they are closed before it.
 */
#include "mvcontrol/projectdb/data_module.h"

#include "mvcontrol/frame/drawing.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/frame/host_status.h"
#include "mvcontrol/lib/text.h"
#include "mvcontrol/projectdb/connections.h"
#include "platform/paths.h"

namespace mv {

using platform::Dataset;

namespace {

// Names the dataset by a pointer to member, so that the list can be constant and serve any TdmMap.
// An entry without an order field is opened unsorted.
struct ProjectTable {
    Dataset TdmMap::*dataset;
    std::string_view name;
    std::string_view orderField;
};

// In the order of opening.
constexpr ProjectTable kTables[] = {
    {&TdmMap::dstParcel, "PARSEL"},
    {&TdmMap::dstYapi, "YAPI"},
    {&TdmMap::dstIrtifak, "IRTIFAK"},
    {&TdmMap::dstYKN, "YKN"},
    {&TdmMap::dstMalik, "MALIK", "ADAPARSEL"},
    {&TdmMap::dstMVPARINFO, "MVPARINFO"},
    {&TdmMap::dstParselTip, "LOOKUP_PARSEL_TIPI"},
    {&TdmMap::dstParselNitelik, "LOOKUP_PARSEL_NITELIK"},
    {&TdmMap::dstParselDurum, "LOOKUP_PARSEL_DURUMU"},
    {&TdmMap::dstItirazNedeni, "LOOKUP_ITIRAZ_NEDENI"},
    {&TdmMap::dstItirazDurumu, "LOOKUP_ITIRAZ_DURUMU"},
    {&TdmMap::dstYakitTuru, "LOOKUP_YAKIT_TURU"},
    {&TdmMap::dstIsinmaTuru, "LOOKUP_ISINMA"},
    {&TdmMap::dstIrtifakTip, "LOOKUP_IRTIFAK_TIPI"},
    {&TdmMap::dstYKNNitelik, "LOOKUP_YKN_NITELIK"},
    {&TdmMap::dstYKNTesisDurumu, "LOOKUP_TESIS_DURUMU"},
    {&TdmMap::dstYKNUretenKurum, "LOOKUP_URETEN_KURUM"},
    {&TdmMap::dstYKNTip, "LOOKUP_YKN_TIP"},
    {&TdmMap::dstYKNDerece, "LOOKUP_YKN_DERECESI"},
    {&TdmMap::dstYKNZeminDurumu, "LOOKUP_ZEMIN_DURUMU"},
    {&TdmMap::dstYKNOlcuYontemi, "LOOKUP_OLCU_YONTEMI"},
    {&TdmMap::dstMalikTip, "LOOKUP_MALIK_TIP"},
    {&TdmMap::dstTescil, "TESCIL"},
    {&TdmMap::dstTasinmazCins, "LOOKUP_TASINMAZCINS"},
    {&TdmMap::dstTasinmazAnaCins, "LOOKUP_TASINMAZANACINS"},
    {&TdmMap::dstTasinmazNitelik, "LOOKUP_TASINMAZNITELIK"},
    {&TdmMap::dstTasinmazAltNitelik, "LOOKUP_TASINMAZALTNITELIK"},
    {&TdmMap::dstTasinmazMalzeme, "LOOKUP_TASINMAZMALZEME"},
    {&TdmMap::dstTasinmazMulkiyet, "LOOKUP_TASINMAZMULKIYET"},
    {&TdmMap::dstParselCins, "PARSELCINS"},
    {&TdmMap::dstAda, "ADA"},
    {&TdmMap::dstMahalle, "MAHALLE"},
    {&TdmMap::dstPKN, "PKN"},
    {&TdmMap::dstSinirlar, "SINIRLAR"},
    {&TdmMap::dstPKNUretimYontemi, "LOOKUP_URETIM_YONTEMI"},
    {&TdmMap::dstSerhBeyan, "SERH_BEYAN"},
};

// Runs `work` and reports what it throws. True when it threw nothing.
bool ReportingFailure(std::string_view operation, const TableText& message, auto&& work)
{
    try {
        // The message is a function and is called only after a failure, so a run that succeeds
        // looks up no text.
        work();
        return true;
    } catch (const std::exception& failure) {
        Ignore(Guard([&] {
            ReportSection report(operation);
            report.AddLine(ReportLineKind::Error, message());
            report.AddText(failure.what());
        }));
        return false;
    }
}

bool IsWritableField(const platform::Field& field)
{
    // The database numbers such a field itself. FillRow passes over a line for it, and the number
    // is known only after the row is posted.
    return field.Def().type != ftAutoInc;
}

// Of two lines with one name the first holds.
void FillRow(Dataset& dataset, const std::vector<std::string>& lines)
{
    std::map<std::string, ShortText> values;
    for (const std::string& line : lines) {
        const auto [name, given] = SplitAtDelimiter(line, "=");
        const platform::Field field = dataset.FieldByName(name.Utf8());
        // The key is the field's own name, so two spellings that find the same field count as one.
        // For "ADA=1" and then "ADA=2" the second line finds the stored "1" and sets that again.
        const ShortText& value = values.try_emplace(field.Def().name, given).first->second;
        if (IsWritableField(field))
            field.Set(value == "~" ? platform::Value() : platform::Value(value.Utf8()));
    }
}

} // namespace

bool TdmMap::OpenDB(const ShortText& path)
{
    // Stays false on each early way out: a missing file returns from the lambda, and an exception
    // ends it before the assignment.
    bool opened = false;
    ReportingFailure("OpenDB", strings::kDatabaseNotOpened, [&] {
        const ShortText file = path.empty() ? GetProjectDBName() : path;
        // The check comes before CloseTables, so that a wrong path does not cost the user the
        // database that is already open.
        if (!platform::FileExists(file.Utf8()))
            return;
        CloseTables();
        conMap.SetConnectionString(GetJetConnectionString(file));
        conMap.Open();
        // OpenTables reports its own failure and returns false, so one failure is not reported
        // twice.
        opened = tablesOpen_ = OpenTables();
    });
    return opened;
}

bool TdmMap::OpenTables()
{
    // Needs an open connection, and returns false without a report when there is none. Tables
    // opened before one that fails stay open until CloseTables. The tablesOpen_ flag is set by
    // OpenDB and CloseTables, not here.
    return conMap.Connected() && ReportingFailure("OpenTables", strings::kTablesNotOpened, [&] {
               for (const auto& [dataset, name, orderField] : kTables)
                   OpenTableOrdered(this->*dataset, name, orderField);
           });
}

void TdmMap::CloseTables()
{
    for (const ProjectTable& table : kTables)
        (this->*table.dataset).Close();
    // This one is not in the list of tables and so is closed by name.
    qTemp.Close();
    conMap.Close();
    tablesOpen_ = false;
}

std::string TdmMap::NewTableObject(Dataset& dataset, std::string_view keyField,
                                   const std::vector<std::string>& lines)
{
    std::string key;
    ReportingFailure("NewTableObject", strings::kTableObjectNotAdded, [&] {
        dataset.Open();
        dataset.Append();
        FillRow(dataset, lines);
        dataset.Post();
        // Read after Post, because a key that the database numbers has no value before. If an
        // earlier step throws, the key stays empty.
        key = dataset.FieldByName(keyField).AsString();
    });
    // The dataset's next move would post a half-filled row.
    dataset.Cancel();
    return key;
}

ShortText TdmMap::GetProjectDBName()
{
    return HasHost() ? GetMDBFileName(ShortPath(GetProjectFile())) : ShortText();
}

} // namespace mv
