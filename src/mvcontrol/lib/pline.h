// The geometry library's polylines, without the noise of its interface.
#pragma once

#include "sdk/geolib.h"

#include <cstdint>
#include <ranges>
#include <string>

namespace mv {

Ref<PPlinetype> CreateGeoObject();
void FreeGeoObject(Ref<PPlinetype>& object) noexcept;

struct Segment {
    TGeoPoint from;
    TGeoPoint to;
};

// Holds one geometry object. The tests are made within the tolerance in force.
class Pline {
public:
    // A new, empty one.
    Pline() : object_(CreateGeoObject()) {}
    // One that somebody else made.
    explicit Pline(Ref<PPlinetype> object) : object_(std::move(object)) {}
    Pline(Pline&&) noexcept = default;
    Pline& operator=(Pline&&) noexcept = default;
    ~Pline() { FreeGeoObject(object_); }

    PPlinetype* Get() const { return object_.Get(); }
    PPlinetype& operator*() const { return *object_; }
    PPlinetype* operator->() const { return object_.Get(); }

    std::int32_t Count() const { return Ask(*object_, &PPlinetype::GetCount); }
    TGeoPoint3D Vertex(std::int32_t index) const { return Ask(*object_, &PPlinetype::GetPoint, index); }
    Segment SegmentAt(std::int32_t index) const;

    // Views that ask the library as they are walked.
    auto Vertices() const
    {
        return std::views::iota(0, Count()) | std::views::transform([this](std::int32_t i) { return Vertex(i); });
    }
    auto Segments() const
    {
        return std::views::iota(0, Ask(*object_, &PPlinetype::GetSegmentCount)) |
               std::views::transform([this](std::int32_t i) { return SegmentAt(i); });
    }

    TDoubleRect Extent() const { return Ask(*object_, &PPlinetype::GetExtent); }
    double Area() const;
    std::int32_t PartCount() const;

    bool HasVertex(const TGeoPoint& point) const;
    bool HasOnBoundary(const TGeoPoint& point) const;
    bool HasOnBoundary(const Segment& segment) const;
    bool IsDisjoint(const Pline& other) const;
    bool IsSameGeometry(const Pline& other) const;

private:
    Ref<PPlinetype> object_;
};

void PlineAddPoint(Pline& pline, const TGeoPoint& point);
void PlineAddPoint3D(Pline& pline, const TGeoPoint3D& vertex);
// Unless the last vertex stands there already, whatever its height.
void PlineAddPointIfNew(Pline& pline, const TGeoPoint& point);
void PlineAddPoint3DIfNew(Pline& pline, const TGeoPoint3D& vertex);

// Does nothing unless they are two objects.
void AssignGeometry(PPlinetype* source, PPlinetype* target);

bool PlineContainsPoint(const TGeoPoint& point, const Pline& pline);
TGeoPoint PlineInteriorPoint(const Pline& pline);

constexpr bool IsClosedPolyline(const TObjectRec& rec)
{
    return rec.ObjectType == ObjectKind::Polyline && (rec.Flags & kClosedFlag) != 0;
}

// Empty for a type that has no name.
std::string ObjectTypeNames(ObjectKind type);

} // namespace mv
