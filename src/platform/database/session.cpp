#include "platform/database/session.h"

#include "platform/paths.h"

#include <fmt/core.h>

#include <filesystem>

namespace mv::platform {

namespace {

std::string JetRefusal(std::string_view path)
{
    return fmt::format("Jet / ACE dosyaları yalnız okunabilir. Yazmak için dosyayı önce "
                       "\"scripts/convert-mdb.sh ESKİ YENİ\" komutuyla dönüştürün: {}",
                       path);
}

} // namespace

// A pipe would leave SQLite waiting, a device read as an empty database, and a new database replace either.
void RefuseWhatIsNoFile(std::string_view path)
{
    std::error_code unseen;
    const std::filesystem::file_status status = std::filesystem::status(NativePath(ExpandFileName(path)), unseen);
    if (std::filesystem::is_directory(status))
        throw Error(fmt::format("Bu bir klasör, dosya değil: {}", path));
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw Error(fmt::format("Bu bir dosya değil: {}", path));
}

std::optional<std::string> WhyOnlyRead(std::string_view path)
{
    const std::string native = NativePath(ExpandFileName(path));
    if (!JetFile::HasSignature(native))
        return std::nullopt;
    return JetRefusal(native);
}

Session::Session(std::string_view path) : path_(ExpandFileName(path))
{
    RefuseWhatIsNoFile(path);
    if (!FileExists(path_))
        throw Error(fmt::format("Veritabanı dosyası bulunamadı: {}", path));
    // SQLite goes first: to open and close one of its files behind its back drops the locks of the whole process.
    try {
        OpenSqlite();
    } catch (const ForeignFile&) {
        if (!JetFile::HasSignature(path_))
            throw Error(fmt::format("Dosya bir veritabanı değil: {}", path));
        OpenJet();
    }
}

void Session::OpenSqlite()
{
    engine_.emplace(path_);
    const Engine::Batch batch(*engine_);
    engine_->Run("SELECT count(*) FROM sqlite_schema");
    // SQLite takes an empty file for an empty database, and fills a page that was cut with zeros.
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(path_));
    if (size == 0 || size % engine_->Integer("PRAGMA page_size") != 0)
        throw Error(fmt::format("Veritabanı dosyası bozuk, yarım kalmış: {}", path_));
}

void Session::OpenJet()
{
    engine_.emplace();
    jet_.emplace(path_, *engine_);
    engine_->beforeFirstRun = [this](const std::string& sql) {
        if (!sql.starts_with("INSERT")) // The copy's own, as no other write gets this far.
            jet_->FillTablesOf(sql);
    };
}

int Session::Write(const std::string& sql, Arguments arguments)
{
    if (jet_)
        throw Error(JetRefusal(path_));
    ++writes_;
    engine_->Run(sql, arguments);
    return engine_->ChangedRows();
}

void Session::Undo(const char* sql) noexcept
{
    ++writes_;
    engine_->TryRun(sql);
}

Session::Version Session::CurrentVersion()
{
    static const std::string kQuery = "PRAGMA data_version";
    return {writes_, engine_->Integer(kQuery)};
}

} // namespace mv::platform
