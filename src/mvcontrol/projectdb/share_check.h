// Whether the shares of each parcel add up to one.
#pragma once

#include "platform/database/connection.h"
#include "sdk/utility.h"

#include <string>
#include <vector>

namespace mv {

// The verdict on one parcel's shares, in UTF-8. The key goes with its line, whole: the line holds only its first
// 15 characters, and nothing in it marks where a key with blanks or a colon ends.
struct ShareLine {
    std::string parcelKey;
    // The key in 15 characters, then ": TAMAM " or the sum.
    std::string text;
    bool complete = false;
};

// A share that is no number, in a row of this parcel. Its text is the column's own refusal.
class UnreadableShare : public Error {
public:
    UnreadableShare(std::string parcel, const Error& refusal) : Error(refusal), parcelKey(std::move(parcel)) {}

    std::string parcelKey;
};

// Owners that could not be read, for whoever must not take that for owners whose shares are in order. Its text
// says why, naming the database file and, for a share that is no number, the parcel and the row.
class OwnersUnreadable : public Error {
public:
    using Error::Error;
};

// A line for each parcel of MALIK, in key order, or for the parcel of the key unless it is empty. Reads MALIK
// and nothing else. A share that is no number is thrown as UnreadableShare, any other failure as it comes.
std::vector<ShareLine> CheckParcelShares(platform::Connection& connection, const ShortText& parcelKey);

// Which row of the parcel holds the share that is no number, and why it is none: the row as the owner editor
// counts the parcel's rows, and its MALIKID where the table has one.
std::string UnreadableShareRow(platform::Connection& connection, const UnreadableShare& failure);

// The lines' texts in the utility library's list; null when it has none to give.
Ref<IMorvatReportList> ReportListOf(const std::vector<ShareLine>& lines);

// Shows the report of one parcel, or of all when the key is empty. Gives the key of the line that the user chose.
ShortText ViewShareReport(const std::vector<ShareLine>& lines, const ShortText& parcelKey);

} // namespace mv
