#include "mvcontrol/lib/plane.h"

#include <cmath>

namespace mv {

double RoundFloat(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double whole = std::trunc(value);
    return std::abs(value - whole) > 0.5 ? whole + SignOf(value) : whole;
}

double PointDistance(const TGeoPoint& a, const TGeoPoint& b)
{
    const double dx = a.X - b.X;
    const double dy = a.Y - b.Y;
    return std::sqrt(dx * dx + dy * dy);
}

double BearingGrads(const TGeoPoint& to, const TGeoPoint& from)
{
    const double dx = to.X - from.X;
    const double dy = to.Y - from.Y;
    if (std::abs(dx) < 1e-20)
        return dy > 0 ? 100 : 300;
    const double base = dx < 0 ? 200 : dy < 0 ? 400 : 0;
    // A hair west of north rounds up to the full circle.
    return std::fmod(RadToGrad(std::atan(dy / dx)) + base, 400);
}

double MathAngleDegrees(const TGeoPoint& from, const TGeoPoint& to)
{
    const double angle = (100 - BearingGrads(to, from)) * 180 / 200;
    return angle < 0 ? std::fmod(angle + 360, 360) : angle;
}

TGeoPoint LineOffsetPoint(const TGeoPoint& from, const TGeoPoint& to, double along, double offset)
{
    const double length = PointDistance(from, to);
    if (length < 1e-10)
        return from;
    const double ux = (to.X - from.X) / length;
    const double uy = (to.Y - from.Y) / length;
    return {from.X + along * ux - offset * uy, from.Y + along * uy + offset * ux};
}

DmsAngle DegToDMS(double degrees)
{
    DmsAngle angle{};
    const double fraction = std::modf(std::abs(degrees), &angle.degrees);
    angle.seconds = std::modf(fraction * 60, &angle.minutes) * 60;
    if (degrees < 0)
        angle.degrees = -angle.degrees;
    return angle;
}

double DMSToDeg(const DmsAngle& angle)
{
    const double size = std::abs(angle.degrees) + (angle.minutes + angle.seconds / 60) / 60;
    return std::signbit(angle.degrees) ? -size : size;
}

} // namespace mv
