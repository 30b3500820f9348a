/*
 * Turns shapes into valid GEOS geometries, overlays them, and reads the results back as shapes.
 * Repaired builds each part from its outer ring less its holes through Enclosed, which sends a
 * ring that GEOS does not call valid to WoundAround, and United merges the parts. Every result
 * goes into a Surface, whose constructor turns null into an Error and which then owns the
 * geometry. All calls share the context of one Geos, whose handler leaves the latest error message
 * in failure_ for Fail to report.
 */
#include "companions/geolib/geos.h"

#include "companions/geolib/figure.h"
#include "companions/geolib/width.h"

#define GEOS_USE_ONLY_R_API
#include <geos_c.h>

namespace mv::geolib {
namespace {

// A triangle whose first vertex is repeated at the end.
constexpr std::size_t kSmallestRing = 4;

void KeepMessage(const char* message, void* failure)
{
    *static_cast<std::string*>(failure) = message;
}

} // namespace

Geos::Geos() : context_(GEOS_init_r())
{
    // GEOS keeps the address of failure_, so this object must stay where it is while the context
    // lives.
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

// For the calls that return 0 on an exception and deliver their result through a pointer.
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
    // Paths of one or two points enclose nothing. This also ends the recursion when United asks
    // for the area of an empty path.
    if (ring.size() < kSmallestRing)
        return {*this, GEOSGeom_createEmptyPolygon_r(context_)};

    // The buffer is read as plain pairs of doubles, without Z or M, so TGeoPoint must hold X and Y
    // and nothing else.
    GEOSCoordSequence* points = Checked(GEOSCoordSeq_copyFromBuffer_r(
        context_, reinterpret_cast<const double*>(ring.data()), static_cast<unsigned>(ring.size()), 0, 0));
    // The ring takes over the points and the polygon takes over the ring, so neither is destroyed
    // here.
    GEOSGeometry* shell = Checked(GEOSGeom_createLinearRing_r(context_, points));
    Surface polygon(*this, GEOSGeom_createPolygon_r(context_, shell, nullptr, 0));
    // The answer is 1 for valid, 0 for invalid and 2 for an exception, so a failed check also
    // leads to WoundAround.
    return GEOSisValid_r(context_, polygon.geometry_.get()) == 1 ? std::move(polygon) : WoundAround(polygon);
}

// Cuts the plane along the ring and keeps the faces that the ring winds around. The repairs that GEOS offers
// either drop what is wound around twice or stand on its buffer, which can lose a whole ring.
Surface Geos::WoundAround(const Surface& invalid) const
{
    const Shape ring = invalid.ToShape(invalid.geometry_.get());
    const Figure figure(ring);
    const Surface outline(*this, GEOSBoundary_r(context_, invalid.geometry_.get()));
    // The union splits the outline where it crosses itself; polygonizing finds faces only among
    // lines that meet at their ends.
    const Surface noded(*this, GEOSUnaryUnion_r(context_, outline.geometry_.get()));
    const GEOSGeometry* lines = noded.geometry_.get();
    const Surface faces(*this, GEOSPolygonize_r(context_, &lines, 1));

    std::vector<Surface> kept;
    for (int i = 0; i < GEOSGetNumGeometries_r(context_, faces.geometry_.get()); ++i) {
        const GEOSGeometry* face = Checked(GEOSGetGeometryN_r(context_, faces.geometry_.get(), i));
        // One point decides for a whole face, since the ring does not run through it. In a figure
        // of eight the two loops wind in opposite directions, and both are kept because neither
        // winding is 0.
        if (const auto point = PointWellInside(faces.ToShape(face)); point && figure.Surrounds(*point))
            kept.push_back({*this, GEOSGeom_clone_r(context_, face)});
    }
    return United(std::move(kept));
}

Surface Geos::United(std::vector<Surface> surfaces) const
{
    std::erase_if(surfaces, [](const Surface& surface) { return surface.IsEmpty(); });
    if (surfaces.size() <= 1)
        return surfaces.empty() ? Enclosed({}) : std::move(surfaces.front());
    std::vector<GEOSGeometry*> members(surfaces.size());
    // The collection takes over its members, so the surfaces must let go of them or they would be
    // destroyed twice.
    std::ranges::transform(surfaces, members.begin(),
                           [](Surface& surface) { return surface.geometry_.release(); });
    const Surface all(*this, GEOSGeom_createCollection_r(context_, GEOS_GEOMETRYCOLLECTION, members.data(),
                                                         static_cast<unsigned>(members.size())));
    return Surface(*this, GEOSUnaryUnion_r(context_, all.geometry_.get()));
}

Surface Geos::Repaired(const Shape& shape) const
{
    std::vector<Surface> parts;
    // The inner loop advances the path past the holes. Outer, hole, hole, outer gives two parts,
    // the first less the union of its two holes.
    for (std::size_t path = 0; path < shape.PathCount();) {
        Surface part = Enclosed(shape.Path(path));
        std::vector<Surface> holes;
        for (++path; path < shape.PathCount() && shape.IsHole(path); ++path)
            holes.push_back(Enclosed(shape.Path(path)));
        parts.push_back(holes.empty() ? std::move(part) : part.Difference(United(std::move(holes))));
    }
    return United(std::move(parts));
}

// A unique_ptr passes only the pointer, so the deleter carries the context. It is not called for
// null, which is what a released or moved surface holds.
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

Surface Surface::Shrunk(double distance) const
{
    constexpr int kSegmentsInQuarterCircle = 8;
    // A negative buffer moves the boundary inwards; the result may be empty or fall into several
    // pieces.
    return {*geos_, GEOSBuffer_r(geos_->context_, geometry_.get(), -distance, kSegmentsInQuarterCircle)};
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

void Surface::AddRing(Shape& shape, const GEOSGeometry* ring, bool isHole) const
{
    const GEOSContextHandle_t context = geos_->context_;
    // The inner check catches a ring that could not be fetched. Both ring and points remain the
    // property of the polygon.
    const GEOSCoordSequence* points = geos_->Checked(GEOSGeom_getCoordSeq_r(context, geos_->Checked(ring)));
    unsigned count = 0;
    geos_->Checked(GEOSCoordSeq_getSize_r(context, points, &count));
    // The path must be started before its vertices are added. The closing vertex is copied too,
    // which Figure takes without an extra edge.
    shape.StartPath(isHole);
    for (unsigned i = 0; i < count; ++i) {
        TGeoPoint3D& vertex = shape.vertices.emplace_back();
        geos_->Checked(GEOSCoordSeq_getXY_r(context, points, i, &vertex.X, &vertex.Y));
    }
}

Shape Surface::ToShape(const GEOSGeometry* polygon) const
{
    Shape shape;
    // The outer ring goes first and its holes after it, the order that Repaired and
    // Figure::Surrounds rely on.
    AddRing(shape, GEOSGetExteriorRing_r(geos_->context_, polygon), false);
    for (int hole = 0; hole < GEOSGetNumInteriorRings_r(geos_->context_, polygon); ++hole)
        AddRing(shape, GEOSGetInteriorRingN_r(geos_->context_, polygon, hole), true);
    return shape;
}

std::vector<Shape> Surface::Polygons() const
{
    std::vector<Shape> polygons;
    // A single polygon counts as one geometry and is its own member 0, so it takes the same way as
    // a collection.
    for (int i = 0; i < GEOSGetNumGeometries_r(geos_->context_, geometry_.get()); ++i) {
        const GEOSGeometry* member = geos_->Checked(GEOSGetGeometryN_r(geos_->context_, geometry_.get(), i));
        if (GEOSGeomTypeId_r(geos_->context_, member) == GEOS_POLYGON)
            polygons.push_back(ToShape(member));
    }
    return polygons;
}

} // namespace mv::geolib
