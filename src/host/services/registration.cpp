#include "host/services/services.h"

#include "platform/database/transaction.h"
#include "platform/failure.h"
#include "platform/paths.h"
#include "sdk/extensions.h"

#include <fmt/core.h>

#include <optional>

#include <unistd.h>

namespace mv::host {

namespace {

constexpr char kCreateTable[] =
    "CREATE TABLE IF NOT EXISTS TESCIL (ISLEMID LONG, TICK LONG, TUR LONG, "
    "ACIKLAMA VARCHAR(255), ADAPARSEL VARCHAR(255), NOTLAR VARCHAR(255), EK VARCHAR(255))";
constexpr char kErase[] = "DELETE FROM TESCIL";
constexpr char kInsert[] =
    "INSERT INTO TESCIL (ISLEMID, TICK, TUR, ACIKLAMA, ADAPARSEL, NOTLAR, EK) VALUES (?, ?, ?, ?, ?, ?, ?)";

// A database that opens may still refuse every write, and SQLite would tell a disk mounted read-only as a file
// that is.
void RequireWritable(const std::string& mdb)
{
    const std::string path = platform::NativePath(platform::ExpandFileName(mdb)).string();
    if (access(path.c_str(), W_OK) != 0)
        throw Error(fmt::format("{}: {}", path, platform::FailureCause(errno)));
}

// Nothing touches the database before the commit, so a batch that is given up leaves no lock behind.
class Registration final : public ImplementsWithExtension<ITescilFailure, ITescil> {
    struct Batch {
        std::string connectionString;
        bool erasesEarlier = false;
        std::vector<platform::Values> rows;

        void Write() const
        {
            platform::Connection connection(connectionString);
            platform::Transaction transaction(connection);
            connection.Execute(kCreateTable);
            if (erasesEarlier)
                connection.Execute(kErase);
            for (const platform::Values& row : rows)
                connection.Execute(kInsert, row);
            transaction.Commit();
        }
    };

    bool OpenProject(const ShortText& mdb) noexcept override
    {
        batch_.reset();
        failed_ = false;
        return Attempt([&] {
            batch_ = Batch{platform::ConnectionStringOf(mdb.Utf8())};
            platform::Connection(batch_->connectionString).Open();
            RequireWritable(mdb.Utf8());
        });
    }
    void AddParcel(std::int32_t islemId, std::int32_t tick, RegistrationKind kind, const ShortText& desc,
                   const ShortText& key, const ShortText& note, const ShortText& extra) noexcept override
    {
        Attempt([&] {
            batch_.value().rows.push_back({std::int64_t{islemId}, std::int64_t{tick},
                                           static_cast<std::int64_t>(kind), desc.Utf8(), key.Utf8(), note.Utf8(),
                                           extra.Utf8()});
        });
    }
    bool Commit() noexcept override
    {
        return Attempt([&] { std::exchange(batch_, std::nullopt).value().Write(); });
    }
    // All of the project's: the call names no operation, and the batch that makes it may have no parcel at all.
    void ClearRecords() noexcept override
    {
        if (batch_)
            batch_->erasesEarlier = true;
    }

    Status LastBatch() noexcept override { return failed_ ? Status::Failure(lastFailure_) : Status(); }

    // Any failure ends the batch, and is kept for LastBatch.
    bool Attempt(const auto& step) noexcept
    {
        try {
            step();
            return true;
        } catch (const std::exception& failure) {
            return GiveUp(failure.what());
        } catch (...) {
            return GiveUp("Bilinmeyen hata.");
        }
    }
    bool GiveUp(std::string_view why) noexcept
    {
        batch_.reset();
        failed_ = true;
        try {
            lastFailure_ = why;
        } catch (...) {
            lastFailure_ = {};
        }
        return false;
    }

    std::optional<Batch> batch_;
    bool failed_ = false;
    std::string lastFailure_;
};

} // namespace

Ref<ITescil> NewRegistration()
{
    return MakeRef<Registration>();
}

} // namespace mv::host
