#pragma once

#include "platform/database/dialect.h"
#include "platform/database/field_def.h"
#include "platform/database/key_index.h"
#include "platform/database/session.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mv::platform {

struct Row {
    // The table's own number for the row, or its place in a result that is no table's.
    std::int64_t id = 0;
    // Empty until fetched.
    Values values;
};

// New values by column number.
using Changes = std::map<std::size_t, Value>;

// A command text that the database has accepted. Of a select from one table it reads only which rows there are,
// and their values when they are wanted; any other query is read whole and cannot be edited.
class Query {
public:
    Query(Session& session, const std::string& sql);

    const std::vector<FieldDef>& Fields() const { return fields_; }
    const std::vector<std::string>& Parameters() const { return parameters_; }

    std::vector<Row> Run(Session& session, Arguments arguments);
    // Reads the values of those that have none.
    void Fetch(Session& session, std::span<Row> rows) const;

    // Gives the id of the new row.
    std::int64_t Insert(Session& session, const Changes& changes) const;
    void Update(Session& session, std::int64_t id, const Changes& changes) const;
    void Delete(Session& session, std::int64_t id) const;

private:
    void PlanTableSelect(const TableSelect& select);
    const std::string& EditedTable() const;

    std::string sql_;
    std::vector<std::string> parameters_;
    std::vector<FieldDef> fields_;
    std::string table_; // quoted; empty when the rows are no table's
    std::string fetchSql_;
    std::optional<KeyIndex> index_;
};

} // namespace mv::platform
