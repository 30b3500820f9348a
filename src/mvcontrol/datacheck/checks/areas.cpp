// How the areas of blocks, parcels, buildings and easements lie on one another.
#include "mvcontrol/datacheck/checks/checks.h"
#include "mvcontrol/datacheck/coverage.h"

#include <algorithm>
#include <vector>

namespace mv {

namespace {

// A parcel counts in full, even when only some of it is in the block or none of it in the check area.
ParcelTotals TotalsOfParcels(const CheckFrame& check, const DrawingObject& block)
{
    ParcelTotals totals;
    for (const DrawingObject& parcel : check.ParcelsIn(block.Box()))
        if (const Coverage coverage = CoverageOf(block.shape, parcel.shape); coverage.part || coverage.whole) {
            check.PlaceInBlock(parcel);
            totals.deed += parcel.rec.DeedArea;
            totals.computed += coverage.area;
        }
    return totals;
}

// Both totals at once, since the two area checks of a run would find the same parcels in each block.
const ParcelTotals& RememberedTotalsOfParcels(CheckFrame& check, const DrawingObject& block)
{
    std::unordered_map<Handle, ParcelTotals>& remembered = check.Memory().parcelTotals;
    if (const auto found = remembered.find(block.handle); found != remembered.end())
        return found->second;
    return remembered.emplace(block.handle, TotalsOfParcels(check, block)).first->second;
}

// A subject cuts each parcel that it has ground in common with but does not lie wholly in, whether the parcel lies
// partly or wholly under it: a building over two whole parcels cuts both.
bool Cuts(const Pline& subject, const Pline& parcel)
{
    return !parcel.IsDisjoint(subject) && PolygonCoversPart(parcel, subject);
}

void ReportThoseCuttingParcels(CheckFrame& check, const PolygonSet& subjects, const TableText& line)
{
    for (const DrawingObject& subject : subjects)
        if (std::ranges::any_of(check.ParcelsAround(subject),
                                [&](const DrawingObject& parcel) { return Cuts(subject.shape, parcel.shape); }))
            check.Report(subject, line(subject.Name()));
}

} // namespace

// No two parcels have any ground in common, also where one of them lies beyond the check area.
void CheckIntersectingParcels(CheckFrame& check)
{
    PolygonSet parcels = check.Evidence(check.Active().parcels, Within::Tolerance);
    std::vector<PolygonSet::Place> overlapping;
    check.Attempt(strings::kOverlapSearchFailed(), [&] {
        parcels.FindIntersecting(overlapping, [&](const TDoubleRect& box) { return check.Judges(box); });
    });
    for (const PolygonSet::Place place : overlapping) {
        const DrawingObject& parcel = parcels.At(place);
        check.Report(parcel, parcel.Name());
    }
}

// The parcels of a block add up to the block. Deed areas that agree by all being 0 were never entered.
void CheckAreaTotals(CheckFrame& check, AreaSource source)
{
    const bool byDeed = source == AreaSource::Deed;
    const TableText& differ = byDeed ? strings::kDeedTotalsDiffer : strings::kComputedTotalsDiffer;
    for (const DrawingObject& block : check.Blocks()) {
        const double own = byDeed ? block.rec.DeedArea : block.shape.Area();
        const ParcelTotals& totals = RememberedTotalsOfParcels(check, block);
        const double total = byDeed ? totals.deed : totals.computed;
        if (byDeed && check.IsBelow(own) && check.IsBelow(total))
            check.Report(block, strings::kDeedTotalsZero(block.Name()));
        else if (check.IsAbove(total - own))
            check.Report(block, differ(block.Name(), own, total));
    }
}

// A parcel lies wholly inside a block or wholly outside it.
void CheckParcelsCrossingBlock(CheckFrame& check)
{
    for (const DrawingObject& block : check.Blocks())
        for (const DrawingObject& parcel : check.ParcelsAround(block)) {
            if (block.shape.IsDisjoint(parcel.shape))
                continue;
            const Coverage coverage = CoverageOf(block.shape, parcel.shape);
            if (coverage.part || coverage.whole)
                check.PlaceInBlock(parcel);
            if (coverage.part)
                check.Report(parcel, strings::kParcelCrossesBlock(block.Name(), parcel.Name()));
        }
}

// A building stands on one parcel.
void CheckBuildingsCuttingParcels(CheckFrame& check)
{
    ReportThoseCuttingParcels(check, check.Polygons(check.Active().buildings), strings::kBuildingCutsParcel);
}

// An easement lies on one parcel.
void CheckEasementsCuttingParcels(CheckFrame& check)
{
    ReportThoseCuttingParcels(check, check.Polygons(check.Active().easements), strings::kEasementCutsParcel);
}

} // namespace mv
