/*
 * Gives the height of the terrain at a point. ElevationReader answers a module's GetZ through
 * ElevationAt, which tries the triangles around the point until one yields a height. Whether there
 * was one is told by the triangle's handle and not by z, as 0 is a height like any other.
 */
#include "host/services/services.h"

namespace mv::host {

namespace {

// So that a point on the rim of the terrain still meets its triangle.
constexpr double kMargin = 0.001;

// It reads the current drawing, which needs no opening.
class ElevationReader final : public Implements<IMorvatReferenceZReader> {
public:
    explicit ElevationReader(Workspace& workspace) : host_(workspace) {}

private:
    void Open(std::int32_t) noexcept override {}
    void Close() noexcept override {}

    bool GetZ(const TGeoPoint& point, float& z) noexcept override
    {
        // A failure ends up like a point off the terrain: z is 0 and the answer is false.
        const Elevation elevation = OrElse(Elevation(), [&] { return ElevationAt(host_, point); });
        z = elevation.z;
        return elevation.triangle != kNoHandle;
    }

    Workspace& host_;
};

} // namespace

Elevation ElevationAt(Workspace& workspace, const TGeoPoint& point)
{
    const TDoubleRect window = Grown(RectAt(point), kMargin);
    std::vector<Handle> candidates;
    workspace.drawing.Find({.area = &window, .types = {ObjectKind::Triangle}}, candidates);
    for (const Handle handle : candidates) {
        TObjectRec triangle;
        workspace.records.Read(handle, triangle);
        // Find goes by the search window, so a candidate need not hold the point; the geometry
        // library decides.
        if (float z = 0; Ask(workspace.geolib.Polygons(), &IGeolibPolygons::TriangleZAtPoint, point, triangle, z))
            return {z, handle};
    }
    return {};
}

Ref<IMorvatReferenceZReader> NewElevationReader(Workspace& workspace)
{
    return MakeRef<ElevationReader>(workspace);
}

} // namespace mv::host
