// Received against computed values, a row for each.
#pragma once

#include "mvcontrol/appcheck/checks/result_table.h"
#include "mvcontrol/appcheck/checks/values_file.h"

namespace mv {

namespace comparison {

enum Column { clType, clGelen, clHesap, clFark };

} // namespace comparison

// Why the comparison is not whole, a line each: the computed totals leave parcels out, or the received values
// were not read. None when every parcel was counted and every value read.
using Shortfalls = std::vector<std::string>;

// Both have the same properties. A comparison that is not whole is neither a match nor a difference: no row is
// judged, and a row follows for each shortfall, so that the report says it too.
ResultRows CompareValues(const TXMLObject& received, const TXMLObject& computed,
                         const Shortfalls& shortfalls = {});

// Whether every row bears the image of a match, so that the register box and the images always agree.
bool AllDifferencesZero(const ResultRows& rows);

} // namespace mv
