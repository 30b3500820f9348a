/*
 * Turns the text of a SELECT into rows and, for a select from one table, writes changes back. The
 * constructor decides between two ways of working, and a non-empty table_ marks the table way for
 * the methods that follow. There Run gives rows that hold only their _rowid_, Fetch fills in the
 * values through fetchSql_, and Insert, Update and Delete work on that same table. Otherwise Run
 * brings the values at once, and EditedTable refuses each write.
 */
#include "platform/database/query.h"

#include "platform/database/sql_text.h"
#include "sdk/short_string.h"

#include <fmt/format.h>

namespace mv::platform {

namespace {

constexpr char kRowIsGone[] = "Kayıt başka bir işlem tarafından silinmiş.";

// Empty for a view, and for a table whose rows have no numbers.
std::vector<FieldDef> TableFields(Engine& engine, const std::string& table)
{
    std::vector<FieldDef> fields;
    // The third column is 1 just for a lone INTEGER primary key, which in SQLite is another name
    // for _rowid_. With PRIMARY KEY (a, b) the pk numbers are 1 and 2, so the maximum is 2 and
    // neither column becomes ftAutoInc.
    engine.Run("SELECT c.name, c.type, c.pk = 1 AND upper(c.type) = 'INTEGER' AND max(c.pk) OVER () = 1 "
               "FROM pragma_table_list(?1) t, pragma_table_info(?1) c "
               "WHERE t.type = 'table' AND NOT t.wr ORDER BY c.cid",
               Values{table}, [&](const Values& row) {
                   fields.push_back(FieldDef::Declared(TextOf(row[0]), TextOf(row[1])));
                   if (NumberOf(row[2]) == 1)
                       fields.back().type = ftAutoInc;
               });
    return fields;
}

} // namespace

Query::Query(Session& session, const std::string& sql) : sql_(sql), parameters_(ParameterNames(sql))
{
    if (const Tokens tokens = Tokenize(sql); tokens.empty() || !SameAsciiText(tokens.front(), "SELECT"))
        throw Error(fmt::format("Komut bir sorgu değil: {}", sql));
    std::vector<std::string> names = session.Reader().ColumnNames(sql);
    const auto select = ParseTableSelect(sql);
    if (select)
        fields_ = TableFields(session.Reader(), select->table);
    if (!fields_.empty())
        PlanTableSelect(*select);
    else
        for (std::string& name : names)
            fields_.push_back({std::move(name)});
}

// Replaces sql_ by a select of row numbers. The row number closes the ordering, so rows that tie
// keep one order: clauses that already order get ", _rowid_", others "ORDER BY _rowid_". fetchSql_
// names the columns in the order of fields_, so values[i] of a fetched row belongs to fields_[i].
void Query::PlanTableSelect(const TableSelect& select)
{
    table_ = QuoteIdentifier(select.table);
    std::vector<std::string> columns;
    for (const FieldDef& field : fields_) {
        columns.push_back(QuoteIdentifier(field.name));
        if (field.type == ftString && SameAsciiText(field.name, select.keyColumn))
            index_.emplace(select.table, field.name);
    }
    fetchSql_ = fmt::format("SELECT {} FROM {} WHERE _rowid_ = ?", fmt::join(columns, ","), table_);
    // The collation is for files that another tool made.
    sql_ = fmt::format("SELECT _rowid_ FROM {} {} {} {} _rowid_", table_, select.clauses,
                       select.keyColumn.empty() ? "" : "COLLATE NOCASE", select.ordered ? "," : "ORDER BY");
}

std::vector<Row> Query::Run(Session& session, Arguments arguments)
{
    std::vector<Row> rows;
    // With index_ set, the caller must pass at least one argument. A first argument that is not
    // text, or a null from Find, leads to the SQL below.
    const auto* key = index_ ? std::get_if<std::string>(&arguments.front()) : nullptr;
    if (const RowIds* ids = key ? index_->Find(session, *key) : nullptr) {
        for (const std::int64_t id : *ids)
            rows.push_back({id});
        return rows;
    }
    session.Reader().Run(sql_, arguments, [&](Values& values) {
        rows.push_back(table_.empty() ? Row{std::ssize(rows), std::move(values)}
                                      : Row{std::get<std::int64_t>(values[0])});
    });
    return rows;
}

void Query::Fetch(Session& session, std::span<Row> rows) const
{
    std::optional<Engine::Batch> batch;
    if (rows.size() > 1)
        batch.emplace(session.Reader());
    for (Row& row : rows)
        if (const Value id = row.id; row.values.empty())
            session.Reader().Run(fetchSql_, {&id, 1}, [&](Values& values) { row.values = std::move(values); });
    // Just the first row is checked, so the span must not be empty. A later row that has been
    // deleted stays without values, and the next Fetch asks for it again.
    if (rows.front().values.empty())
        throw Error(kRowIsGone);
}

std::int64_t Query::Insert(Session& session, const Changes& changes) const
{
    std::vector<std::string> columns;
    Values values;
    for (const auto& [column, value] : changes) {
        columns.push_back(QuoteIdentifier(fields_[column].name));
        values.push_back(value);
    }
    const std::string content = changes.empty() ? "DEFAULT VALUES"
                                                : fmt::format("({}) VALUES ({})", fmt::join(columns, ","),
                                                              fmt::join(std::vector(values.size(), '?'), ","));
    if (session.Write(fmt::format("INSERT INTO {} {}", EditedTable(), content), values) == 0)
        throw Error("Veritabanı kaydı kabul etmedi.");
    return session.Reader().LastRowId();
}

// There must be at least one change, as SET with nothing after it is no valid SQL.
void Query::Update(Session& session, std::int64_t id, const Changes& changes) const
{
    std::vector<std::string> assignments;
    Values values;
    for (const auto& [column, value] : changes) {
        assignments.push_back(QuoteIdentifier(fields_[column].name) + " = ?");
        values.push_back(value);
    }
    values.emplace_back(id);
    if (session.Write(
            fmt::format("UPDATE {} SET {} WHERE _rowid_ = ?", EditedTable(), fmt::join(assignments, ",")),
            values) == 0)
        throw Error(kRowIsGone);
}

// A row that is already gone is no error here, unlike in Update.
void Query::Delete(Session& session, std::int64_t id) const
{
    session.Write(fmt::format("DELETE FROM {} WHERE _rowid_ = ?", EditedTable()), Values{id});
}

const std::string& Query::EditedTable() const
{
    if (table_.empty())
        throw Error("Bu sorgunun kayıtları değiştirilemez.");
    return table_;
}

} // namespace mv::platform
