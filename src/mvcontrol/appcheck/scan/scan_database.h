#pragma once

#include "platform/database/dataset.h"
#include "platform/database/transaction.h"
#include "sdk/short_string.h"

#include <optional>
#include <string_view>

namespace mv {

// A scan's own connection to the project database, with the rows of the parcel that the scan stands on.
class ScanDatabase {
public:
    // A failure is shown and gives false.
    bool OpenDatabase(const ShortText& projectPath);

    void SelectParcel(const ShortText& key);
    // A failure leaves MalikData closed. Only the first is shown, or there would be a message for each parcel.
    void SelectOwners(const ShortText& key);
    bool OwnersFailed() const { return ownersFailed_; }

    platform::Dataset& ParselData() { return parselData_; }
    platform::Dataset& MalikData() { return malikData_; }

private:
    void CloseDatabase();
    void OpenParcelTable(std::string_view orderField);
    void OpenOwnerTable(std::string_view orderField);

    platform::Connection connection_;
    std::optional<platform::ReadTransaction> reading_;
    platform::Dataset parselData_{connection_};
    platform::Dataset malikData_{connection_};
    bool ownersFailed_ = false;
};

} // namespace mv
