/*
 * Sorts database providers into kinds, builds connection strings for Jet files, creates such files
 * and opens tables in a dataset. A provider name is first reduced to a kind and then to a database
 * code, and that code decides how a connection's tables are listed. No state is kept between
 * calls.
 */
#include "mvcontrol/projectdb/connections.h"

#include "platform/paths.h"

#include <fmt/core.h>

namespace mv {

using platform::QuoteConnectionValue;

namespace {

constexpr int kTurkishLocale = 1055;

// The words must be in upper case, because GetProviderKind raises the name to upper case before it
// searches. The first word found in the name decides.
constexpr std::pair<std::string_view, ProviderKind> kProviders[] = {{"JET", ProviderKind::Jet},
                                                                    {"MSDAORA", ProviderKind::MicrosoftOracle},
                                                                    {"ORAOLEDB", ProviderKind::Oracle},
                                                                    {"SQLOLEDB", ProviderKind::SqlServer},
                                                                    {"IBOLEDB", ProviderKind::InterBase}};

} // namespace

ProviderKind GetProviderKind(std::string_view providerName)
{
    const std::string upper = AsciiUpper(providerName);
    for (const auto& [word, kind] : kProviders)
        if (upper.find(word) != std::string::npos)
            return kind;
    // A name with none of the words counts as Jet. "Microsoft.ACE.OLEDB.12.0" gets its kind this
    // way, while "SQLOLEDB.1" is caught by its word in the table.
    return ProviderKind::Jet;
}

DatabaseCode GetDatabaseCode(ProviderKind kind)
{
    switch (kind) {
    case ProviderKind::MicrosoftOracle:
    case ProviderKind::Oracle:
        return DatabaseCode::Oracle;
    case ProviderKind::SqlServer:
        return DatabaseCode::SqlServer;
    case ProviderKind::InterBase:
        return DatabaseCode::InterBase;
    default:
        return DatabaseCode::Jet;
    }
}

bool IsProviderRegistered(std::string_view providerName)
{
    return std::ranges::any_of(platform::ProviderNames(),
                               [&](std::string_view name) { return SameAsciiText(name, providerName); });
}

// The extension is replaced, not appended: "plan.dwg" gives "plan.MDB".
ShortText GetMDBFileName(const ShortText& fileName)
{
    return ShortPath(platform::ChangeFileExt(fileName.Utf8(), ".MDB"));
}

std::string GetJetConnectionString(const ShortText& fileName, const ShortText& password)
{
    // The ACE provider is preferred where it is registered, and Jet is the fallback. Path and
    // password are quoted so that a semicolon in one of them does not end its value.
    return fmt::format("Provider={};Data Source={};Jet OLEDB:Database Password={}",
                       IsProviderRegistered(platform::kAceProvider) ? platform::kAceProvider
                                                                    : platform::kJetProvider,
                       QuoteConnectionValue(fileName.Utf8()), QuoteConnectionValue(password.Utf8()));
}

bool CreateJetDatabase(const ShortText& fileName, const ShortText& password, int engineType)
{
    const std::string creation = fmt::format(
        "Provider={};Jet OLEDB:Engine Type={};Locale Identifier={};Data Source={};Jet OLEDB:Database Password={}",
        platform::kJetProvider, engineType, kTurkishLocale, QuoteConnectionValue(fileName.Utf8()),
        QuoteConnectionValue(password.Utf8()));
    // A bare file name has no folder to create. This step stands outside the try, which is why its
    // failure is thrown while one from the creation gives false.
    if (const std::string folder = platform::ExtractFilePath(fileName.Utf8()); !folder.empty())
        std::filesystem::create_directories(platform::NativePath(folder));
    try {
        platform::CreateDatabaseFile(creation);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void OpenTableSchema(const platform::Connection& connection, platform::Dataset& dataset)
{
    // For Oracle the list is narrowed to the schema of the connected user, whose name is raised to
    // upper case because Oracle stores unquoted names that way. For the others it is narrowed by
    // type, so that views and system tables stay out.
    if (GetDatabaseCode(GetProviderKind(connection.Provider())) == DatabaseCode::Oracle)
        dataset.OpenTablesSchema(
            {"", AsciiUpper(platform::ConnectionValue(connection.ConnectionString(), "User ID")), ""});
    else
        dataset.OpenTablesSchema({"", "", "", "TABLE"});
}

void OpenTable(platform::Dataset& dataset, std::string_view table)
{
    dataset.Open(fmt::format("SELECT * FROM {}", table));
}

void OpenTableOrdered(platform::Dataset& dataset, std::string_view table, std::string_view orderField)
{
    if (orderField.empty())
        OpenTable(dataset, table);
    else
        dataset.Open(fmt::format("SELECT * FROM {} ORDER BY {}", table, orderField));
}

} // namespace mv
