// Numbers in Turkish words, joined without blanks as on a deed. Zero, and what is out of range, give no words.
#pragma once

#include "sdk/short_string.h"

namespace mv {

// From -999 to 999.
ShortText HundredsToWords(double value);
// Below 10^18, rounded to a whole number.
ShortText NumberToWords(double value);

} // namespace mv
