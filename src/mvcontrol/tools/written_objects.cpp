#include "mvcontrol/tools/written_objects.h"

#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/lib/tolerance.h"

#include <numbers>

namespace mv {

namespace {

// Measures across a slant that no grid of survey points follows.
constexpr double Across(double x, double y)
{
    return x + y / std::numbers::phi;
}

// One number for where an object lies: the corner of its extent plus the mean of its segments' middles. It is the
// same from any start and in either direction, and it tells nested rings and the lines of a fan apart.
double Whereabouts(const TObjectRec& rec, const Pline& geometry)
{
    if (rec.ObjectType == ObjectKind::Point)
        return Across(rec.X, rec.Y);
    const TDoubleRect extent = geometry.Extent();
    const auto segments = geometry.Segments();
    double middle = 0;
    for (const auto& [from, to] : segments)
        middle += Across(from.X + to.X, from.Y + to.Y) / (2.0 * std::size(segments));
    return Across(extent.MinX, extent.MinY) + middle;
}

// Both terms move by less than two tolerances when every vertex moves by one, and a ring may be open by another.
constexpr double kReachInTolerances = 8;

} // namespace

void TWriteObjectList::AddIndexEntry(Handle written, const TObjectRec& rec, const Pline& geometry)
{
    index_.emplace(Key{rec.ObjectType, rec.Name, Whereabouts(rec, geometry)}, written);
}

Handle TWriteObjectList::FindWrittenObject(const TObjectRec& rec, const Pline& geometry)
{
    const double place = Whereabouts(rec, geometry);
    const double reach = kReachInTolerances * GetEpsilon();
    const Key first{rec.ObjectType, rec.Name, place - reach};
    const Key last{rec.ObjectType, rec.Name, place + reach};
    for (auto entry = index_.lower_bound(first); entry != index_.end() && entry->first <= last; ++entry)
        if (IsSameWrittenObject(entry->second, rec, geometry))
            return entry->second;
    return kNoHandle;
}

bool TWriteObjectList::IsSameWrittenObject(Handle written, const TObjectRec& rec, const Pline& geometry)
{
    TObjectRec other{};
    Check(MorvatApi().ReadObject(written, other, readBack_.Get()));
    return rec.ObjectType == ObjectKind::Point ? PointsEqual(Plan(rec), Plan(other))
                                               : geometry.IsSameGeometry(readBack_);
}

} // namespace mv
