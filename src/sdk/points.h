// Points and rectangles. X is the northing and Y the easting, as surveyors have it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace mv {

struct TGeoPoint {
    double X;
    double Y;

    friend bool operator==(const TGeoPoint&, const TGeoPoint&) = default;
};
static_assert(sizeof(TGeoPoint) == 16 && offsetof(TGeoPoint, Y) == 8);

// The vertex of a polyline.
struct TGeoPoint3D {
    double X;
    double Y;
    double Z;

    friend bool operator==(const TGeoPoint3D&, const TGeoPoint3D&) = default;
};
static_assert(sizeof(TGeoPoint3D) == 24 && offsetof(TGeoPoint3D, Y) == 8 && offsetof(TGeoPoint3D, Z) == 16);

struct TGeoPointZ {
    double X;
    double Y;
    float Z;
    std::int32_t Tag;
};
static_assert(sizeof(TGeoPointZ) == 24 && offsetof(TGeoPointZ, Y) == 8 && offsetof(TGeoPointZ, Z) == 16 &&
              offsetof(TGeoPointZ, Tag) == 20);

// The position in plan of anything that has an X and a Y.
template <class Located> constexpr TGeoPoint Plan(const Located& located)
{
    return {located.X, located.Y};
}

struct TDoubleRect {
    double MinX;
    double MinY;
    double MaxX;
    double MaxY;

    friend bool operator==(const TDoubleRect&, const TDoubleRect&) = default;
};
static_assert(sizeof(TDoubleRect) == 32 && offsetof(TDoubleRect, MinY) == 8 && offsetof(TDoubleRect, MaxX) == 16 &&
              offsetof(TDoubleRect, MaxY) == 24);

// Null stands for the whole drawing.
using PDoubleRect = const TDoubleRect*;

// The start value of a bounding rectangle: it holds nothing and meets nothing.
inline constexpr TDoubleRect EmptyDoubleRect{1e30, 1e30, -1e30, -1e30};

constexpr bool IsEmpty(const TDoubleRect& rect)
{
    return rect.MinX > rect.MaxX || rect.MinY > rect.MaxY;
}

constexpr TDoubleRect RectAt(const TGeoPoint& point)
{
    return {point.X, point.Y, point.X, point.Y};
}

// Rectangles that only touch, or have no area, do meet.
constexpr bool Meet(const TDoubleRect& a, const TDoubleRect& b)
{
    return a.MinX <= b.MaxX && b.MinX <= a.MaxX && a.MinY <= b.MaxY && b.MinY <= a.MaxY;
}

// The sides of the outer rectangle count as within it.
constexpr bool Holds(const TDoubleRect& outer, const TDoubleRect& inner)
{
    return outer.MinX <= inner.MinX && outer.MinY <= inner.MinY && inner.MaxX <= outer.MaxX &&
           inner.MaxY <= outer.MaxY;
}

constexpr TDoubleRect United(const TDoubleRect& a, const TDoubleRect& b)
{
    return {std::min(a.MinX, b.MinX), std::min(a.MinY, b.MinY), std::max(a.MaxX, b.MaxX),
            std::max(a.MaxY, b.MaxY)};
}

constexpr TDoubleRect Grown(const TDoubleRect& rect, double margin)
{
    return {rect.MinX - margin, rect.MinY - margin, rect.MaxX + margin, rect.MaxY + margin};
}

} // namespace mv
