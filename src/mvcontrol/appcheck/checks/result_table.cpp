/*
 * Turns totals and differences into cell text, and picks a row's image by whether its difference
 * falls below the epsilon.
 */
#include "mvcontrol/appcheck/checks/result_table.h"

#include "mvcontrol/lib/numbers.h"
#include "mvcontrol/lib/tolerance.h"

namespace mv {

std::string TotalText(double total)
{
    return FloatToText(2, {}, total).Utf8();
}

std::string DifferenceText(double difference)
{
    return FloatToText(5, {}, difference).Utf8();
}

RowImage ImageOf(double difference)
{
    return IsBelowEpsilon(difference) ? RowImage::Matches : RowImage::Differs;
}

} // namespace mv
