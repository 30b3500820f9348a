// Angles in degrees, minutes and seconds, and chainages, as the user reads and types them.
#pragma once

#include "mvcontrol/lib/plane.h"
#include "sdk/short_string.h"

namespace mv {

// Such as `  41° 5' 3.05"`.
ShortText FormatDMS(int decimals, DmsAngle angle);
ShortText FormatDegAsDMS(int decimals, double degrees);
// To decimal degrees. Blanks and the "_" of an edit mask are ignored, and a missing part is 0.
double ParseDMS(const ShortText& text);

// "1+250" is 1250 metres.
double ParseChainage(const ShortText& text);

} // namespace mv
