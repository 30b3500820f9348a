#pragma once

#include "mvcontrol/projectdb/data_module.h"

namespace mv {

// The data module on an application project's database, for the length of a scope.
class ProjectTables {
public:
    // The data module reports a database that it cannot open.
    ProjectTables(TdmMap& dmMap, const ShortText& mdb) : dmMap_(dmMap), mdb_(mdb), dbOpen_(dmMap.OpenDB(mdb)) {}
    ~ProjectTables() { dmMap_.CloseTables(); }
    ProjectTables(const ProjectTables&) = delete;
    ProjectTables& operator=(const ProjectTables&) = delete;

    // From lines "name=value". True when the row was added. Nothing is tried on a database that can only be read,
    // of which the registration has told the user.
    bool AddParcel(const std::vector<std::string>& lines);

    // Has the host show the object that is linked to the parcel's row, when there is one.
    void ShowParcel(std::string_view key, bool zoom);

private:
    TdmMap& dmMap_;
    ShortText mdb_;
    bool dbOpen_;
};

} // namespace mv
