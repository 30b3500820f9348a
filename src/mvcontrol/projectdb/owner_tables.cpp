/*
 * Builds the owner table and the lookup table of owner types from constant column lists. The two
 * creators differ only in the columns and indexes that they hand to ReplaceTable, which first
 * drops a table of the same name, rows and all. CreateMissingOwnerTables therefore calls them only
 * for a table that it has just found missing, and does so inside one transaction.
 */
#include "mvcontrol/projectdb/owner_tables.h"

#include "mvcontrol/lib/text.h"
#include "mvcontrol/projectdb/table_builder.h"
#include "mvcontrol/resources/strings.h"
#include "platform/database/transaction.h"

#include <span>

namespace mv {

namespace {

// A size left out of the lists below is zero, and goes to AddField as such.
struct Column {
    const char* name;
    TFieldType type;
    std::int32_t size;
};

// The first column of each table is its primary key.
constexpr Column kOwnerColumns[] = {
    {"MALIKID", ftAutoInc},     {"ADAPARSEL", ftString, 10}, {"ADI", ftString, 20},     {"SOYADI", ftString, 20},
    {"BABAADI", ftString, 20},  {"CINSIYETI", ftString, 10}, {"HISSEN", ftInteger},     {"HISSED", ftInteger},
    {"TCKIMLIK", ftString, 20}, {"VERGIDR", ftString, 20},   {"VERGINO", ftString, 20}, {"DOGYERI", ftString, 20},
    {"DOGTARIHI", ftDateTime},  {"ACIKLAMA", ftString, 100}, {"OBJECTID", ftInteger},   {"ORGID", ftInteger},
    {"MALIKTIP", ftInteger},    {"HISSETIP", ftInteger},     {"KIMDEN", ftInteger},     {"ISTIRAKID", ftInteger},
    {"BAGIS", ftFloat},         {"NEREDEN", ftString, 50}};
constexpr const char* kOwnerIndexes[] = {"ADAPARSEL", "TCKIMLIK", "ADI", "SOYADI"};

constexpr Column kOwnerTypeColumns[] = {{"ID", ftInteger}, {"ACIKLAMA", ftString, 50}};

// A failed drop ends it before any field is added. `columns` must not be empty, since its front
// names the primary key.
bool ReplaceTable(TXTableCreate table, std::span<const Column> columns, std::span<const char* const> indexed)
{
    if (table.IsTableExist() && !table.DropTable())
        return false;
    for (const auto& [name, type, size] : columns)
        table.AddField(name, type, size);
    table.AddPrimaryKey(columns.front().name);
    // Each index is named after its field, so ADI gets ADIX.
    for (const char* field : indexed)
        table.AddIndex(Concat(field, "X"), false, field);
    return table.CreateTable();
}

} // namespace

bool CreateMalikTable(platform::Connection& connection, const ShortText& tableName)
{
    return ReplaceTable({connection, tableName}, kOwnerColumns, kOwnerIndexes);
}

bool CreateLookupMalikTipTable(platform::Connection& connection, const ShortText& tableName)
{
    return ReplaceTable({connection, tableName}, kOwnerTypeColumns, {});
}

void CreateMissingOwnerTables(platform::Connection& connection)
{
    if (TableExists(connection, kOwnerTable) && TableExists(connection, kOwnerTypeTable))
        return;
    // A locked database seems to have no tables. Asked again under our own lock, a table that was only out of
    // reach is not replaced.
    platform::Transaction transaction(connection);
    // Each table is asked for on its own: when just one is missing, the other keeps its rows.
    if (!TableExists(connection, kOwnerTable) && !CreateMalikTable(connection, kOwnerTable))
        throw Error(strings::kTableNotCreated(ShortText(kOwnerTable)));
    if (!TableExists(connection, kOwnerTypeTable) && !CreateLookupMalikTipTable(connection, kOwnerTypeTable))
        throw Error(strings::kTableNotCreated(ShortText(kOwnerTypeTable)));
    // Reached only when nothing was thrown, so a first table made here is not committed without
    // the second.
    transaction.Commit();
}

} // namespace mv
