#pragma once

#include "platform/database/jet_file.h"

#include <map>
#include <string>
#include <string_view>

namespace mv::platform {

class Engine;

// A Jet file's tables in an SQLite database. All are made at once, but each is filled only when it is first read.
class JetCopy {
public:
    JetCopy(const std::filesystem::path& path, Engine& engine) : JetCopy(JetFile(path), engine) {}
    JetCopy(JetFile file, Engine& engine);

    void FillTablesOf(std::string_view sql);

private:
    struct Unfilled {
        JetFile::Table table;
        // Kept, so that a damaged table is not tried again for every parcel of a scan.
        std::string failure;
    };

    void Fill(const JetFile::Table& table);

    JetFile file_;
    Engine& engine_;
    std::map<std::string, Unfilled> unfilled_; // by their names in capitals
};

} // namespace mv::platform
