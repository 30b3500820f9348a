#pragma once

#include "platform/database/session.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace mv::platform {

using RowIds = std::vector<std::int64_t>;

// An index in memory over one text column, for a file that may have none and must not be written to.
// It is built when the same database has been asked for many keys, and dropped when the database changes.
class KeyIndex {
public:
    KeyIndex(std::string_view table, std::string_view column);

    // The rows whose key is `key` but for the case of a to z, in table order. Null while there is no index.
    const RowIds* Find(Session& session, std::string_view key);

private:
    void Build(Engine& engine);

    std::string query_;
    Session::Version version_;
    int searches_ = 0;
    std::unordered_map<std::string, RowIds> rows_;
    RowIds none_;
};

} // namespace mv::platform
