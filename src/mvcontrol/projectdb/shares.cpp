/*
 * Does the arithmetic on share fractions, whose parts are kept in long doubles. Divisors and
 * multiples are worked out in 64-bit integers, and RoundToInteger guards the way into them by
 * throwing on what does not fit. AddShares brings two fractions over one denominator without
 * reducing the sum; ReduceShare divides by whatever divisor its caller found.
 */
#include "mvcontrol/projectdb/shares.h"

#include "mvcontrol/lib/tolerance.h"
#include "mvcontrol/resources/strings.h"

#include <cmath>
#include <utility>

namespace mv {

namespace {

bool FitsInteger(long double x)
{
    return std::abs(std::nearbyint(x)) < 0x1p63L;
}

// RoundToInteger refuses the lowest 64-bit value, which would overflow when divided by -1.
std::int64_t Quotient(std::int64_t dividend, std::int64_t divisor)
{
    if (divisor == 0)
        throw Error(strings::kShareDenominatorZero());
    return RoundToInteger(dividend) / divisor;
}

bool IsAbove(long double x)
{
    return IsAboveEpsilon(static_cast<double>(x));
}

bool IsBelow(long double x)
{
    return IsBelowEpsilon(static_cast<double>(x));
}

} // namespace

std::int64_t RoundToInteger(long double x)
{
    if (!FitsInteger(x))
        throw Error(strings::kShareTooLarge());
    return std::llrint(x);
}

// Halves go toward zero in the default rounding mode: 1.5 gives 1, where RoundToInteger gives 2.
long double RoundShare(long double x)
{
    return FitsInteger(x) ? std::trunc(x) + std::nearbyint(x - std::trunc(x)) : 1;
}

// From 4 and 6 the pair goes to 2 and 4, then to 0 and 2, which gives 2.
std::int64_t ShareGCD(std::int64_t a, std::int64_t b)
{
    while (a != 0)
        b = std::exchange(a, b - Quotient(b, a) * a);
    return b;
}

std::int64_t ShareLCM(std::int64_t a, std::int64_t b)
{
    // The 64 bits of a long double hold every product that fits.
    return RoundToInteger(static_cast<long double>(Quotient(a, ShareGCD(a, b))) * b);
}

TShareFraction AddShares(const TShareFraction& a, const TShareFraction& b)
{
    if (IsBelow(a.numerator) && IsBelow(a.denominator))
        return b;
    if (IsBelow(b.numerator) && IsBelow(b.denominator))
        return a;
    if (IsBelow(a.numerator) && IsAbove(a.denominator))
        return b;
    if (IsBelow(b.numerator) && IsAbove(b.denominator))
        return a;

    // 1/4 and 1/6 meet over 12 as 3 and 2, which gives 5/12.
    const std::int64_t common = ShareLCM(RoundToInteger(b.denominator), RoundToInteger(a.denominator));
    const auto scaled = [&](const TShareFraction& share) {
        return share.numerator * Quotient(common, RoundToInteger(share.denominator));
    };
    return {scaled(a) + scaled(b), static_cast<long double>(common)};
}

// A zero or negative divisor counts as 1, so the share is then only rounded.
TShareFraction ReduceShare(const TShareFraction& share, long double divisor)
{
    const long double by = IsAbove(divisor) ? divisor : 1;
    return {RoundShare(share.numerator) / by, RoundShare(share.denominator) / by};
}

} // namespace mv
