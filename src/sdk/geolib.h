// The geometry library. Its tests are made within the tolerance that was last set.
#pragma once

#include "sdk/records.h"
#include "sdk/ref.h"

#include <cstddef>
#include <cstdint>

namespace mv {

// A polyline or a polygon. Vertices and segments are numbered from 0, across all its rings.
struct PPlinetype : IUnknown {
    static constexpr Guid kId{"1A42CDE3-C377-11D9-901A-00A0D2102AAF"};

    virtual Status GetCount(std::int32_t& count) noexcept = 0;
    // Keeps the lower vertices.
    virtual Status SetCount(std::int32_t count) noexcept = 0;
    virtual Status GetSegmentCount(std::int32_t& count) noexcept = 0;
    virtual Status GetSegment(std::int32_t index, TGeoPoint3D& from, TGeoPoint3D& to) noexcept = 0;
    virtual Status GetExtent(TDoubleRect& extent) noexcept = 0;
    virtual Status GetPoint(std::int32_t index, TGeoPoint3D& vertex) noexcept = 0;
    // A vertex reads back bit for bit.
    virtual Status SetPoint(std::int32_t index, const TGeoPoint3D& vertex) noexcept = 0;
    virtual Status Assign(PPlinetype& source) noexcept = 0;
    virtual Status GetInteriorPoint(double& unused, TGeoPoint& point, std::int32_t reserved) noexcept = 0;
    // The area is never negative.
    virtual Status GetArea(bool& flag, double& area, std::int32_t reserved1, std::int32_t reserved2,
                           std::int32_t reserved3) noexcept = 0;
    virtual Status ContainsPoint(const TGeoPoint& point, std::int32_t reserved, double& unused,
                                 bool& inside) noexcept = 0;
    virtual Status IsPointOnBoundary(const TGeoPoint& point, bool& on) noexcept = 0;
    virtual Status IsDisjoint(PPlinetype& other, bool& disjoint) noexcept = 0;
    virtual Status IsSameGeometry(PPlinetype& other, bool& same) noexcept = 0;
    // -1 when there is none.
    virtual Status FindVertex(const TGeoPoint& point, std::int32_t& index) noexcept = 0;
    virtual Status IsSegmentOnBoundary(const TGeoPoint& from, const TGeoPoint& to, bool& on) noexcept = 0;
};

// A part is an outer ring, or each piece wider than the tolerance that its necks and corridors narrower than the
// tolerance part it into; holes are not parts.
struct IGeoPartList : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B202"};

    virtual Status GetCount(std::int32_t& count) noexcept = 0;
};

// Every PPlinetype answers to this.
struct IGeoRegion : IUnknown {
    static constexpr Guid kId{"1A42CDE2-C377-11D9-901A-00A0D2102AAF"};

    virtual Status GetParts(Ref<IGeoPartList>& parts) noexcept = 0;
};

// A list of records with their geometry, in the order added. The host makes it and polygon operations fill it.
struct IPolylineCollection : IUnknown {
    static constexpr Guid kId{"B450B530-63EB-480D-A6F6-F32DA3C23F21"};

    // Keeps the geometry as it is now.
    virtual Status Add(TObjectRec rec, Handle handle, PPlinetype* geometry, std::int32_t reserved) noexcept = 0;
    // Fills `geometry`, which is first given a new object when it holds none.
    virtual Status GetItem(std::int32_t index, TObjectRec& rec, Handle& handle, Ref<PPlinetype>& geometry,
                           std::int32_t reserved) noexcept = 0;
    virtual Status Clear() noexcept = 0;
    virtual Status GetCount(std::int32_t& count) noexcept = 0;
};

enum class PolygonOperator : std::int32_t { Intersection = 1 };

struct IPolygonOperation : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B203"};

    // Appends each polygon of the result to `pieces`, with a record made from `blank`.
    virtual Status Execute(PolygonOperator operation, PPlinetype& a, PPlinetype& b, const TObjectRec& blank,
                           std::int32_t reserved1, std::int32_t reserved2, IPolylineCollection& pieces,
                           std::int32_t& pieceCount) noexcept = 0;
};

struct IGeolibLines : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B204"};

    // Where a1-a2 crosses b1-b2 in plan, with the height of b there and the distance from a1.
    virtual Status IntersectSegment3D(TGeoPoint3D& crossing, double& distance, const TGeoPoint& a1,
                                      const TGeoPoint& a2, const TGeoPoint3D& b1, const TGeoPoint3D& b2,
                                      bool& hit) noexcept = 0;
};

