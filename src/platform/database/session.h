#pragma once

#include "platform/database/engine.h"
#include "platform/database/jet_copy.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mv::platform {

// An open database file: SQLite in place, or a genuine Jet file through a copy in memory.
class Session {
public:
    // Differs after any change to the database, by whatever connection.
    struct Version {
        std::int64_t own = 0;
        std::int64_t others = 0;
        bool operator==(const Version&) const = default;
    };

    explicit Session(std::string_view path);

    // For queries; whatever writes goes through Write.
    Engine& Reader() { return *engine_; }
    // Gives the number of rows changed.
    int Write(const std::string& sql, Arguments arguments = {});
    // Undoes the open transaction or savepoint with `sql`.
    void Undo(const char* sql) noexcept;

    std::int64_t OwnWrites() const { return writes_; }
    Version CurrentVersion();

private:
    void OpenSqlite();
    void OpenJet();

    std::string path_;
    std::optional<Engine> engine_;
    std::optional<JetCopy> jet_;
    std::int64_t writes_ = 0;
};

} // namespace mv::platform
