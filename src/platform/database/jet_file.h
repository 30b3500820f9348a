// A genuine Jet / ACE file. It is read by the mdbtools programs, in child processes, because their library
// crashes or hangs on some damaged files.
#pragma once

#include "platform/database/value.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace mv::platform {

class JetFile {
public:
    struct Column {
        std::string name;
        std::string type; // as in a Jet CREATE TABLE
    };
    struct Table {
        std::string name;
        std::vector<Column> columns;
    };

    // Runs one of the programs on the file and gives what it printed.
    using Programs =
        std::function<std::string(const std::string& program, const std::vector<std::string>& arguments)>;

    static bool HasSignature(const std::filesystem::path& path);

    explicit JetFile(std::filesystem::path path);
    // What the programs would print for a file, without the file.
    JetFile(std::filesystem::path path, Programs programs) : path_(std::move(path)), run_(std::move(programs)) {}

    // Both throw an Error for a damaged file.
    std::vector<Table> ReadTables() const;
    void ReadRows(const Table& table, const std::function<void(const Values&)>& take) const;

private:
    std::string Run(const std::string& program, const std::vector<std::string>& arguments) const;
    [[noreturn]] void Fail(std::string_view cause) const;

    std::filesystem::path path_;
    Programs run_;
};

} // namespace mv::platform
