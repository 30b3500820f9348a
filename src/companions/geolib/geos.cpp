#include "companions/geolib/geos.h"

#define GEOS_USE_ONLY_R_API
#include <geos_c.h>

#include <numbers>

namespace mv::geolib {
namespace {

constexpr int kChordsInQuarterCircle = 8;
constexpr std::size_t kSmallestRing = 4;

void KeepMessage(const char* message, void* failure)
{
    *static_cast<std::string*>(failure) = message;
}

} // namespace

Geos::Geos() : context_(GEOS_init_r())
{
    GEOSContext_setErrorMessageHandler_r(context_, KeepMessage, &failure_);
}

Geos::~Geos()
{
    GEOS_finish_r(context_);
}

void Geos::Fail() const
{
    throw Error("Geometri işlemi yapılamadı: " + failure_);
}

template <class T> T* Geos::Checked(T* result) const
{
    if (!result)
        Fail();
    return result;
}

void Geos::Checked(int succeeded) const
{
    if (!succeeded)
        Fail();
}

Surface Geos::Enclosed(std::span<const TGeoPoint3D> path) const
{
    std::vector<TGeoPoint> ring(path.size());
    std::ranges::transform(path, ring.begin(), Plan<TGeoPoint3D>);
    if (!ring.empty() && ring.back() != ring.front())
        ring.push_back(ring.front());
    if (ring.size() < kSmallestRing)
        return {*this, GEOSGeom_createEmptyPolygon_r(context_)};

    GEOSCoordSequence* points = Checked(GEOSCoordSeq_copyFromBuffer_r(
        context_, reinterpret_cast<const double*>(ring.data()), static_cast<unsigned>(ring.size()), 0, 0));
    GEOSGeometry* shell = Checked(GEOSGeom_createLinearRing_r(context_, points));
    Surface polygon(*this, GEOSGeom_createPolygon_r(context_, shell, nullptr, 0));
    if (GEOSisValid_r(context_, polygon.geometry_.get()) == 1)
        return polygon;

    GEOSMakeValidParams* byWinding = Checked(GEOSMakeValidParams_create_r(context_));
    GEOSMakeValidParams_setMethod_r(context_, byWinding, GEOS_MAKE_VALID_STRUCTURE);
    GEOSMakeValidParams_setKeepCollapsed_r(context_, byWinding, 0);
    GEOSGeometry* repaired = GEOSMakeValidWithParams_r(context_, polygon.geometry_.get(), byWinding);
    GEOSMakeValidParams_destroy_r(context_, byWinding);
    return {*this, repaired};
}

Surface Geos::Repaired(const Shape& shape) const
{
    Surface whole = Enclosed({});
    for (std::size_t path = 0; path < shape.PathCount();) {
        Surface part = Enclosed(shape.Path(path));
        for (++path; path < shape.PathCount() && shape.IsHole(path); ++path)
            part = part.Difference(Enclosed(shape.Path(path)));
        whole = whole.IsEmpty() ? std::move(part) : whole.Union(part);
    }
    return whole;
}

void Surface::Destroy::operator()(GEOSGeometry* geometry) const
{
    GEOSGeom_destroy_r(context, geometry);
}

Surface::Surface(const Geos& geos, GEOSGeometry* geometry)
    : geos_(&geos), geometry_(geos.Checked(geometry), {geos.context_})
{}

Surface Surface::Intersection(const Surface& other) const
{
    return {*geos_, GEOSIntersection_r(geos_->context_, geometry_.get(), other.geometry_.get())};
}

Surface Surface::Difference(const Surface& other) const
{
    return {*geos_, GEOSDifference_r(geos_->context_, geometry_.get(), other.geometry_.get())};
}

Surface Surface::Union(const Surface& other) const
{
    return {*geos_, GEOSUnion_r(geos_->context_, geometry_.get(), other.geometry_.get())};
}

bool Surface::IsEmpty() const
{
    return GEOSisEmpty_r(geos_->context_, geometry_.get()) == 1;
}

double Surface::Area() const
{
    double area = 0;
    geos_->Checked(GEOSArea_r(geos_->context_, geometry_.get(), &area));
    return area;
}

std::optional<TGeoPoint> Surface::InteriorPoint() const
{
    if (IsEmpty())
        return std::nullopt;
    const Surface found(*geos_, GEOSPointOnSurface_r(geos_->context_, geometry_.get()));
    TGeoPoint point{};
    geos_->Checked(GEOSGeomGetX_r(geos_->context_, found.geometry_.get(), &point.X) == 1 &&
                   GEOSGeomGetY_r(geos_->context_, found.geometry_.get(), &point.Y) == 1);
    return point;
}

// Shrinking is slow, and mostly the area tells: a polygon that holds a disc is no smaller than the disc, and one
// that holds none is no larger than a band of the disc's radius along its rings.
bool Surface::IsWiderThan(const GEOSGeometry* polygon, double width) const
{
    const GEOSContextHandle_t context = geos_->context_;
    const double radius = width / 2;
    const double disc = std::numbers::pi * radius * radius;
    double area = 0;
    double perimeter = 0;
    geos_->Checked(GEOSArea_r(context, polygon, &area) && GEOSLength_r(context, polygon, &perimeter));
    if (area <= disc)
        return false;
    if (area > radius * perimeter + disc * GEOSGetNumInteriorRings_r(context, polygon))
        return true;
    return !Surface(*geos_, GEOSBuffer_r(context, polygon, -radius, kChordsInQuarterCircle)).IsEmpty();
}

void Surface::AddRing(Shape& shape, const GEOSGeometry* ring, bool isHole) const
{
    const GEOSContextHandle_t context = geos_->context_;
    const GEOSCoordSequence* points = geos_->Checked(GEOSGeom_getCoordSeq_r(context, geos_->Checked(ring)));
    unsigned count = 0;
    geos_->Checked(GEOSCoordSeq_getSize_r(context, points, &count));
    shape.StartPath(isHole);
    for (unsigned i = 0; i < count; ++i) {
        TGeoPoint3D& vertex = shape.vertices.emplace_back();
        geos_->Checked(GEOSCoordSeq_getXY_r(context, points, i, &vertex.X, &vertex.Y));
    }
}

Shape Surface::ToShape(const GEOSGeometry* polygon) const
{
    Shape shape;
    AddRing(shape, GEOSGetExteriorRing_r(geos_->context_, polygon), false);
    for (int hole = 0; hole < GEOSGetNumInteriorRings_r(geos_->context_, polygon); ++hole)
        AddRing(shape, GEOSGetInteriorRingN_r(geos_->context_, polygon, hole), true);
    return shape;
}

// The lines and points that an overlay leaves where boundaries touch have no area, and so no width.
std::vector<Shape> Surface::PolygonsWiderThan(double width) const
{
    std::vector<Shape> polygons;
    for (int i = 0; i < GEOSGetNumGeometries_r(geos_->context_, geometry_.get()); ++i) {
        const GEOSGeometry* member = geos_->Checked(GEOSGetGeometryN_r(geos_->context_, geometry_.get(), i));
        if (IsWiderThan(member, width))
            polygons.push_back(ToShape(member));
    }
    return polygons;
}

} // namespace mv::geolib
