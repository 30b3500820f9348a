// Between the SQL of a Jet database, which callers write, and SQLite's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mv::platform {

// In a CREATE TABLE the Jet column types become types, collations and checks that any SQLite tool upholds.
// Other statements need no change. scripts/convert-mdb.sh writes the same columns.
std::string ToSqlite(std::string_view sql);

// "SELECT * FROM table [WHERE …] [ORDER BY …]": a query whose rows are rows of one table, and so can be edited.
struct TableSelect {
    std::string table;
    // All that follows the table's name.
    std::string clauses;
    bool ordered = false;
    // Set when the clauses are "WHERE column = :parameter" and no more.
    std::string keyColumn;
};

std::optional<TableSelect> ParseTableSelect(std::string_view sql);

} // namespace mv::platform
