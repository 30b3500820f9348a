// Whether the shares of each parcel add up to one.
#pragma once

#include "platform/database/connection.h"
#include "sdk/utility.h"

namespace mv {

// A line for each parcel of MALIK, or for one unless the key is empty: the parcel's key in 15 characters, then
// ": TAMAM " or the sum.
Ref<IMorvatReportList> ReportShares(platform::Connection& connection, const ShortText& parcelKey);

// Both read a line of that report.
bool SharesAreComplete(const ShortText& line);
ShortText ParcelKeyOfShareLine(const ShortText& line);

// Shows the report of one parcel, or of all when the key is empty. Gives the key of the line that the user chose.
ShortText ViewShareReport(IMorvatReportList& report, const ShortText& parcelKey);

} // namespace mv
