/*
 * Gathers the columns, keys and indexes of one table in lists and turns them into SQL in the
 * dialect that the connection's provider calls for. The Add methods only record. The text is built
 * when Statements runs, so keys and indexes may be added before or after the columns they name.
 * CreateTable runs those statements inside one transaction. The methods that reach the database
 * turn a standard exception into false through Answering.
 */
#include "mvcontrol/projectdb/table_builder.h"

#include "mvcontrol/lib/text.h"
#include "mvcontrol/resources/strings.h"
#include "platform/database/transaction.h"
#include "platform/desktop.h"

#include <fmt/format.h>

namespace mv {

namespace {

constexpr std::size_t kListCapacity = 255;
// Serves both ways: AddIndex recognises a descending field by it and GetIndexFieldList writes it
// back. The leading blank is needed for both.
constexpr std::string_view kDescending = " DESC";

// One row per field type, with a column type for each dialect. An empty text means that the
// dialect has none, as for ftAutoInc outside jet. Only formats with %d make use of a field's size.
struct ColumnTypes {
    TFieldType type;
    std::string_view jet, oracle, sqlServer, interBase;
};

constexpr ColumnTypes kColumnTypes[] = {
    {ftString, "VARCHAR(%d)", "VARCHAR(%d)", "VARCHAR(%d)", "CHAR(%d)"},
    {ftWideString, "VARCHAR(%d)", "VARCHAR2(%d)", "VARCHAR(%d)", "CHAR(%d)"},
    {ftSmallint, "INTEGER", "NUMBER(10, 0)", "INTEGER", "INTEGER"},
    {ftBoolean, "INTEGER", "NUMBER(10, 0)", "INTEGER", "INTEGER"},
    {ftInteger, "LONG", "NUMBER(10, 0)", "INT", "INTEGER"},
    {ftFloat, "DOUBLE", "NUMBER(*)", "FLOAT", "FLOAT"},
    {ftBCD, "DOUBLE", "NUMBER(*)", "FLOAT", "FLOAT"},
    {ftDate, "DATE", "DATE", "DATETIME", "TIMESTAMP"},
    {ftDateTime, "DATE", "DATE", "DATETIME", "TIMESTAMP"},
    {ftVarBytes, "LONGBINARY", "LONG RAW", "IMAGE", "BLOB(%d, 2)"},
    {ftBlob, "LONGBINARY", "BLOB", "IMAGE", "BLOB(%d, 2)"},
    {ftMemo, "LONGTEXT", "CLOB", "TEXT", "BLOB(%d, 1)"},
    {ftGraphic, "LONGBINARY", "LONG RAW", "IMAGE", "BLOB(%d, 5)"},
    {ftAutoInc, "COUNTER", "", "", ""},
};

// Names for the message about a type without a column. ftWord and ftTime stand here but not in
// kColumnTypes, so they are refused in every dialect, yet can be named.
constexpr std::pair<TFieldType, std::string_view> kFieldTypeDisplayNames[] = {{ftString, "Alfa Nümerik"},
                                                                              {ftSmallint, "Küçük Tamsayı"},
                                                                              {ftInteger, "Tamsayı"},
                                                                              {ftWord, "Pozitif Tamsayı"},
                                                                              {ftBoolean, "Mantıksal"},
                                                                              {ftFloat, "Reel Sayı"},
                                                                              {ftBCD, "Reel Sayı"},
                                                                              {ftDate, "Tarih"},
                                                                              {ftTime, "Saat"},
                                                                              {ftDateTime, "Tarih ve Saat"},
                                                                              {ftAutoInc, "Otomatik Sayı"},
                                                                              {ftBlob, "Blob"},
                                                                              {ftMemo, "Not"},
                                                                              {ftGraphic, "Grafik"},
                                                                              {ftWideString, "Uzun Alfa Nümerik"}};

std::string_view ColumnType(DatabaseCode code, TFieldType type)
{
    const auto types = std::ranges::find(kColumnTypes, type, &ColumnTypes::type);
    // A type without a row gives the same empty text as a type that this dialect lacks, so callers
    // need only one test.
    if (types == std::end(kColumnTypes))
        return {};
    switch (code) {
    case DatabaseCode::Oracle:
        return types->oracle;
    case DatabaseCode::SqlServer:
        return types->sqlServer;
    case DatabaseCode::InterBase:
        return types->interBase;
    // Every code not named above gets the jet column types.
    default:
        return types->jet;
    }
}

void ReportUnknownFieldType(TFieldType type)
{
    const auto known =
        std::ranges::find_if(kFieldTypeDisplayNames, [&](const auto& entry) { return entry.first == type; });
    platform::ShowMessage(
        strings::kUnknownFieldType(known == std::end(kFieldTypeDisplayNames) ? "?" : known->second));
}

// Only exceptions derived from std::exception become false; others pass through to the caller.
bool Answering(auto&& work)
{
    try {
        return work();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

std::string GetSQLFieldType(DatabaseCode code, const FieldDefinition& field)
{
    const std::string_view format = ColumnType(code, field.type);
    if (format.empty())
        ReportUnknownFieldType(field.type);
    // The size is passed even when the format has no marker for it. A ftString of size 50 gives
    // VARCHAR(50) for Oracle, while ftInteger gives NUMBER(10, 0) whatever its size.
    return Printf(format, field.size);
}

// The dialect is settled once, here. The connection is held by reference and has to outlive this
// object.
TXTableCreate::TXTableCreate(platform::Connection& connection, const ShortText& tableName)
    : connection_(connection), databaseCode_(GetDatabaseCode(GetProviderKind(connection.Provider()))),
      tableName_(tableName.Utf8())
{}

template <class Entry> void TXTableCreate::Append(std::vector<Entry>& list, Entry entry) const
{
    // Tested before adding, so the 255th entry still goes in and the 256th throws, leaving the
    // list as it was. The index fields of all indexes share one list and so one limit.
    if (list.size() == kListCapacity)
        throw Error(strings::kTooManyDefinitions(tableName_, kListCapacity));
    list.push_back(entry);
}

void TXTableCreate::AddField(const ShortText& name, TFieldType type, std::int32_t size)
{
    Append(fields_, {name, type, size});
}

void TXTableCreate::AddPrimaryKey(const ShortText& fieldName)
{
    Append(primaryKeys_, fieldName);
}

void TXTableCreate::AddIndex(const ShortText& name, bool unique, ShortText fields)
{
    // The index is recorded before its fields. "A;B DESC" then gives the field A ascending and the
    // field B descending.
    Append(indexes_, {name, unique});
    while (!fields.empty()) {
        const ShortText item = NextToken(fields, ";");
        // The match is exact: upper case after a blank. Any other ending stays part of the field's
        // name.
        const bool descending = item.Bytes().ends_with(kDescending);
        AddIndexField(name, descending ? FirstToken(item, kDescending) : item, descending);
    }
}

void TXTableCreate::AddIndexField(const ShortText& indexName, const ShortText& fieldName, bool descending)
{
    Append(indexFields_, {indexName, fieldName, descending});
}

std::vector<std::string> TXTableCreate::Statements() const
{
    std::vector<std::string> items;
    for (const FieldDefinition& field : fields_)
        items.push_back(fmt::format(" {} {}", field.name.Utf8(), GetColumnDefinition(field)));
    if (!primaryKeys_.empty())
        items.push_back(fmt::format(" PRIMARY KEY ({})", GetPrimaryKeyList()));

    // An integer key ID and a text AD of size 50 give, for SQL Server, "CREATE TABLE T ( ID INT
    // NOT NULL, AD VARCHAR(50), PRIMARY KEY (ID) )". The blanks come from the items and the
    // closing format.
    std::vector statements{fmt::format("CREATE TABLE {} ({} )", tableName_, fmt::join(items, ","))};
    // The index statements follow the table's, since an index can only be made on a table that
    // exists. Without a single index field they are all left out.
    if (!indexFields_.empty())
        for (const auto& [name, unique] : indexes_)
            statements.push_back(fmt::format("CREATE {}INDEX {} ON {} ({})", unique ? "UNIQUE " : "", name.Utf8(),
                                             tableName_, GetIndexFieldList(name)));
    return statements;
}

bool TXTableCreate::CreateTable()
{
    return !fields_.empty() && Answering([&] {
        // Building the statements first is what tells the user of each field without a column
        // type. The test below then refuses quietly, before a transaction is opened.
        const std::vector<std::string> statements = Statements();
        // SQLite would take a column without a type.
        if (std::ranges::any_of(fields_,
                                [&](const auto& field) { return ColumnType(databaseCode_, field.type).empty(); }))
            return false;
        platform::Transaction transaction(connection_);
        for (const std::string& statement : statements)
            connection_.Execute(statement);
        // Reached only when every statement has run; an exception from any of them skips it.
        transaction.Commit();
        return true;
    });
}

bool TXTableCreate::IsTableExist()
{
    return Answering([&] {
        platform::Dataset tables(connection_);
        // Goes through the schema's tables one by one and stops at the first whose name matches,
        // ASCII case aside.
        for (OpenTableSchema(connection_, tables); !tables.Eof(); tables.Next())
            if (SameAsciiText(tables.FieldByName("TABLE_NAME").AsString(), tableName_))
                return true;
        return false;
    });
}

bool TXTableCreate::DropTable()
{
    return Answering([&] {
        connection_.Execute("DROP TABLE " + tableName_);
        return true;
    });
}

std::string TXTableCreate::GetColumnDefinition(const FieldDefinition& field) const
{
    // A column in the primary key or in a unique index is made NOT NULL. This looks at the lists
    // as they stand when the statements are built.
    const bool required = std::ranges::count(primaryKeys_, field.name) > 0 ||
                          std::ranges::any_of(indexFields_, [&](const IndexField& indexed) {
                              return indexed.fieldName == field.name && IsUniqueIndex(indexed.indexName);
                          });
    return GetSQLFieldType(databaseCode_, field) + (required ? " NOT NULL" : "");
}

std::string TXTableCreate::GetPrimaryKeyList() const
{
    std::vector<std::string> names;
    for (const ShortText& name : primaryKeys_)
        names.push_back(name.Utf8());
    return fmt::format("{}", fmt::join(names, ","));
}

std::string TXTableCreate::GetIndexFieldList(const ShortText& indexName) const
{
    std::vector<std::string> items;
    for (const IndexField& field : indexFields_)
        if (field.indexName == indexName)
            items.push_back(field.fieldName.Utf8().append(field.descending ? kDescending : ""));
    return fmt::format("{}", fmt::join(items, ","));
}

bool TXTableCreate::IsUniqueIndex(const ShortText& indexName) const
{
    // Searches from the end, so of several indexes with the same name the one added last decides.
    // An index field whose index was never added counts as not unique.
    const auto last = std::ranges::find(indexes_.rbegin(), indexes_.rend(), indexName, &Index::name);
    return last != indexes_.rend() && last->unique;
}

bool TableExists(platform::Connection& connection, const ShortText& tableName)
{
    return TXTableCreate(connection, tableName).IsTableExist();
}

} // namespace mv
