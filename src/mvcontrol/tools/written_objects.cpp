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

// Cells are twice as wide as the reach, so that around a place at most two of them in each direction need looking
// at.
double CellNumber(double value, double cellSize)
{
    return std::floor(value / cellSize) + 0.0; // not -0, whose bits differ
}

} // namespace

TWriteObjectList::TWriteObjectList() : reach_(kReachInTolerances * GetEpsilon()), cellSize_(2 * reach_) {}

std::size_t TWriteObjectList::KeyHash::operator()(const Key& key) const noexcept
{
    std::size_t hash = std::hash<std::string_view>()(key.name.Bytes()) ^ static_cast<std::size_t>(key.type);
    for (const double number : key.cell)
        hash = hash * 0x9E3779B97F4A7C15U + std::hash<double>()(number);
    return hash;
}

TWriteObjectList::Key TWriteObjectList::CellOf(const TObjectRec& rec, const Place& place) const
{
    Key key{rec.ObjectType, rec.Name, {}};
    for (int dimension = 0; dimension < DimensionsOf(rec); ++dimension)
        key.cell[dimension] = CellNumber(place[dimension], cellSize_);
    return key;
}

void TWriteObjectList::AddIndexEntry(Handle written, const TObjectRec& rec, const Pline& geometry)
{
    index_.emplace(CellOf(rec, PlaceOf(rec, geometry)), written);
}

Handle TWriteObjectList::FindWrittenObject(const TObjectRec& rec, const Pline& geometry)
{
    const Place place = PlaceOf(rec, geometry);
    const int dimensions = DimensionsOf(rec);
    Place low{};
    Place high{};
    for (int dimension = 0; dimension < dimensions; ++dimension) {
        low[dimension] = CellNumber(place[dimension] - reach_, cellSize_);
        high[dimension] = CellNumber(place[dimension] + reach_, cellSize_);
    }
    // Each cell within reach once: in each direction the low one, and the high one when it is another.
    Key key{rec.ObjectType, rec.Name, {}};
    for (unsigned corner = 0; corner < 1U << dimensions; ++corner) {
        bool repeated = false;
        for (int dimension = 0; dimension < dimensions; ++dimension) {
            const bool upper = (corner >> dimension & 1U) != 0;
            repeated = repeated || (upper && high[dimension] == low[dimension]);
            key.cell[dimension] = upper ? high[dimension] : low[dimension];
        }
        if (repeated)
            continue;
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