struct IGeolibRectsExtra : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B205"};

    virtual Status Initialize(const TDoubleRect& frame, std::int32_t columns, std::int32_t rows,
                              std::int32_t reserved1, std::int32_t reserved2) noexcept = 0;
};

struct IGeolibRects : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B206"};

    virtual Status EmptyRect(TDoubleRect& rect) noexcept = 0;
    virtual Status RectOfPoints(const TGeoPoint& a, const TGeoPoint& b, TDoubleRect& rect) noexcept = 0;
    virtual Status RectAroundPoint(const TGeoPoint& centre, double dx, double dy, TDoubleRect& rect) noexcept = 0;
    virtual Status Overlaps(const TDoubleRect& a, const TDoubleRect& b, bool& overlap) noexcept = 0;
    virtual Status Intersection(const TDoubleRect& a, const TDoubleRect& b, TDoubleRect& common,
                                bool& notEmpty) noexcept = 0;
    virtual Status Area(const TDoubleRect& rect, double& area) noexcept = 0;
    virtual Status Inflate(TDoubleRect& rect, double dx, double dy) noexcept = 0;
    virtual Status Union(TDoubleRect& rect, const TDoubleRect& other, bool& grew) noexcept = 0;
    virtual Status ExtendByPoint(TDoubleRect& rect, const TGeoPoint& point) noexcept = 0;
    virtual Status SegmentMeetsRect(const TGeoPoint& from, const TGeoPoint& to, const TDoubleRect& rect,
                                    bool& meets) noexcept = 0;
    virtual Status GeometryFromExtent(const TDoubleRect& rect, Ref<PPlinetype>& outline) noexcept = 0;
    virtual Status GetRectsExtra(Ref<IGeolibRectsExtra>& extra) noexcept = 0;
};

struct IGeolibPolygons : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B207"};

    // Takes back the flag that PPlinetype::GetArea gave.
    virtual Status ApplyAreaFlag(PPlinetype& pline, bool flag) noexcept = 0;
    virtual Status DescribeObject(const TObjectRec& rec, ShortText& description) noexcept = 0;
    virtual Status TriangleZAtPoint(const TGeoPoint& point, const TObjectRec& triangle, float& z,
                                    bool& inside) noexcept = 0;
    virtual Status NewPolygonOperation(Ref<IPolygonOperation>& operation) noexcept = 0;
};

// How finely arcs are cut into chords.
struct [[gnu::packed]] TArcSegmentation {
    double TwoCos;
    double Sin;
    double Step;
    std::int32_t Count;
};
static_assert(sizeof(TArcSegmentation) == 28 && offsetof(TArcSegmentation, Sin) == 8 &&
              offsetof(TArcSegmentation, Step) == 16 && offsetof(TArcSegmentation, Count) == 24);

// All roots share one state.
struct IGeolib : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B208"};

    virtual Status SetTolerance(double tolerance) noexcept = 0;
    virtual Status SetTolerance2(double tolerance) noexcept = 0;
    virtual Status SetArcSegmentation(const TArcSegmentation& segmentation) noexcept = 0;
    virtual Status CreateObject(std::int32_t kind, Ref<PPlinetype>& object) noexcept = 0;
    virtual Status FreeObject(Ref<PPlinetype>& object, std::int32_t kind) noexcept = 0;
    virtual Status GetLines(Ref<IGeolibLines>& lines) noexcept = 0;
    virtual Status GetExtraA(Ref<IUnknown>& extra) noexcept = 0;
    virtual Status GetRects(Ref<IGeolibRects>& rects) noexcept = 0;
    virtual Status GetExtraB(Ref<IUnknown>& extra) noexcept = 0;
    virtual Status GetPolygons(Ref<IGeolibPolygons>& polygons) noexcept = 0;
    virtual Status GetExtraC(Ref<IUnknown>& extra) noexcept = 0;
};

inline constexpr char kGeolibPath[] = "DLL\\MVGEOLIB6.DLL";
inline constexpr char kGeolibExport[] = "MorvatGeolib";
using GeolibFactory = Status(Ref<IGeolib>& root) noexcept;

} // namespace mv
