/*
 * Builds points, lines and inscribed objects for drawing tests from small offsets to one base
 * corner, and collects the handles a query finds. Throughout, X or the first argument is the north
 * offset and Y the east one.
 */
#pragma once

#include "host/drawing/drawing.h"

#include <vector>

namespace mv::test {

// The fractions .125 and .375 are exact in binary, so adding whole offsets rounds nothing and
// results can be compared with ==.
inline constexpr double kNorth = 4'420'000.125;
inline constexpr double kEast = 487'000.375;

inline host::Object PointAt(double north, double east, std::int32_t layer = 0, const char* name = "")
{
    host::Object point{.layer = static_cast<std::uint8_t>(layer), .name = name};
    point.SetPosition({kNorth + north, kEast + east, 0});
    return point;
}

inline host::Object LineOf(const TGeoPoint& from, const TGeoPoint& to, std::int32_t layer = 0)
{
    host::Object line{.type = ObjectKind::Line, .layer = static_cast<std::uint8_t>(layer)};
    line.SetShape(
        std::make_shared<Shape>(Shape{{{kNorth + from.X, kEast + from.Y, 0}, {kNorth + to.X, kEast + to.Y, 0}}}));
    return line;
}

inline host::Object Inscribed(ObjectKind type, const TGeoPoint& at, const host::Inscription& inscription)
{
    host::Object object{.type = type, .inscription = std::make_shared<host::Inscription>(inscription)};
    object.SetPosition({kNorth + at.X, kEast + at.Y, 0});
    return object;
}

inline std::vector<Handle> Found(const host::Drawing& drawing, const host::Query& query = {})
{
    std::vector<Handle> found;
    drawing.Find(query, found);
    return found;
}

} // namespace mv::test
