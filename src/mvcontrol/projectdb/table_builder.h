#pragma once

#include "mvcontrol/projectdb/connections.h"
#include "sdk/data_dictionary.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

struct FieldDefinition {
    ShortText name;
    TFieldType type = ftUnknown;
    // Characters of a text; segment size of an InterBase blob.
    std::int32_t size = 0;
};

// For a type that the database has no column for, tells the user and gives an empty text.
std::string GetSQLFieldType(DatabaseCode code, const FieldDefinition& field);

// Collects a table's definition and creates it in the dialect of a connection's database.
// Each list holds 255 entries; one more is an Error.
class TXTableCreate {
public:
    TXTableCreate(platform::Connection& connection, const ShortText& tableName);

    void AddField(const ShortText& name, TFieldType type, std::int32_t size = 0);
    void AddPrimaryKey(const ShortText& fieldName);
    // The fields are joined by ";", and each may end in " DESC".
    void AddIndex(const ShortText& name, bool unique, ShortText fields);
    void AddIndexField(const ShortText& indexName, const ShortText& fieldName, bool descending);

    // The table's statement, then those of its indexes.
    std::vector<std::string> Statements() const;

    // All three answer false when the database refuses. The table is made with all its indexes or not at all.
    bool CreateTable();
    bool IsTableExist();
    bool DropTable();

private:
    struct Index {
        ShortText name;
        bool unique;
    };
    struct IndexField {
        ShortText indexName;
        ShortText fieldName;
        bool descending;
    };

    template <class Entry> void Append(std::vector<Entry>& list, Entry entry) const;
    std::string GetColumnDefinition(const FieldDefinition& field) const;
    std::string GetPrimaryKeyList() const;
    std::string GetIndexFieldList(const ShortText& indexName) const;
    bool IsUniqueIndex(const ShortText& indexName) const;

    platform::Connection& connection_;
    DatabaseCode databaseCode_;
    std::string tableName_;
    std::vector<FieldDefinition> fields_;
    std::vector<ShortText> primaryKeys_;
    std::vector<Index> indexes_;
    std::vector<IndexField> indexFields_;
};

bool TableExists(platform::Connection& connection, const ShortText& tableName);

} // namespace mv
