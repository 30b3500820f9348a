#include "mvcontrol/lib/tolerance.h"

#include "mvcontrol/lib/geolib_binding.h"

#include <cmath>

namespace mv {

namespace {

double epsilon = 0.0001;
double secondTolerance = 0.05;

} // namespace

double GetEpsilon()
{
    return epsilon;
}

void SetEpsilon(double value)
{
    epsilon = value;
    Check(GeolibRoot()->SetTolerance(value));
}

double GetSecondTolerance()
{
    return secondTolerance;
}

void SetSecondTolerance(double value)
{
    secondTolerance = value;
    Check(GeolibRoot()->SetTolerance2(value));
}

bool IsAboveEpsilon(double value)
{
    return IsAbove(value, epsilon);
}

bool IsBelowEpsilon(double value)
{
    return IsBelow(value, epsilon);
}

bool PointsEqual(const TGeoPoint& a, const TGeoPoint& b)
{
    return PointsEqual(a, b, epsilon);
}

bool IsAbove(double value, double tolerance)
{
    return std::abs(value) > tolerance;
}

bool IsBelow(double value, double tolerance)
{
    return std::abs(value) < tolerance;
}

bool PointsEqual(const TGeoPoint& a, const TGeoPoint& b, double tolerance)
{
    return IsBelow(a.X - b.X, tolerance) && IsBelow(a.Y - b.Y, tolerance);
}

ToleranceScope::ToleranceScope() : savedEpsilon_(epsilon), savedSecondTolerance_(secondTolerance) {}

// Delegating makes the object whole first, so that the destructor also runs when the library refuses the value.
ToleranceScope::ToleranceScope(double value) : ToleranceScope()
{
    SetEpsilon(value);
}

ToleranceScope::~ToleranceScope()
{
    Ignore(Guard([&] { SetEpsilon(savedEpsilon_); }));
    Ignore(Guard([&] { SetSecondTolerance(savedSecondTolerance_); }));
}

} // namespace mv
