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

// The library leaves out every piece that is nowhere wider than the tolerance, so any piece that is left lies in
// A; and however many there are, together they tell how much of B that is.
Coverage CoverageOf(const Pline& a, const Pline& b)
{
    const Intersection common(a, b);
    const std::int32_t count = common.Count();
    if (count == 0)
        return {};
    double covered = 0;
    for (std::int32_t index = 0; index < count; ++index)
        covered += common.Piece(index).Area();
    const double own = b.Area();
    const bool whole = IsBelowEpsilon(own - covered);
    return {.whole = whole, .part = !whole, .area = own};
}

bool PolygonsOverlap(const Pline& a, const Pline& b)
{
    return Intersection(a, b).Count() > 0;
}

} // namespace mv
