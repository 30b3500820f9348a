/*
 * Rewrites CREATE TABLE statements from the Jet dialect for SQLite, and picks out plain selects
 * from a single table. Both work on tokens that are views into the statement, so Source can give
 * back a run of them as it was written. ToSqlite splits the bracketed list into items and
 * translates each; a statement of another kind passes through unchanged.
 */
#include "platform/database/dialect.h"

#include "platform/database/sql_text.h"
#include "sdk/short_string.h"

#include <fmt/format.h>

#include <span>

namespace mv::platform {

namespace {

using Words = std::span<const std::string_view>;

bool StartsWith(Words words, std::initializer_list<std::string_view> start)
{
    return words.size() >= start.size() && std::ranges::equal(words.first(start.size()), start, SameAsciiText);
}

bool Has(Words words, std::string_view word)
{
    return std::ranges::any_of(words, [&](std::string_view each) { return SameAsciiText(each, word); });
}

// The piece of the statement that `words` were cut from.
std::string_view Source(Words words)
{
    // The words are views into one text, so the stretch from the first's begin to the last's end
    // also holds the spaces between them. That text has to outlive the result.
    return words.empty() ? std::string_view() : std::string_view(words.front().begin(), words.back().end());
}

// The columns and constraints between the brackets of a CREATE TABLE.
std::vector<Words> SplitItems(Words list)
{
    std::vector<Words> items;
    int depth = 0;
    auto start = list.begin();
    for (auto word = list.begin(); word != list.end(); ++word) {
        // Only a comma outside inner brackets parts two items: "a DECIMAL(10, 2), b LONG" gives
        // two, as the first comma is met at depth 1.
        depth += (*word == "(") - (*word == ")");
        if (*word == "," && depth == 0)
            items.emplace_back(std::exchange(start, word + 1), word);
    }
    // The last item has no comma behind it. An empty list gives one empty item.
    items.emplace_back(start, list.end());
    return items;
}

bool IsOfType(Words item, std::string_view type)
{
    // A column is its name and then its type. In "PRIMARY KEY (id)" the second word is KEY, which
    // matches no type asked for here, so constraints fall through.
    return item.size() >= 2 && SameAsciiText(item[1], type);
}

// SQLite's column types do not limit what is stored, so ranges and lengths become CHECKs. "n LONG
// NOT NULL" turns into "n INT NOT NULL CHECK (…)", where the comparison with round(n) refuses
// fractions. A LONG or INTEGER column with AUTOINCREMENT is left as it stands.
std::string TranslateColumn(Words item)
{
    // What follows COUNTER is dropped, so a PRIMARY KEY written there does not appear twice.
    if (IsOfType(item, "COUNTER"))
        return fmt::format("{} INTEGER PRIMARY KEY AUTOINCREMENT", item[0]);
    // Never INTEGER, which as a primary key would count by itself.
    if (IsOfType(item, "LONG") || IsOfType(item, "INTEGER"))
        return Has(item, "AUTOINCREMENT")
                   ? std::string(Source(item))
                   : fmt::format("{0} INT {1} CHECK ({0} BETWEEN -2147483648 AND 2147483647 AND {0} = round({0}))",
                                 item[0], Source(item.subspan(2)));
    // Name, VARCHAR, "(", length and ")" make the five words, so item[3] is the length:
    // VARCHAR(20) is checked with length(…) <= 20.
    if (IsOfType(item, "VARCHAR") && item.size() >= 5 && item[2] == "(")
        return fmt::format("{} COLLATE NOCASE CHECK (length({}) <= {})", Source(item), item[0], item[3]);
    if (IsOfType(item, "LONGTEXT"))
        return fmt::format("{} COLLATE NOCASE", Source(item));
    return std::string(Source(item));
}

// SQLite counts only in the primary key, so a counter takes that place and any other key is merely unique.
std::vector<std::string> TranslateItems(const std::vector<Words>& items)
{
    // With "id COUNTER", a separate PRIMARY KEY (id) is left out because the column already says
    // it, while PRIMARY KEY (code) becomes UNIQUE (code). Without a counter the key stays as
    // written.
    const auto counter = std::ranges::find_if(items, [](Words item) { return IsOfType(item, "COUNTER"); });
    std::vector<std::string> translated;
    for (const Words item : items) {
        if (counter == items.end() || !StartsWith(item, {"PRIMARY", "KEY"}))
            translated.push_back(TranslateColumn(item));
        else if (!StartsWith(item.subspan(2), {"(", counter->front(), ")"}))
            translated.push_back(fmt::format("UNIQUE {}", Source(item.subspan(2))));
    }
    return translated;
}

Tokens StatementTokens(std::string_view sql)
{
    Tokens tokens = Tokenize(sql);
    // Without the closing ";" the callers can test the last token for ")" and count the words of a
    // clause.
    if (!tokens.empty() && tokens.back() == ";")
        tokens.pop_back();
    return tokens;
}

} // namespace

std::string ToSqlite(std::string_view sql)
{
    const Tokens tokens = StatementTokens(sql);
    const auto open = std::ranges::find(tokens, "(");
    // An AS before the first bracket means a table made from a select, whose brackets hold no
    // column list. StartsWith comes first, so tokens.back() is not reached on an empty statement.
    if (!StartsWith(tokens, {"CREATE", "TABLE"}) || open == tokens.end() || tokens.back() != ")" ||
        Has({tokens.begin(), open}, "AS"))
        return std::string(sql);
    return fmt::format("{} ({})", Source({tokens.begin(), open}),
                       fmt::join(TranslateItems(SplitItems({open + 1, tokens.end() - 1})), ", "));
}

std::optional<TableSelect> ParseTableSelect(std::string_view sql)
{
    const Tokens tokens = StatementTokens(sql);
    if (tokens.size() < 4 || !StartsWith(tokens, {"SELECT", "*", "FROM"}))
        return std::nullopt;
    // Behind the table name only WHERE, ORDER or the end is accepted, which rules out a join, an
    // alias or a second table.
    const Words clauses = Words(tokens).subspan(4);
    if (!clauses.empty() && !StartsWith(clauses, {"WHERE"}) && !StartsWith(clauses, {"ORDER"}))
        return std::nullopt;
    // These are looked for anywhere in the clauses, so a subquery in the WHERE is ruled out too,
    // as is a second statement after a ";".
    for (const std::string_view word : {"SELECT", "GROUP", "LIMIT", ";"})
        if (Has(clauses, word))
            return std::nullopt;

    // "WHERE code = :key" is exactly four words; with an ORDER BY or a second condition behind it,
    // the select is not taken as one by key.
    const bool byKey = clauses.size() == 4 && clauses[2] == "=" && clauses[3].starts_with(':');
    return TableSelect{Unquoted(tokens[3]), std::string(Source(clauses)), Has(clauses, "ORDER"),
                       byKey ? Unquoted(clauses[1]) : ""};
}

} // namespace mv::platform
