// The two tolerances with which coordinates, areas and shares are compared. The geometry library is kept in step.
#pragma once

#include "sdk/points.h"

namespace mv {

// The tolerance in force; 0.0001 unless changed.
double GetEpsilon();
void SetEpsilon(double value);

// The coarser one, which a data check puts in force; 0.05 unless changed.
double GetSecondTolerance();
void SetSecondTolerance(double value);

// Both are strict: the tolerance itself is neither above nor below.
bool IsAboveEpsilon(double value);
bool IsBelowEpsilon(double value);
bool PointsEqual(const TGeoPoint& a, const TGeoPoint& b);

// The same against a tolerance given, for those that carry their own.
bool IsAbove(double value, double tolerance);
bool IsBelow(double value, double tolerance);
bool PointsEqual(const TGeoPoint& a, const TGeoPoint& b, double tolerance);

// Puts a tolerance in force, and at its end gives both tolerances back the values that they had.
class ToleranceScope {
public:
    explicit ToleranceScope(double epsilon);
    ~ToleranceScope();
    ToleranceScope(const ToleranceScope&) = delete;
    ToleranceScope& operator=(const ToleranceScope&) = delete;

private:
    ToleranceScope();

    double savedEpsilon_;
    double savedSecondTolerance_;
};

} // namespace mv
