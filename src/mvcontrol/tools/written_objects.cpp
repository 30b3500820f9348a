#include "mvcontrol/tools/written_objects.h"

#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/lib/tolerance.h"

#include <cmath>
#include <functional>
#include <string_view>

namespace mv {

namespace {

// When two are the same, no number of their places differs by more than two tolerances: each vertex may be off by
// one, and the end of a closed ring by one more. The third takes in the rounding of the sums.
constexpr double kReachInTolerances = 3;

// A point's place has two numbers; the others stay 0.
int DimensionsOf(const TObjectRec& rec)
{
    return rec.ObjectType == ObjectKind::Point ? 2 : 4;
}

TWriteObjectList::Place PlaceOf(const TObjectRec& rec, const Pline& geometry)
{
    if (rec.ObjectType == ObjectKind::Point)
        return {rec.X, rec.Y, 0, 0};
    const TDoubleRect extent = geometry.Extent();
    double sumX = 0;
    double sumY = 0;
    int count = 0;
    for (const auto& [from, to] : geometry.Segments()) {
        sumX += (from.X - extent.MinX) + (to.X - extent.MinX);
        sumY += (from.Y - extent.MinY) + (to.Y - extent.MinY);
        ++count;
    }
    // Measured from the corner, the sums keep the precision of the coordinates.
    const double meanX = count == 0 ? 0 : sumX / (2.0 * count);
    const double meanY = count == 0 ? 0 : sumY / (2.0 * count);
    return {extent.MinX, extent.MinY, extent.MinX + meanX, extent.MinY + meanY};
}

// Not -0, whose bits differ.
double CellNumber(double value, double cellSize)
{
    return std::floor(value / cellSize) + 0.0;
}

// Cells are four times as wide as the reach. What lies within reach of a place lies in the place's own cell, and
// in the neighbour beyond the nearer edge when that is within a quarter of the width, a margin that no rounding
// of the place undoes. The second number is the own cell again when the neighbour is not needed.
std::array<double, 2> CellsNear(double value, double cellSize)
{
    const double own = CellNumber(value, cellSize);
    const double within = value / cellSize - own;
    return {own, within < 0.25 ? own - 1 : within > 0.75 ? own + 1 : own};
}

} // namespace

TWriteObjectList::TWriteObjectList() : cellSize_(4 * kReachInTolerances * GetEpsilon()) {}

void TWriteObjectList::Key::SetCell(const Place& number)
{
    cell = number;
    hash = nameHash;
    for (const double part : cell)
        hash = hash * 0x9E3779B97F4A7C15U + std::hash<double>()(part);
}

TWriteObjectList::Key TWriteObjectList::NamedKey(const TObjectRec& rec, std::string_view name)
{
    const std::size_t nameHash = std::hash<std::string_view>()(name) ^ static_cast<std::size_t>(rec.ObjectType);
    return {{}, rec.ObjectType, std::string(name), nameHash, 0};
}

TWriteObjectList::Key TWriteObjectList::CellOf(const TObjectRec& rec, std::string_view name,
                                               const Place& place) const
{
    Place cell{};
    for (int dimension = 0; dimension < DimensionsOf(rec); ++dimension)
        cell[dimension] = CellNumber(place[dimension], cellSize_);
    Key key = NamedKey(rec, name);
    key.SetCell(cell);
    return key;
}

void TWriteObjectList::AddIndexEntry(Handle written, const TObjectRec& rec, std::string_view name,
                                     const Pline& geometry)
{
    index_.emplace(CellOf(rec, name, PlaceOf(rec, geometry)), written);
}

Handle TWriteObjectList::FindWrittenObject(const TObjectRec& rec, std::string_view name, const Pline& geometry)
{
    const Place place = PlaceOf(rec, geometry);
    const int dimensions = DimensionsOf(rec);
    std::array<std::array<double, 2>, 4> near{};
    for (int dimension = 0; dimension < dimensions; ++dimension)
        near[dimension] = CellsNear(place[dimension], cellSize_);
    // Each corner of the box of cells around the place, once.
    Key key = NamedKey(rec, name);
    for (unsigned corner = 0; corner < 1U << dimensions; ++corner) {
        bool repeated = false;
        Place cell{};
        for (int dimension = 0; dimension < dimensions; ++dimension) {
            const unsigned side = corner >> dimension & 1U;
            repeated = repeated || (side == 1 && near[dimension][1] == near[dimension][0]);
            cell[dimension] = near[dimension][side];
        }
        if (repeated)
            continue;
        key.SetCell(cell);
        const auto [first, last] = index_.equal_range(key);
        for (auto entry = first; entry != last; ++entry)
            if (IsSameWrittenObject(entry->second, rec, geometry))
                return entry->second;
    }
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
