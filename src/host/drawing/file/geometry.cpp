/*
 * Turns OGR geometries into the vertices and paths of objects, and back. Reading flattens nested
 * parts into one Shape, with curves first replaced by chords, and throws on a geometry that does
 * not make a single object. Writing builds a collection of lines or polygons from the paths, then
 * takes a sole part out of it. Both ways rely on a polygon's holes directly following its outer
 * ring.
 */
#include "host/drawing/file/geometry.h"

#include <fmt/core.h>

#include <algorithm>

namespace mv::host {

namespace {

// X is the northing here and Y the easting, so the axes swap: a GDAL point (500000, 4400000)
// becomes X = 4400000, Y = 500000.
TGeoPoint3D VertexOf(const OGRPoint& point)
{
    return {point.getY(), point.getX(), point.getZ()};
}

void AddPath(const OGRSimpleCurve& path, bool isHole, Shape& shape)
{
    if (path.IsEmpty())
        return;
    shape.StartPath(isHole);
    // Only for the first path: an exact reserve for each later one could force a reallocation
    // every time.
    if (shape.vertices.empty())
        shape.vertices.reserve(path.getNumPoints());
    for (int i = 0; i < path.getNumPoints(); ++i)
        shape.vertices.push_back({path.getY(i), path.getX(i), path.getZ(i)});
}

// Leaving a part out would hide it from every check, so what does not make one object is refused.
[[noreturn]] void Refuse(const OGRGeometry& geometry)
{
    throw Error(fmt::format("{} türündeki geometri tek bir obje olarak okunamıyor.", geometry.getGeometryName()));
}

void AddPaths(const OGRGeometry& geometry, Shape& shape)
{
    // Flattened, so that variants with Z or M match the plain types below.
    const OGRwkbGeometryType type = wkbFlatten(geometry.getGeometryType());
    if (geometry.IsEmpty())
        return;
    if (type == wkbPoint) {
        shape.vertices.push_back(VertexOf(*geometry.toPoint()));
    } else if (type == wkbLineString) {
        AddPath(*geometry.toLineString(), false, shape);
    } else if (type == wkbPolygon || type == wkbTriangle) {
        for (const OGRLinearRing* ring : *geometry.toPolygon())
            AddPath(*ring, ring != geometry.toPolygon()->getExteriorRing(), shape);
    } else if (OGR_GT_IsSubClassOf(type, wkbGeometryCollection)) {
        // A collection's dimension is the highest among its parts, so a line beside a polygon (1
        // against 2) is refused.
        for (const OGRGeometry* part : *geometry.toGeometryCollection())
            part->getDimension() == geometry.getDimension() ? AddPaths(*part, shape) : Refuse(geometry);
    } else {
        Refuse(geometry);
    }
}

Shape ShapeOf(const OGRGeometry& geometry)
{
    Shape shape;
    if (!geometry.hasCurveGeometry())
        AddPaths(geometry, shape);
    else if (const std::unique_ptr<OGRGeometry> chords{geometry.getLinearGeometry()})
        AddPaths(*chords, shape);
    // Several points do not make one object, but a multipoint of one passes.
    if (geometry.getDimension() == 0 && shape.vertices.size() > 1)
        Refuse(geometry);
    return shape;
}

template <class Curve> Curve CurveOf(std::span<const TGeoPoint3D> path, bool withHeights)
{
    Curve curve;
    // The new points need no zeroing, as the loop sets each of them.
    curve.setNumPoints(static_cast<int>(path.size()), false);
    for (int i = 0; const TGeoPoint3D& vertex : path)
        withHeights ? curve.setPoint(i++, vertex.Y, vertex.X, vertex.Z) : curve.setPoint(i++, vertex.Y, vertex.X);
    return curve;
}

std::unique_ptr<OGRGeometryCollection> LinesOf(const Shape& shape, bool withHeights)
{
    auto lines = std::make_unique<OGRMultiLineString>();
    for (std::size_t path = 0; path < shape.PathCount(); ++path) {
        const auto line = CurveOf<OGRLineString>(shape.Path(path), withHeights);
        lines->addGeometry(&line);
    }
    return lines;
}

std::unique_ptr<OGRGeometryCollection> PolygonsOf(const Shape& shape, bool withHeights)
{
    auto polygons = std::make_unique<OGRMultiPolygon>();
    for (std::size_t path = 0; path < shape.PathCount();) {
        auto polygon = std::make_unique<OGRPolygon>();
        // The first path becomes the outer ring and the holes after it join it: outer, hole, outer
        // gives two polygons, the first with two rings.
        do {
            auto ring = CurveOf<OGRLinearRing>(shape.Path(path), withHeights);
            polygon->addRing(&ring);
        } while (++path < shape.PathCount() && shape.IsHole(path));
        polygons->addGeometryDirectly(polygon.release());
    }
    return polygons;
}

std::unique_ptr<OGRGeometry> Unwrapped(std::unique_ptr<OGRGeometryCollection> parts)
{
    if (parts->getNumGeometries() != 1)
        return parts;
    std::unique_ptr<OGRGeometry> only(parts->getGeometryRef(0));
    // Detached without being deleted, since `only` owns it now.
    parts->removeGeometry(0, false);
    return only;
}

} // namespace

ObjectKind TypeOf(const OGRGeometry* geometry)
{
    const OGRwkbGeometryType type = geometry ? wkbFlatten(geometry->getGeometryType()) : wkbUnknown;
    return type == wkbPoint || type == wkbMultiPoint ? ObjectKind::Point : ObjectKind::Polyline;
}

void ReadGeometry(const OGRGeometry* geometry, Object& object)
{
    if (!geometry)
        return;
    if (HasVertices(object.type)) {
        // A line leaves the flag as it was, so an object already marked closed stays closed.
        if (geometry->getDimension() == 2 || wkbFlatten(geometry->getGeometryType()) == wkbMultiPolygon)
            object.flags |= kClosedFlag;
        object.SetShape(std::make_shared<const Shape>(ShapeOf(*geometry)));
    } else if (const Shape shape = ShapeOf(*geometry); !shape.vertices.empty()) {
        // Other objects keep just the first vertex; an empty geometry leaves their position alone.
        object.SetPosition(shape.vertices.front());
    }
}

std::unique_ptr<OGRGeometry> GeometryOf(const Object& object)
{
    if (!object.shape) {
        const auto [north, east, height] = object.position;
        // An empty polygon still has dimension 2, so a closed object without vertices can be read
        // back as closed.
        if (IsEmpty(object.extent))
            return object.IsClosed() ? std::make_unique<OGRPolygon>() : nullptr;
        return height == 0 ? std::make_unique<OGRPoint>(east, north)
                           : std::make_unique<OGRPoint>(east, north, height);
    }
    // One height other than 0 gives every vertex a Z; a triangle has them even when all are 0.
    const bool withHeights =
        object.type == ObjectKind::Triangle ||
        std::ranges::any_of(object.shape->vertices, [](const TGeoPoint3D& vertex) { return vertex.Z != 0; });
    return Unwrapped((object.IsClosed() ? PolygonsOf : LinesOf)(*object.shape, withHeights));
}

} // namespace mv::host
