/*
 * Answers key searches from a map of row ids, built by reading the whole table once one version of
 * the database has been searched often enough.
 */
#include "platform/database/key_index.h"

#include "platform/database/sql_text.h"
#include "sdk/short_string.h"

#include <fmt/core.h>

namespace mv::platform {

namespace {

// Building costs about as much as this many searches of a table that has no index.
constexpr int kSearchesBeforeIndex = 8;

} // namespace

KeyIndex::KeyIndex(std::string_view table, std::string_view column)
    : query_(fmt::format("SELECT {}, _rowid_ FROM {} ORDER BY _rowid_", QuoteIdentifier(column),
                         QuoteIdentifier(table)))
{}

const RowIds* KeyIndex::Find(Session& session, std::string_view key)
{
    // Stores the new version while comparing the old one; a change starts the count again.
    if (const Session::Version version = session.CurrentVersion(); std::exchange(version_, version) != version)
        searches_ = 0;
    if (searches_ < kSearchesBeforeIndex) {
        // The eighth search builds but still returns null; the ninth is answered. If Build throws,
        // the count stays, so the next search tries again.
        if (searches_ + 1 == kSearchesBeforeIndex)
            Build(session.Reader());
        ++searches_;
        return nullptr;
    }
    const auto found = rows_.find(AsciiUpper(key));
    // An empty list means that no row has the key, unlike null.
    return found == rows_.end() ? &none_ : &found->second;
}

void KeyIndex::Build(Engine& engine)
{
    rows_.clear();
    engine.Run(query_, {}, [&](const Values& row) {
        if (const auto* key = std::get_if<std::string>(&row[0]))
            rows_[AsciiUpper(*key)].push_back(std::get<std::int64_t>(row[1]));
    });
}

} // namespace mv::platform
