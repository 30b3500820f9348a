// The arithmetic of shares. Whatever would overflow or divide by zero is an Error, never a wrapped number.
#pragma once

#include <cstdint>

namespace mv {

struct TShareFraction {
    long double numerator = 0;
    long double denominator = 0;

    bool operator==(const TShareFraction&) const = default;
};

// The nearest integer; of two that are equally near, the even one.
std::int64_t RoundToInteger(long double x);
// The nearest whole number; of two that are equally near, the one nearer zero. 1 when it is beyond 64 bits.
long double RoundShare(long double x);

std::int64_t ShareGCD(std::int64_t a, std::int64_t b);
std::int64_t ShareLCM(std::int64_t a, std::int64_t b);

TShareFraction AddShares(const TShareFraction& a, const TShareFraction& b);
// Rounds both parts and divides them, unless the divisor is within the tolerance of zero.
TShareFraction ReduceShare(const TShareFraction& share, long double divisor);

} // namespace mv
