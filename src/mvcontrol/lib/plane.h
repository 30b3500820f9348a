// Points and angles in the surveying convention: X north, Y east, bearings in grads clockwise from north.
#pragma once

#include "sdk/points.h"

#include <cstdint>
#include <numbers>

namespace mv {

inline constexpr double DegToRadFactor = std::numbers::pi / 180;
inline constexpr double TwoPi = 2 * std::numbers::pi;

constexpr int SignOf(double value)
{
    return (value > 0) - (value < 0);
}

constexpr double MinFloat(double a, double b)
{
    return a < b ? a : b;
}

constexpr std::int32_t MinInt(std::int32_t a, std::int32_t b)
{
    return a < b ? a : b;
}

// An exact half goes toward zero; what is not finite gives 0.
double RoundFloat(double value);

constexpr TGeoPoint MakePoint(double easting, double northing)
{
    return {northing, easting};
}

constexpr TGeoPoint3D MakePoint3D(const TGeoPoint& point, double z)
{
    return {point.X, point.Y, z};
}

constexpr TGeoPointZ MakePointZ(const TGeoPoint& point, std::int32_t tag, double z)
{
    return {point.X, point.Y, static_cast<float>(z), tag};
}

double PointDistance(const TGeoPoint& a, const TGeoPoint& b);

constexpr double RadToGrad(double radians)
{
    return radians * 200 / std::numbers::pi;
}

// In [0, 400). The target comes first.
double BearingGrads(const TGeoPoint& to, const TGeoPoint& from);
// In [0, 360), counter-clockwise from east.
double MathAngleDegrees(const TGeoPoint& from, const TGeoPoint& to);

// `along` from `from` toward `to`, then `offset` to the right.
TGeoPoint LineOffsetPoint(const TGeoPoint& from, const TGeoPoint& to, double along, double offset);

// The sign is on the degrees alone; between -1 and 0 they are a negative zero.
struct DmsAngle {
    double degrees;
    double minutes;
    double seconds;
};

DmsAngle DegToDMS(double degrees);
double DMSToDeg(const DmsAngle& angle);

} // namespace mv
