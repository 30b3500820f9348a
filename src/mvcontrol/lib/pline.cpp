#include "mvcontrol/lib/pline.h"

#include "mvcontrol/lib/geolib_binding.h"
#include "mvcontrol/lib/plane.h"
#include "mvcontrol/lib/tolerance.h"
#include "mvcontrol/resources/strings.h"

namespace mv {

Ref<PPlinetype> CreateGeoObject()
{
    return Ask(*GeolibRoot(), &IGeolib::CreateObject, kDefault);
}

void FreeGeoObject(Ref<PPlinetype>& object) noexcept
{
    if (object)
        Ignore(Guard([&] { Check(GeolibRoot()->FreeObject(object, kDefault)); }));
}

Segment Pline::SegmentAt(std::int32_t index) const
{
    TGeoPoint3D from{};
    TGeoPoint3D to{};
    Check(object_->GetSegment(index, from, to));
    return {Plan(from), Plan(to)};
}

double Pline::Area() const
{
    bool flag = false;
    double area = 0;
    Check(object_->GetArea(flag, area, kReserved, kReserved, kReserved));
    Check(GeolibPolygons().ApplyAreaFlag(*object_, flag));
    return area;
}

std::int32_t Pline::PartCount() const
{
    return Ask(*Ask(*object_.As<IGeoRegion>(), &IGeoRegion::GetParts), &IGeoPartList::GetCount);
}

bool Pline::HasVertex(const TGeoPoint& point) const
{
    return Ask(*object_, &PPlinetype::FindVertex, point) != -1;
}

bool Pline::HasOnBoundary(const TGeoPoint& point) const
{
    return Ask(*object_, &PPlinetype::IsPointOnBoundary, point);
}

bool Pline::HasOnBoundary(const Segment& segment) const
{
    return Ask(*object_, &PPlinetype::IsSegmentOnBoundary, segment.from, segment.to);
}

bool Pline::IsDisjoint(const Pline& other) const
{
    return Ask(*object_, &PPlinetype::IsDisjoint, *other);
}

bool Pline::IsSameGeometry(const Pline& other) const
{
    return Ask(*object_, &PPlinetype::IsSameGeometry, *other);
}

void PlineAddPoint(Pline& pline, const TGeoPoint& point)
{
    PlineAddPoint3D(pline, MakePoint3D(point, 0));
}

void PlineAddPoint3D(Pline& pline, const TGeoPoint3D& vertex)
{
    const std::int32_t count = pline.Count();
    Check(pline->SetCount(count + 1));
    Check(pline->SetPoint(count, vertex));
}

void PlineAddPointIfNew(Pline& pline, const TGeoPoint& point)
{
    PlineAddPoint3DIfNew(pline, MakePoint3D(point, 0));
}

void PlineAddPoint3DIfNew(Pline& pline, const TGeoPoint3D& vertex)
{
    const std::int32_t count = pline.Count();
    if (count == 0 || !PointsEqual(Plan(pline.Vertex(count - 1)), Plan(vertex)))
        PlineAddPoint3D(pline, vertex);
}

void AssignGeometry(PPlinetype* source, PPlinetype* target)
{
    if (source && target && source != target)
        Check(target->Assign(*source));
}

bool PlineContainsPoint(const TGeoPoint& point, const Pline& pline)
{
    double unused = 0;
    return Ask(*pline, &PPlinetype::ContainsPoint, point, kReserved, unused);
}

TGeoPoint PlineInteriorPoint(const Pline& pline)
{
    double unused = 0;
    TGeoPoint point{};
    Check(pline->GetInteriorPoint(unused, point, kReserved));
    return point;
}

std::string ObjectTypeNames(ObjectKind type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < strings::kObjectTypeNames.size() ? strings::kObjectTypeNames[index]() : std::string();
}

} // namespace mv
