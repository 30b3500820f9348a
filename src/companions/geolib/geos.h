// GEOS, for what the cheap tests cannot settle. Its failures are thrown as Errors.
#pragma once

#include "sdk/shape.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

struct GEOSContextHandle_HS;
struct GEOSGeom_t;

namespace mv::geolib {

class Geos;

// A geometry of GEOS; what Geos hands out is a valid area. It must not outlive the Geos that made it.
class Surface {
public:
    Surface Intersection(const Surface& other) const;
    Surface Difference(const Surface& other) const;
    // What is left after moving every boundary inwards by the distance, with round corners.
    Surface Shrunk(double distance) const;

    double Area() const;
    // Without the lines and points that an overlay leaves where boundaries only touch.
    std::vector<Shape> Polygons() const;

private:
    friend class Geos;

    struct Destroy {
        GEOSContextHandle_HS* context;
        void operator()(GEOSGeom_t* geometry) const;
    };

    // Takes over what a call of GEOS returned; null is that call's failure.
    Surface(const Geos& geos, GEOSGeom_t* geometry);

    bool IsEmpty() const;
    Shape ToShape(const GEOSGeom_t* polygon) const;
    void AddRing(Shape& shape, const GEOSGeom_t* ring, bool isHole) const;

    const Geos* geos_;
    std::unique_ptr<GEOSGeom_t, Destroy> geometry_;
};

// One computation's context. It is cheap to make, so that nothing of GEOS is held between calls.
class Geos {
public:
    Geos();
    ~Geos();
    Geos(const Geos&) = delete;
    Geos& operator=(const Geos&) = delete;

    // The area that the shape's Figure covers. Its coordinates must be finite.
    Surface Repaired(const Shape& shape) const;

private:
    friend class Surface;

    Surface Enclosed(std::span<const TGeoPoint3D> path) const;
    Surface WoundAround(const Surface& invalid) const;
    Surface United(std::vector<Surface> surfaces) const;
    [[noreturn]] void Fail() const;
    template <class T> T* Checked(T* result) const;
    void Checked(int succeeded) const;

    GEOSContextHandle_HS* context_;
    std::string failure_;
};

} // namespace mv::geolib
