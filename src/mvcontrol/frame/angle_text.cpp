/*
 * Turns angles and chainages into text and back. The sign is carried by the degrees or the
 * kilometres alone, so both directions read it from there and apply it to the whole value.
 */
#include "mvcontrol/frame/angle_text.h"

#include "mvcontrol/lib/numbers.h"
#include "mvcontrol/lib/text.h"

#include <fmt/core.h>

#include <cmath>

namespace mv {

ShortText FormatDMS(int decimals, DmsAngle angle)
{
    // Unlike a comparison with 0, signbit also sees the minus of -0.0, which an angle such as -0°
    // 30' needs.
    const bool negative = std::signbit(angle.degrees);
    angle.degrees = std::abs(angle.degrees);

    // Rounding comes first, since it can carry all the way into the degrees.
    ShortText seconds = FloatToText(decimals, "", angle.seconds);
    // With 2 decimals, 41° 59' 59.996" rounds to 60 seconds, which carries into the minutes and
    // then the degrees, giving 42° 0' 0".
    if (StrToFloatTr(seconds) == 60) {
        seconds = FloatToText(decimals, "", 0);
        if (++angle.minutes == 60) {
            angle.minutes = 0;
            ++angle.degrees;
        }
    }

    const auto [whole, fraction] = SplitAtDelimiter(seconds, ".");
    const ShortText degrees = Concat(negative ? "-" : "", FloatToIntText(angle.degrees));
    return fmt::format("{:>4}°{:>2}'{:>2}.{:0>1}\"", degrees.Utf8(), FloatToIntText(angle.minutes).Utf8(),
                       whole.Utf8(), fraction.Utf8());
}

ShortText FormatDegAsDMS(int decimals, double degrees)
{
    return FormatDMS(decimals, DegToDMS(degrees));
}

double ParseDMS(const ShortText& text)
{
    ShortText rest = RemoveAll("_", RemoveAll(" ", text));
    const ShortText degreesText = NextToken(rest, "°");
    // Negating after parsing turns "-0" into -0.0, so the sign still reaches DMSToDeg.
    const double degrees = degreesText.Bytes().starts_with('-') ? -StrToFloatTr(RemoveAll("-", degreesText))
                                                                : StrToFloatTr(degreesText);
    const double minutes = StrToFloatTr(NextToken(rest, "'"));
    return DMSToDeg({degrees, minutes, StrToFloatTr(NextToken(rest, "\""))});
}

double ParseChainage(const ShortText& text)
{
    if (!text.Contains("+"))
        return StrToFloatTr(text);
    const auto [kilometresText, metresText] = SplitAtDelimiter(text, "+");
    // "-1+250" gives -1 and 250, hence -1000 - 250 = -1250; adding the metres would give -750.
    const double kilometres = StrToFloatTr(kilometresText);
    const double metres = StrToFloatTr(metresText);
    // The sign belongs to the whole chainage, as FormatStation writes it.
    return kilometres * 1000 + (std::signbit(kilometres) ? -metres : metres);
}

} // namespace mv
