/*
 * Opens the project's database for a scan and looks up the rows of one parcel at a time.
 * OpenDatabase has to succeed before the Select methods are of use. Each Select opens its dataset
 * anew, so the rows of the previous parcel are gone after it.
 */
#include "mvcontrol/appcheck/scan/scan_database.h"

#include "mvcontrol/frame/dialogs.h"
#include "mvcontrol/projectdb/connections.h"
#include "mvcontrol/resources/strings.h"

#include <fmt/core.h>

namespace mv {

bool ScanDatabase::OpenDatabase(const ShortText& projectPath)
{
    return ShowingFailure("TMvzScanCallBack.OpenDatabase", [&] {
        CloseDatabase();
        connection_.SetConnectionString(GetJetConnectionString(GetMDBFileName(projectPath)));
        connection_.Open();
        reading_.emplace(connection_);
        // Opening both tables now makes a missing one fail once, before the scan, and not at each
        // object.
        try {
            OpenParcelTable("ADAPARSEL");
            OpenOwnerTable("ADAPARSEL");
        } catch (const std::exception& failure) {
            // The table's name alone leaves the user to guess which of his projects' databases lacks it.
            throw Error(fmt::format("{} ({})", failure.what(), GetMDBFileName(projectPath).Utf8()));
        }
    });
}

void ScanDatabase::CloseDatabase()
{
    // Taken down in the reverse order of opening: the datasets and the read transaction use the
    // connection.
    parselData_.Close();
    malikData_.Close();
    reading_.reset();
    connection_.Close();
}

void ScanDatabase::OpenParcelTable(std::string_view orderField)
{
    OpenTableOrdered(parselData_, "PARSEL", orderField);
}

void ScanDatabase::OpenOwnerTable(std::string_view orderField)
{
    OpenTableOrdered(malikData_, "MALIK", orderField);
}

// Unlike SelectOwners, lets a failure through to the caller. The key is bound as a parameter, so a
// quote in a name stays part of the name.
void ScanDatabase::SelectParcel(const ShortText& key)
{
    parselData_.Open("SELECT * FROM PARSEL WHERE ADAPARSEL = :key", {{"key", key.Utf8()}});
}

void ScanDatabase::SelectOwners(const ShortText& key)
{
    try {
        malikData_.Open("SELECT * FROM MALIK WHERE ADAPARSEL = :key", {{"key", key.Utf8()}});
        // Opening reads nothing, and would leave a damaged table for the handler to find.
        malikData_.First();
    } catch (const std::exception& failure) {
        malikData_.Close();
        // The exchange sets the flag and gives its old value, so the message comes only the first
        // time. The flag is not reset, but the next parcel's owners are still tried.
        if (!std::exchange(ownersFailed_, true))
            ShowFailure(strings::kOwnerTableNotOpened(), failure);
    }
}

} // namespace mv
