// Vectors and edges. Everything is worked out from differences, which are exact between nearby map coordinates.
#pragma once

#include "sdk/points.h"

#include <algorithm>
#include <cmath>

namespace mv::geolib {

struct Vector {
    double x;
    double y;
};

constexpr Vector operator-(const TGeoPoint& to, const TGeoPoint& from)
{
    return {to.X - from.X, to.Y - from.Y};
}

constexpr Vector operator*(const Vector& vector, double factor)
{
    return {vector.x * factor, vector.y * factor};
}

constexpr TGeoPoint operator+(const TGeoPoint& point, const Vector& step)
{
    return {point.X + step.x, point.Y + step.y};
}

constexpr double Dot(const Vector& a, const Vector& b)
{
    return a.x * b.x + a.y * b.y;
}

constexpr double Cross(const Vector& a, const Vector& b)
{
    return a.x * b.y - a.y * b.x;
}

inline double Length(const Vector& vector)
{
    return std::sqrt(Dot(vector, vector));
}

// The module's own rule for equal points, so that both agree on what a corner is.
inline bool SamePlace(const TGeoPoint& a, const TGeoPoint& b, double tolerance)
{
    return std::abs(a.X - b.X) <= tolerance && std::abs(a.Y - b.Y) <= tolerance;
}

// Its minimum lies above its maximum when the two do not meet.
constexpr TDoubleRect Common(const TDoubleRect& a, const TDoubleRect& b)
{
    return {std::max(a.MinX, b.MinX), std::max(a.MinY, b.MinY), std::min(a.MaxX, b.MaxX),
            std::min(a.MaxY, b.MaxY)};
}

struct Edge {
    TGeoPoint from;
    TGeoPoint to;

    constexpr Vector Direction() const { return to - from; }
    constexpr bool HasLength() const { return Dot(Direction(), Direction()) > 0; }
    constexpr TDoubleRect Extent() const { return United(RectAt(from), RectAt(to)); }

    // The distance of the point from the edge's line times the edge's length; the sign tells the side.
    constexpr double Side(const TGeoPoint& point) const { return Cross(Direction(), point - from); }

    // Where the edge comes closest to the point: 0 at its start, 1 at its end.
    constexpr double ClosestTo(const TGeoPoint& point) const
    {
        const double along = Dot(point - from, Direction());
        const double whole = Dot(Direction(), Direction());
        return along <= 0 ? 0 : along >= whole ? 1 : along / whole;
    }

    constexpr bool IsWithin(double reach, const TGeoPoint& point) const
    {
        const Vector offset = point - from;
        const Vector foot = Direction() * ClosestTo(point);
        const Vector gap{offset.x - foot.x, offset.y - foot.y};
        return Dot(gap, gap) <= reach * reach;
    }

    constexpr bool Crosses(const Edge& other) const
    {
        return Side(other.from) * Side(other.to) < 0 && other.Side(from) * other.Side(to) < 0;
    }

    constexpr bool IsWithin(double reach, const Edge& other) const
    {
        return IsWithin(reach, other.from) || IsWithin(reach, other.to) || other.IsWithin(reach, from) ||
               other.IsWithin(reach, to) || Crosses(other);
    }
};

// Measures along an edge from its start (x) and across it (y). The edge must have a length.
class Ruler {
public:
    explicit Ruler(const Edge& edge)
        : origin_(edge.from), length_(geolib::Length(edge.Direction())), unit_(edge.Direction() * (1 / length_))
    {}

    double Length() const { return length_; }
    Vector Measure(const TGeoPoint& point) const
    {
        return {Dot(unit_, point - origin_), Cross(unit_, point - origin_)};
    }
    TGeoPoint PointAt(double along) const { return origin_ + unit_ * along; }

private:
    TGeoPoint origin_;
    double length_;
    Vector unit_;
};

} // namespace mv::geolib
