/*
 * Names objects, finds the height of a triangle at a point, and hands out and runs the
 * intersection of two polygons. A single permanent object serves as both the service and the
 * operation it hands out, which works because it keeps no state between calls. Execute reads the
 * two figures cached in its polylines, lets Intersect choose the answer, and sends every resulting
 * piece through AddPiece. The tolerance comes from the shared toleranceInForce at the moment of
 * each call.
 */
#include "companions/geolib/intersection.h"
#include "companions/geolib/polyline.h"
#include "companions/geolib/services.h"

#include <fmt/core.h>

namespace mv::geolib {
namespace {

using Triangle = std::array<TGeoPoint3D, 3>;

// The weights of b and c are the areas of the part triangles opposite them, as shares of the
// whole. For a (0,0) at height 10, b (4,0) at 20 and c (0,4) at 30, the point (1,1) gives 4/16 for
// both, so the height is 10 + 2.5 + 5 = 17.5. Dividing by the signed whole cancels the winding, so
// either direction works.
std::optional<double> HeightInside(const Triangle& triangle, const TGeoPoint& point)
{
    const auto& [a, b, c] = triangle;
    const double whole = Edge{Plan(a), Plan(b)}.Side(Plan(c));
    // Seen from above the triangle is only a line, and the shares would divide by zero.
    // HeightOnEdge can still answer for it.
    if (whole == 0)
        return std::nullopt;
    const double ofB = Edge{Plan(c), Plan(a)}.Side(point) / whole;
    const double ofC = Edge{Plan(a), Plan(b)}.Side(point) / whole;
    if (ofB >= 0 && ofC >= 0 && ofB + ofC <= 1)
        return a.Z + ofB * (b.Z - a.Z) + ofC * (c.Z - a.Z);
    return std::nullopt;
}

// Rounding must not let a point fall through between two triangles.
std::optional<double> HeightOnEdge(const Triangle& triangle, const TGeoPoint& point)
{
    // The first edge within the tolerance decides, with the height at its point closest to the
    // given one. An edge without length gives the height of its start.
    for (std::size_t i = 0; i < triangle.size(); ++i) {
        const TGeoPoint3D& from = triangle[i];
        const TGeoPoint3D& to = triangle[(i + 1) % triangle.size()];
        if (const Edge edge{Plan(from), Plan(to)}; edge.IsWithin(toleranceInForce, point))
            return std::lerp(from.Z, to.Z, edge.ClosestTo(point));
    }
    return std::nullopt;
}

// An object without a name is told by where it is.
ShortText Describe(const TObjectRec& rec)
{
    if (rec.ObjectType != ObjectKind::Triangle && !rec.Name.empty())
        return rec.Name;
    const TGeoPoint place = Plan(rec);
    return fmt::format("(Y={:.2f} X={:.2f})", place.Y, place.X);
}

// The record comes by value, so each piece fills in its own copy of the blank one. The piece must
// have at least one edge, as the start of its first edge becomes the position of the record.
void AddPiece(IPolylineCollection& pieces, TObjectRec rec, PPlinetype& piece)
{
    const Figure& figure = FigureOf(piece);
    rec.X = figure.Edges().front().from.X;
    rec.Y = figure.Edges().front().from.Y;
    rec.Extent = figure.Extent();
    rec.Flags |= kClosedFlag;
    Check(pieces.Add(rec, kNoHandle, &piece, kReserved));
}

class Polygons final : public Permanent<IGeolibPolygons, IPolygonOperation> {
public:
    // GetArea leaves the polyline as it is, so there is nothing to put back.
    Status ApplyAreaFlag(PPlinetype&, bool) noexcept override
    {
        return Guard([] {});
    }

    Status DescribeObject(const TObjectRec& rec, ShortText& description) noexcept override
    {
        return Guard([&] { description = Describe(rec); });
    }

    Status TriangleZAtPoint(const TGeoPoint& point, const TObjectRec& triangle, float& z,
                            bool& inside) noexcept override
    {
        return Guard([&] {
            const Triangle vertices = TriangleVertices(triangle);
            std::optional<double> height = HeightInside(vertices, point);
            if (!height)
                height = HeightOnEdge(vertices, point);
            inside = height.has_value();
            // Outside the triangle, z keeps the value that the caller had in it.
            if (inside)
                z = static_cast<float>(*height);
        });
    }

    Status NewPolygonOperation(Ref<IPolygonOperation>& operation) noexcept override
    {
        return Guard([&] { operation = Ref<IPolygonOperation>(this); });
    }

    Status Execute(PolygonOperator operation, PPlinetype& a, PPlinetype& b, const TObjectRec& blank, std::int32_t,
                   std::int32_t, IPolylineCollection& pieces, std::int32_t& pieceCount) noexcept override
    {
        return Guard([&] {
            if (operation != PolygonOperator::Intersection)
                throw Error(fmt::format("Desteklenmeyen alan işlemi: {}", static_cast<int>(operation)));
            Overlap overlap = Intersect(FigureOf(a), FigureOf(b), toleranceInForce);
            // When a whole figure is the answer, the caller's own polyline goes to the collection,
            // and no new one is built.
            if (overlap.kind != Overlap::Kind::Pieces) {
                pieceCount = 1;
                return AddPiece(pieces, blank, overlap.kind == Overlap::Kind::AllOfA ? a : b);
            }
            pieceCount = static_cast<std::int32_t>(overlap.pieces.size());
            // Each shape is moved out of the overlap, which is not used again. The new polyline's
            // temporary reference lasts until AddPiece returns.
            for (Shape& piece : overlap.pieces)
                AddPiece(pieces, blank, *NewPolyline(std::move(piece)));
        });
    }
};

// Initialised at compile time, so it is ready even for static initialisers that run early.
constinit Polygons thePolygons;

} // namespace

Ref<IGeolibPolygons> ThePolygons()
{
    return Ref<IGeolibPolygons>(&thePolygons);
}

} // namespace mv::geolib
