#include "mvcontrol/datacheck/coverage.h"

#include "mvcontrol/frame/drawing.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/lib/geolib_binding.h"
#include "mvcontrol/lib/tolerance.h"

namespace mv {

namespace {

// The pieces that two polygons have in common. They never reach the drawing.
class Intersection {
public:
    Intersection(const Pline& a, const Pline& b) : Intersection()
    {
        const auto operation = Ask(GeolibPolygons(), &IGeolibPolygons::NewPolygonOperation);
        const TObjectRec blank = Ask(MorvatApi(), &IMorvat::PrepareResultRecord, ObjectKind::Polyline);
        Ask(*operation, &IPolygonOperation::Execute, PolygonOperator::Intersection, *a, *b, blank, kReserved,
            kReserved, *pieces_);
    }
    ~Intersection() { Ignore(pieces_->Clear()); }
    Intersection(const Intersection&) = delete;
    Intersection& operator=(const Intersection&) = delete;

    std::int32_t Count() const { return Ask(*pieces_, &IPolylineCollection::GetCount); }

    Pline Piece(std::int32_t index) const
    {
        TObjectRec rec;
        Handle handle = kNoHandle;
        Ref<PPlinetype> piece;
        Check(pieces_->GetItem(index, rec, handle, piece, kReserved));
        return Pline(std::move(piece));
    }

private:
    // Delegating to this makes the object whole first, so that a failed operation is cleared too.
    Intersection() = default;

    Ref<IPolylineCollection> pieces_ = NewObjectCollection();
};

} // namespace

Coverage CoverageOf(const Pline& a, const Pline& b)
{
    const Intersection common(a, b);
    if (common.Count() != 1)
        return {};
    const double own = b.Area();
    const double covered = common.Piece(0).Area();
    return {.whole = IsBelowEpsilon(own - covered), .part = covered < own, .area = own};
}

bool PolygonsOverlap(const Pline& a, const Pline& b)
{
    return Intersection(a, b).Count() > 0;
}

} // namespace mv
