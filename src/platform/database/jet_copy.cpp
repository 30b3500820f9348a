/*
 * Makes every table of a Jet file empty in the SQLite engine, then copies a table's rows when a
 * statement first names it. FillTablesOf must therefore see a statement before it runs.
 */
#include "platform/database/jet_copy.h"

#include "platform/database/dialect.h"
#include "platform/database/engine.h"
#include "platform/database/sql_text.h"
#include "sdk/short_string.h"

#include <fmt/format.h>

namespace mv::platform {

JetCopy::JetCopy(JetFile file, Engine& engine) : file_(std::move(file)), engine_(engine)
{
    // Whatever the file holds is shown as it is.
    engine_.Run("PRAGMA ignore_check_constraints = ON");
    for (const JetFile::Table& table : file_.ReadTables()) {
        std::vector<std::string> columns;
        for (const auto& [name, type] : table.columns)
            columns.push_back(QuoteIdentifier(name) + ' ' + type);
        engine_.Run(
            ToSqlite(fmt::format("CREATE TABLE {} ({})", QuoteIdentifier(table.name), fmt::join(columns, ","))));
        unfilled_[AsciiUpper(table.name)] = {table};
    }
}

void JetCopy::FillTablesOf(std::string_view sql)
{
    for (const std::string_view token : Tokenize(sql)) {
        // Any token equal to a table's name counts, even one that names a column; that only fills
        // a table early.
        const auto found = unfilled_.find(AsciiUpper(Unquoted(token)));
        if (found == unfilled_.end())
            continue;
        auto& [table, failure] = found->second;
        if (!failure.empty())
            throw Error(failure);
        try {
            Fill(table);
        } catch (const Error& error) {
            failure = error.what();
            throw;
        }
        // Reached only after a full copy; a failed table stays listed, with its message.
        unfilled_.erase(found);
    }
}

void JetCopy::Fill(const JetFile::Table& table)
{
    // Three columns give "VALUES (?,?,?)", so each row must have a value for every column, in
    // table order.
    const std::string insert = fmt::format("INSERT INTO {} VALUES ({})", QuoteIdentifier(table.name),
                                           fmt::join(std::vector(table.columns.size(), '?'), ","));
    const Engine::Batch batch(engine_);
    file_.ReadRows(table, [&](const Values& row) { engine_.Run(insert, row); });
}

} // namespace mv::platform
