// Reaching a project database: its name, its connection string, its creation and its tables.
#pragma once

#include "platform/database/dataset.h"
#include "sdk/short_string.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mv {

enum class ProviderKind : std::uint8_t { Jet, MicrosoftOracle, Oracle, SqlServer, InterBase };
// Selects the column types.
enum class DatabaseCode : std::uint8_t { Oracle = 2, Jet = 4, InterBase = 5, SqlServer = 6 };

ProviderKind GetProviderKind(std::string_view providerName);
DatabaseCode GetDatabaseCode(ProviderKind kind);
bool IsProviderRegistered(std::string_view providerName);

// The database beside a project or drawing file. Throws when the name would be cut.
ShortText GetMDBFileName(const ShortText& fileName);
std::string GetJetConnectionString(const ShortText& fileName, const ShortText& password = {});

inline constexpr int kJet4Engine = 5;

// Replaces an existing file only once the new one is made. Throws when the file's folder cannot be created;
// any other failure gives false.
bool CreateJetDatabase(const ShortText& fileName, const ShortText& password, int engineType);

void OpenTableSchema(const platform::Connection& connection, platform::Dataset& dataset);

// All rows and columns of a table. The names go into the SQL as they stand: quote one that comes from outside.
void OpenTable(platform::Dataset& dataset, std::string_view table);
void OpenTableOrdered(platform::Dataset& dataset, std::string_view table, std::string_view orderField);

} // namespace mv
