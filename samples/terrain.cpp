/*
 * Builds a square of ground from triangles, two to a cell, lays winding roads over it and writes
 * both as one drawing. Ground depends only on column and row, so triangles that share a corner get
 * exactly the same position there.
 */
#include "samples/district.h"
#include "samples/sample.h"

#include <fmt/core.h>

namespace mv::samples {

namespace {

constexpr double kCell = 10;
constexpr int kSegmentsPerRoad = 8;
constexpr double kSegmentLength = 30;
constexpr double kRoadLane = 70;
constexpr double kRoadPitch = kSegmentsPerRoad * kSegmentLength + 10;

// Rolling hills, whose steepest flanks rise by 10 %.
Position Ground(int column, int row)
{
    const double along = column * kCell;
    const double across = row * kCell;
    // The steepest rise eastwards is 6 / 60 = 0.1, and heights stay between 944 and 956.
    const double height = 950 + 6 * std::sin(along / 60) * std::cos(across / 80);
    return At(along, across, std::round(height * 100) / 100);
}

Path Road(double along, double across)
{
    Path road;
    for (int vertex = 0; vertex <= kSegmentsPerRoad; ++vertex)
        road.vertices.push_back(At(along + vertex * kSegmentLength, across + 8 * std::sin(vertex * 0.9)));
    return road;
}

} // namespace

void WriteTerrain(const std::string& path, int parcels)
{
    DrawingFile drawing{.layers = {{"UCGEN", 0x506050}, {"YOL_ORTA", 0xE0E0E0}}};

    // Two triangles a cell and five a parcel make 2.5 cells a parcel: 360 gives the root of 900,
    // so 30 cells a side. The minimum of 25 makes the side 250, one road pitch, so that
    // `rowLength` below is at least 1 and not a zero divisor.
    const int cells = std::max(25, static_cast<int>(std::round(std::sqrt(parcels * 2.5))));
    for (int row = 0; row < cells; ++row)
        for (int column = 0; column < cells; ++column) {
            const Position southWest = Ground(column, row);
            const Position northEast = Ground(column + 1, row + 1);
            drawing.objects.push_back(Triangle("UCGEN", southWest, Ground(column + 1, row), northEast));
            drawing.objects.push_back(Triangle("UCGEN", southWest, northEast, Ground(column, row + 1)));
        }

    const int rowLength = static_cast<int>(cells * kCell / kRoadPitch);
    for (int road = 0; road < std::max(1, parcels / 10 / kSegmentsPerRoad); ++road)
        drawing.objects.push_back({"YOL_ORTA",
                                   Road(4 + road % rowLength * kRoadPitch, 21 + road / rowLength * kRoadLane),
                                   fmt::format("{}. Sokak", road + 1)});
    drawing.Write(path);
}

} // namespace mv::samples
