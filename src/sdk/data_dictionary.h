// The host's description of the project database. A search by name gives null when the name is absent.
#pragma once

#include "sdk/encoding.h"
#include "sdk/ref.h"

#include <cstdint>

namespace mv {

// The type of a database column. A dictionary may hold any other value too.
enum TFieldType : std::uint8_t {
    ftUnknown = 0,
    ftString = 1,
    ftSmallint = 2,
    ftInteger = 3,
    ftWord = 4,
    ftBoolean = 5,
    ftFloat = 6,
    ftCurrency = 7,
    ftBCD = 8,
    ftDate = 9,
    ftTime = 10,
    ftDateTime = 11,
    ftBytes = 12,
    ftVarBytes = 13,
    ftAutoInc = 14,
    ftBlob = 15,
    ftMemo = 16,
    ftGraphic = 17,
    // The values 18 to 23 have no name here, but the fixed one-byte underlying type can hold them,
    // so a switch over a column's type needs a default.
    ftWideString = 24
};

// The data source that holds the owner tables.
inline constexpr WideView kOwnerDataSource = u"IK";

// Names a column without giving access to it. As in the other interfaces here, the methods are
// noexcept and report failure by Status; an exception that leaves an implementation ends the
// process.
struct IDataField : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B260"};

    virtual Status GetName(WideString& name) noexcept = 0;
    // A name, not the table itself: to reach the table, pass it to
    // IDataTableCollection::FindByName.
    virtual Status GetTableName(WideString& name) noexcept = 0;
};

// Every column has one; its fields are null unless it is set.
struct IDataLookup : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B261"};

    // Ask this first: a lookup object that is present does not yet mean that the column is a
    // lookup.
    virtual Status GetIsLookup(bool& set) noexcept = 0;
    virtual Status GetKeyField(Ref<IDataField>& field) noexcept = 0;
    virtual Status GetListField(Ref<IDataField>& field) noexcept = 0;
};

struct IDataColumn : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B262"};

    virtual Status GetName(WideString& name) noexcept = 0;
    virtual Status GetCaption(WideString& caption) noexcept = 0;
    virtual Status GetLookup(Ref<IDataLookup>& lookup) noexcept = 0;
    virtual Status GetDataType(TFieldType& type) noexcept = 0;
};

// Has no search by name, unlike the collections of tables and data sources, so a named column is
// found by going through the items and comparing GetName.
struct IDataColumnCollection : IUnknown {
    static constexpr Guid kId{"C58BC3F4-218B-4A1F-B74C-85B5B548128E"};

    virtual Status GetItem(std::int32_t index, Ref<IDataColumn>& column) noexcept = 0;
    virtual Status GetCount(std::int32_t& count) noexcept = 0;
};

struct IDataTable : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B263"};

    virtual Status GetColumns(Ref<IDataColumnCollection>& columns) noexcept = 0;
};

struct IDataTableCollection : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B264"};

    // An absent table shows in `table`, so test it for null as well as checking the Status before
    // calling GetColumns.
    virtual Status FindByName(WideView name, Ref<IDataTable>& table) noexcept = 0;
};

struct IDataSchema : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B265"};

    virtual Status GetTables(Ref<IDataTableCollection>& tables) noexcept = 0;
};

struct IDataSource : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B266"};

    virtual Status GetSchema(Ref<IDataSchema>& schema) noexcept = 0;
};

// Offers both ways in: by name for a known source such as kOwnerDataSource, or by index with
// GetCount to go through them.
struct IDataSourceCollection : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B267"};

    virtual Status FindByName(WideView name, Ref<IDataSource>& source) noexcept = 0;
    virtual Status GetItem(std::int32_t index, Ref<IDataSource>& source) noexcept = 0;
    virtual Status GetCount(std::int32_t& count) noexcept = 0;
};

struct IDataModel : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B268"};

    virtual Status GetDataSources(Ref<IDataSourceCollection>& sources) noexcept = 0;
};

struct IDataProject : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B269"};

    virtual Status GetDataModel(Ref<IDataModel>& model) noexcept = 0;
};

// The top of the description. From here the way down is project, data model, data sources, schema,
// tables and columns, one getter or search at a time, with a Status to check at each step. The
// other interfaces here are reached through such a step; this one has a kName beside its kId, as
// IMorvatSelectionSet has.
struct IDataProjectManager : IUnknown {
    static constexpr Guid kId{"10F6695C-FBF4-4A53-B6EB-D09F6F066828"};
    static constexpr char kName[] = "IDataProjectManager";

    virtual Status GetProject(Ref<IDataProject>& project) noexcept = 0;
};

} // namespace mv
