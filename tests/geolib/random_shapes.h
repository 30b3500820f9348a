// Random shapes, and GEOS asked about them in the plainest way, to hold the library's answers against.
#pragma once

#include "sdk/shape.h"

#include <geos_c.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <span>
#include <vector>

namespace mv::test {

// Shapes on a coarse lattice, so that they often share edges, with noise of about the tolerance on top.
class RandomShapes {
public:
    static constexpr double kTolerance = 0.05;

    struct DestroyGeometry {
        void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy(geometry); }
    };
    using Geometry = std::unique_ptr<GEOSGeometry, DestroyGeometry>;

    // In metres from a corner of the lattice.
    struct Offset {
        double x;
        double y;
    };
    using Ring = std::vector<Offset>;

    RandomShapes() { initGEOS(nullptr, nullptr); }
    ~RandomShapes() { finishGEOS(); }
    RandomShapes(const RandomShapes&) = delete;
    RandomShapes& operator=(const RandomShapes&) = delete;

    int Below(int end) { return static_cast<int>(random_() % end); }
    double Between(double low, double high) { return std::lerp(low, high, Below(100000) / 1e5); }

    void NewRound()
    {
        angle_ = Below(4) == 0 ? 0 : Between(0, 7);
        noise_ = std::array{0.0, 0.001, 0.02, 0.05}[Below(4)];
    }

    TGeoPoint Place(Offset v)
    {
        v = {v.x + Between(-noise_, noise_), v.y + Between(-noise_, noise_)};
        return {4412345.678 + (v.x * std::cos(angle_) - v.y * std::sin(angle_)),
                487654.321 + (v.x * std::sin(angle_) + v.y * std::cos(angle_))};
    }

    Offset Node() { return {5.0 * Below(7), 5.0 * Below(7)}; }

    // Columns of random heights side by side: a box, an L, a U, stairs, or lobes joined by a neck.
    Ring Columns()
    {
        Offset at = Node();
        Ring ring{at};
        for (int count = 1 + Below(4); count > 0; --count) {
            const double top = at.y + std::array{0.04, 0.08, 5.0, 5.0, 10.0, 10.0, 15.0, 30.0}[Below(8)];
            ring.insert(ring.end(), {{at.x, top}, {at.x + 5, top}});
            at.x += 5;
        }
        ring.push_back(at);
        return ring;
    }

    Ring Scribble()
    {
        Ring ring(3 + Below(3));
        std::ranges::generate(ring, [&] { return Node(); });
        return ring;
    }

    // From now on, every edge of a ring is that many short ones, a millimetre aside by turns, as on a digitised
    // curve.
    void Densify(int pieces) { pieces_ = pieces; }

    void Add(Shape& shape, Ring ring, bool isHole)
    {
        constexpr double kAside = 0.001;
        if (Below(2))
            std::ranges::reverse(ring);
        std::vector<TGeoPoint> corners(ring.size());
        std::ranges::transform(ring, corners.begin(), [&](const Offset& v) { return Place(v); });
        shape.StartPath(isHole);
        const std::size_t first = shape.vertices.size();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const TGeoPoint& from = corners[i];
            const TGeoPoint& to = corners[(i + 1) % corners.size()];
            const double length = std::hypot(to.X - from.X, to.Y - from.Y);
            for (int piece = 0; piece < pieces_; ++piece) {
                const double along = static_cast<double>(piece) / pieces_;
                const double aside = piece % 2 == 1 && length > 0 ? kAside / length : 0;
                shape.vertices.push_back({from.X + along * (to.X - from.X) - aside * (to.Y - from.Y),
                                          from.Y + along * (to.Y - from.Y) + aside * (to.X - from.X), 0});
            }
        }
        shape.vertices.push_back(shape.vertices[first]);
    }

    // A box, a box with a hole, a scribble, or columns; with `parts`, now and then two columns far apart.
    Shape RandomShape(bool parts = false)
    {
        Shape shape;
        const int kind = Below(8);
        if (kind <= 1)
            Add(shape, {{-5, -5}, {0, -5}, {25, -5}, {50, -5}, {50, 30}, {50, 65}, {-5, 65}}, false);
        if (kind >= 1)
            Add(shape, kind == 2 ? Scribble() : Columns(), kind == 1);
        if (parts && kind >= 5) {
            constexpr double kApart = 100;
            Ring far = Columns();
            std::ranges::for_each(far, [](Offset& v) { v.x += kApart; });
            Add(shape, std::move(far), false);
        }
        return shape;
    }

    static GEOSCoordSequence* Sequence(std::span<const TGeoPoint3D> path)
    {
        return GEOSCoordSeq_copyFromBuffer(&path[0].X, path.size(), 1, 0);
    }

    static Geometry Line(std::span<const TGeoPoint3D> path)
    {
        return Geometry(GEOSGeom_createLineString(Sequence(path)));
    }

    // Each outer ring with the holes that follow it, made valid.
    static Geometry Polygon(const Shape& shape)
    {
        std::vector<GEOSGeometry*> polygons;
        for (std::size_t path = 0; path < shape.PathCount(); ++path) {
            GEOSGeometry* outer = GEOSGeom_createLinearRing(Sequence(shape.Path(path)));
            std::vector<GEOSGeometry*> holes;
            while (path + 1 < shape.PathCount() && shape.IsHole(path + 1))
                holes.push_back(GEOSGeom_createLinearRing(Sequence(shape.Path(++path))));
            polygons.push_back(GEOSGeom_createPolygon(outer, holes.data(), holes.size()));
        }
        const Geometry raw(GEOSGeom_createCollection(GEOS_MULTIPOLYGON, polygons.data(), polygons.size()));
        GEOSMakeValidParams* params = GEOSMakeValidParams_create();
        GEOSMakeValidParams_setMethod(params, GEOS_MAKE_VALID_STRUCTURE);
        GEOSMakeValidParams_setKeepCollapsed(params, 0);
        Geometry valid(GEOSMakeValidWithParams(raw.get(), params));
        GEOSMakeValidParams_destroy(params);
        return valid;
    }

    static double AreaOf(const GEOSGeometry* geometry)
    {
        double area = 0;
        GEOSArea(geometry, &area);
        return area;
    }
    static double AreaOf(const Geometry& geometry) { return AreaOf(geometry.get()); }

    static bool IsThin(const GEOSGeometry* geometry)
    {
        return GEOSisEmpty(Geometry(GEOSBuffer(geometry, -kTolerance / 2, 8)).get());
    }
    static bool IsThin(const Geometry& geometry) { return IsThin(geometry.get()); }

private:
    std::mt19937 random_{2024};
    double angle_ = 0;
    double noise_ = 0;
    int pieces_ = 1;
};

} // namespace mv::test
