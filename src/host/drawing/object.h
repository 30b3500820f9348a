// One object of a drawing. X is the northing and Y the easting; angles are in radians, counter-clockwise from
// east.
#pragma once

#include "sdk/host.h"
#include "sdk/records.h"
#include "sdk/shape.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace mv::host {

inline constexpr std::int32_t kNoBlock = -1;
inline constexpr std::int32_t kNoGroup = -1;

// What only texts and block references have.
struct Inscription {
    std::string text; // of a block reference, the block's name
    double angle = 0;
    double height = 1;
    TextAnchor anchor = TextAnchor::Left;
    std::int32_t style = 0;
    double scaleX = 1; // along the block's own northing
    double scaleY = 1;
};

struct Object {
    ObjectKind type = ObjectKind::Point;
    std::uint8_t layer = 0;
    std::string name; // as in the file: a record holds only what code page 1254 can, and only 30 bytes
    ShortString<10> code;
    ShortString<16> codeExtra;
    std::int16_t lineStyle = 0;
    float lineWidth = 0; // in pixels; 0 leaves it to the layer
    std::uint32_t pointExtra = 0;
    std::uint32_t flags = 0;
    std::int32_t block = kNoBlock; // the definition that it has left the drawing for
    std::int32_t group = kNoGroup;
    double deedArea = 0;
    std::optional<std::int64_t> link; // the OBJECTID of its database row

    TGeoPoint3D position{};               // of a line, polyline or triangle, its first vertex
    TDoubleRect extent = EmptyDoubleRect; // stays empty when the object has no geometry
    // Null when the object has no vertices but at most a position. A triangle is a closed ring.
    SharedShape shape;
    // Every text and block reference has one.
    std::shared_ptr<const Inscription> inscription;

    bool IsClosed() const { return (flags & kClosedFlag) != 0; }

    // Both set the position and the extent, and throw when a coordinate is not finite. The flags and the
    // inscription have to be there already: the rings of a closed object are closed, and a text takes up room.
    void SetShape(SharedShape vertices);
    void SetPosition(const TGeoPoint3D& point);
};

constexpr bool HasInscription(ObjectKind type)
{
    return type == ObjectKind::Text || type == ObjectKind::Block;
}

// Whether objects of this type are given by their vertices and not by a position.
constexpr bool HasVertices(ObjectKind type)
{
    return type != ObjectKind::Point && !HasInscription(type);
}

void RequireFinite(const TGeoPoint3D& point);
// The nearest width that a line can have.
float LineWidthOf(double pixels);

// Takes what lies about `from` to `to`, stretched and then turned.
class Placement {
public:
    Placement(const TGeoPoint& from, const TGeoPoint& to, double angle = 0, double scaleX = 1, double scaleY = 1);

    TGeoPoint3D operator()(const TGeoPoint3D& point) const;
    TDoubleRect operator()(const TDoubleRect& rect) const;
    Object operator()(Object object) const;

private:
    TGeoPoint from_, to_;
    double angle_, cos_, sin_, scaleX_, scaleY_;
};

} // namespace mv::host
