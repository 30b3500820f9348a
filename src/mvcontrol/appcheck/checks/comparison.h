// Received against computed values, a row for each.
#pragma once

#include "mvcontrol/appcheck/checks/result_table.h"
#include "mvcontrol/appcheck/checks/values_file.h"

namespace mv {

namespace comparison {

enum Column { clType, clGelen, clHesap, clFark };

} // namespace comparison

// Both have the same properties.
ResultRows CompareValues(const TXMLObject& received, const TXMLObject& computed);

// Whether every row bears the image of a match, so that the register box and the images always agree.
bool AllDifferencesZero(const ResultRows& rows);

} // namespace mv
