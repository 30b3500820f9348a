// The district is laid out in metres along and across its streets, which run askew to the map's axes.
#pragma once

#include "samples/drawing_file.h"

#include <cmath>

namespace mv::samples {

// Rounded to millimetres, as surveyed coordinates are.
inline Position At(double along, double across, double z = 0)
{
    constexpr double kSkew = 0.3;
    const auto millimetres = [](double metres) { return std::round(metres * 1000) / 1000; };
    return {millimetres(485'000 + along * std::cos(kSkew) - across * std::sin(kSkew)),
            millimetres(4'420'000 + along * std::sin(kSkew) + across * std::cos(kSkew)), z};
}

inline Ring Plot(double along, double across, double width, double depth)
{
    return {At(along, across), At(along + width, across), At(along + width, across + depth),
            At(along, across + depth)};
}

// How many to put in a row so that `count` cells of that shape make a square.
inline int RowLength(int count, double width, double depth)
{
    return std::max(1, static_cast<int>(std::round(std::sqrt(count * depth / width))));
}

} // namespace mv::samples
