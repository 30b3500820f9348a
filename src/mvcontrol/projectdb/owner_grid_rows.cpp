/*
 * Builds the rows of the owner editor by matching the data dictionary's columns against those of
 * the owner dataset. EditedColumns keeps the columns that can be shown and reports the missing
 * ones, CategoryOf sorts them under three headings, and ChoicesOf decides whether a value is typed
 * or picked. BuildOwnerGrid joins these into one flat list, in which a row without a dataset
 * column is a heading.
 */
#include "mvcontrol/projectdb/owner_grid_rows.h"

#include "mvcontrol/frame/host_status.h"
#include "mvcontrol/projectdb/connections.h"
#include "mvcontrol/projectdb/dictionary.h"
#include "mvcontrol/projectdb/owner_tables.h"
#include "mvcontrol/resources/strings.h"
#include "platform/database/sql_text.h"

namespace mv {

using platform::Dataset;

namespace {

using Choices = std::vector<OwnerGridRow::Choice>;

// The values index kHeadings, so both must keep the same order.
enum Category { kPersonal, kShare, kOther };
constexpr TableText kHeadings[] = {strings::kOwnerPersonalData, strings::kOwnerShareData,
                                   strings::kOwnerOtherData};

Category CategoryOf(std::string_view column)
{
    constexpr std::string_view kPersonalColumns[] = {"TCKIMLIK", "ADI",       "SOYADI",
                                                     "BABAADI",  "CINSIYETI", "MALIKTIP"};
    if (std::ranges::count(kPersonalColumns, column) > 0)
        return kPersonal;
    // A column named in neither list falls under the last heading, so a new dictionary column
    // still gets a row.
    return column == "HISSEN" || column == "HISSED" ? kShare : kOther;
}

Choices Genders()
{
    Choices choices;
    // The text is itself the stored value, and the empty one at the end clears the field.
    for (const std::string& text : {strings::kOwnerMale(), strings::kOwnerFemale(), std::string()})
        choices.push_back({text, text});
    return choices;
}

// With an empty choice at the end, which takes the value away.
Choices LookUp(IDataLookup& lookup, Dataset& list)
{
    const auto field = [&](auto which) {
        return list.FieldByName(ToUtf8(Ask(*Ask(lookup, which), &IDataField::GetName)));
    };
    // The key is what gets stored, the list field what gets shown. Both names come from the lookup
    // and must exist in the list dataset.
    const platform::Field key = field(&IDataLookup::GetKeyField), text = field(&IDataLookup::GetListField);
    Choices choices;
    for (list.First(); !list.Eof(); list.Next())
        choices.push_back({key.Get(), text.AsString()});
    choices.emplace_back();
    return choices;
}

std::optional<Choices> ChoicesOf(IDataColumn& column, std::string_view name, platform::Connection& connection,
                                 Dataset& ownerTypes)
{
    // Tested before the dictionary's lookup, so this column has its choices even where no lookup
    // is defined.
    if (name == "CINSIYETI")
        return Genders();
    const auto lookup = Ask(column, &IDataColumn::GetLookup);
    if (!lookup || !Ask(*lookup, &IDataLookup::GetIsLookup))
        return std::nullopt;
    if (name == "MALIKTIP")
        return LookUp(*lookup, ownerTypes);
    // The remaining personal and share columns are typed, even if the dictionary gives them a
    // lookup. Only columns of the last category open their own list table.
    if (CategoryOf(name) != kOther)
        return std::nullopt;
    const WideString table = Ask(*Ask(*lookup, &IDataLookup::GetListField), &IDataField::GetTableName);
    Dataset list(connection);
    OpenTable(list, platform::QuoteIdentifier(ToUtf8(table)));
    return LookUp(*lookup, list);
}

struct EditedColumn {
    Ref<IDataColumn> column;
    std::string name;
    std::size_t place; // in the owner dataset
};

void ReportMissingColumns(const std::vector<std::string>& names)
{
    if (names.empty())
        return;
    ReportSection report(strings::kOwnerEditorTitle());
    for (const std::string& name : names)
        report.AddLine(ReportLineKind::Normal, strings::kOwnerColumnMissing(name));
}

// The dictionary's columns that can be edited. One that the owner table lacks, as an older table may, gets no
// row, and the status report names it, so that the editor still opens on what there is.
std::vector<EditedColumn> EditedColumns(const Dataset& owners)
{
    std::vector<EditedColumn> edited;
    std::vector<std::string> missing;
    const auto table = FindDataTable(kOwnerTable);
    // Without the table or its columns the count is 0, and the grid ends up with headings alone.
    const auto columns = table ? Ask(*table, &IDataTable::GetColumns) : nullptr;
    for (std::int32_t i = 0, count = columns ? Ask(*columns, &IDataColumnCollection::GetCount) : 0; i < count;
         ++i) {
        const auto column = Ask(*columns, &IDataColumnCollection::GetItem, i);
        // Skipped before the search in the dataset, so these types are never reported as missing.
        if (const TFieldType type = Ask(*column, &IDataColumn::GetDataType); type == ftAutoInc || type == ftBlob)
            continue;
        std::string name = ToUtf8(Ask(*column, &IDataColumn::GetName));
        if (const std::optional<std::size_t> place = owners.FindColumn(name))
            edited.push_back({column, std::move(name), *place});
        else
            missing.push_back(std::move(name));
    }
    ReportMissingColumns(missing);
    return edited;
}

} // namespace

std::vector<OwnerGridRow> BuildOwnerGrid(platform::Connection& connection, const Dataset& owners,
                                         Dataset& ownerTypes)
{
    if (!HasIKDataSource())
        return {};
    const std::vector<EditedColumn> columns = EditedColumns(owners);
    std::vector<OwnerGridRow> rows;
    // One pass for each category keeps the dictionary's order within it. ADI, HISSEN, TCKIMLIK
    // give six rows: heading, ADI, TCKIMLIK, heading, HISSEN, heading.
    for (const Category category : {kPersonal, kShare, kOther}) {
        rows.push_back({kHeadings[category]()});
        for (const auto& [column, name, place] : columns)
            if (CategoryOf(name) == category)
                rows.push_back(
                    {GetColumnCaption(*column).Utf8(), place, ChoicesOf(*column, name, connection, ownerTypes)});
    }
    return rows;
}

} // namespace mv
