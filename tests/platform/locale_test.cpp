/*
 * Checks that numbers are written and read with the decimal separator of the user's locale.
 */
#include "platform/locale.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace mv::platform {
namespace {

TEST(Locale, ATurkishUserHasDecimalCommas)
{
    EXPECT_EQ(FormatFixed(12345.678, 2), "12345.68");
    test::UseTurkishLocale();
    EXPECT_EQ(FormatFixed(12345.678, 2), "12345,68");
    EXPECT_EQ(ParseNumber(" -1,5E-7 "), -1.5e-7);
    // A dot, an empty text, names of non-finite values, a number too large for a double and
    // trailing words are each refused, not read in part.
    for (const char* text : {"1.500", "", "nan", "inf", "1E999", "1,5 m"})
        EXPECT_EQ(ParseNumber(text), std::nullopt) << text;
}

} // namespace
} // namespace mv::platform
