#include "mvcontrol/projectdb/owner_grid_rows.h"

#include "mvcontrol/projectdb/connections.h"
#include "mvcontrol/projectdb/dictionary.h"
#include "mvcontrol/projectdb/owner_tables.h"
#include "mvcontrol/resources/strings.h"
#include "platform/database/sql_text.h"

namespace mv {

using platform::Dataset;

namespace {

using Choices = std::vector<OwnerGridRow::Choice>;

enum Category { kPersonal, kShare, kOther };
constexpr TableText kHeadings[] = {strings::kOwnerPersonalData, strings::kOwnerShareData,
                                   strings::kOwnerOtherData};

Category CategoryOf(std::string_view column)
{
    constexpr std::string_view kPersonalColumns[] = {"TCKIMLIK", "ADI",       "SOYADI",
                                                     "BABAADI",  "CINSIYETI", "MALIKTIP"};
    if (std::ranges::count(kPersonalColumns, column) > 0)
        return kPersonal;
    return column == "HISSEN" || column == "HISSED" ? kShare : kOther;
}

Choices Genders()
{
    Choices choices;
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
    if (name == "CINSIYETI")
        return Genders();
    const auto lookup = Ask(column, &IDataColumn::GetLookup);
    if (!lookup || !Ask(*lookup, &IDataLookup::GetIsLookup))
        return std::nullopt;
    if (name == "MALIKTIP")
        return LookUp(*lookup, ownerTypes);
    if (CategoryOf(name) != kOther)
        return std::nullopt;
    const WideString table = Ask(*Ask(*lookup, &IDataLookup::GetListField), &IDataField::GetTableName);
    Dataset list(connection);
    OpenTable(list, platform::QuoteIdentifier(ToUtf8(table)));
    return LookUp(*lookup, list);
}

std::vector<Ref<IDataColumn>> EditedColumns()
{
    std::vector<Ref<IDataColumn>> edited;
    const auto table = FindDataTable(kOwnerTable);
    const auto columns = table ? Ask(*table, &IDataTable::GetColumns) : nullptr;
    for (std::int32_t i = 0, count = columns ? Ask(*columns, &IDataColumnCollection::GetCount) : 0; i < count;
         ++i) {
        const auto column = Ask(*columns, &IDataColumnCollection::GetItem, i);
        if (const TFieldType type = Ask(*column, &IDataColumn::GetDataType); type != ftAutoInc && type != ftBlob)
            edited.push_back(column);
    }
    return edited;
}

} // namespace

std::vector<OwnerGridRow> BuildOwnerGrid(platform::Connection& connection, const Dataset& owners,
                                         Dataset& ownerTypes)
{
    if (!HasIKDataSource())
        return {};
    const std::vector<Ref<IDataColumn>> columns = EditedColumns();
    std::vector<OwnerGridRow> rows;
    for (const Category category : {kPersonal, kShare, kOther}) {
        rows.push_back({kHeadings[category]()});
        for (const Ref<IDataColumn>& column : columns)
            if (const std::string name = ToUtf8(Ask(*column, &IDataColumn::GetName)); CategoryOf(name) == category)
                rows.push_back({GetColumnCaption(*column).Utf8(), owners.ColumnOf(name),
                                ChoicesOf(*column, name, connection, ownerTypes)});
    }
    return rows;
}

} // namespace mv
