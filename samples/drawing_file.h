// Writes a drawing as any GIS tool would, without the host's code. Positions have the easting first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace mv::samples {

struct Position {
    double east = 0;
    double north = 0;
    double z = 0;
};

// A ring is closed when it is written.
using Ring = std::vector<Position>;

struct Path {
    std::vector<Position> vertices;
};

struct Polygon {
    Ring outline;
    std::vector<Ring> holes;
};

using MultiPolygon = std::vector<Polygon>;
using Geometry = std::variant<std::monostate, Position, Path, Polygon, MultiPolygon>;

struct Feature {
    std::string layer;
    Geometry geometry;
    std::string name;
    std::string code;
    double deedArea = 0;
    std::optional<std::int64_t> link;
    std::optional<int> type;
    std::string text;
};

struct Layer {
    std::string name;
    int color = 0xFFFFFF;
    int style = 0;
};

struct DrawingFile {
    std::vector<Feature> objects;
    std::vector<Layer> layers;
    std::vector<std::pair<std::string, std::string>> items;

    // Replaces the file, making its folder when that is missing.
    void Write(const std::string& path) const;
};

Polygon Rectangle(double east, double north, double width, double height);
Feature Triangle(std::string layer, const Position& a, const Position& b, const Position& c);
double Area(const Ring& ring);

// Every layer that the land registry defines.
std::vector<Layer> LandRegistryLayers();

} // namespace mv::samples
