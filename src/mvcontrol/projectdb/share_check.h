// Whether the shares of each parcel add up to one.
#pragma once

#include "platform/database/dataset.h"
#include "sdk/utility.h"

namespace mv {

// A line for each run of rows with one ADAPARSEL: the key in 15 characters, then ": TAMAM " or the sum.
// The rows need the columns ADAPARSEL, HISSEN and HISSED.
Ref<IMorvatReportList> ReportShares(platform::Dataset& owners);

// Both read a line of that report.
bool SharesAreComplete(const ShortText& line);
ShortText ParcelKeyOfShareLine(const ShortText& line);

// Shows the report of one parcel, or of all when the key is empty. Gives the key of the line that the user chose.
ShortText ViewShareReport(IMorvatReportList& report, const ShortText& parcelKey);

} // namespace mv
