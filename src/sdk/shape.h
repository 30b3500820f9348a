// What a polyline holds, as the host and the geometry library hand it to each other without copying.
#pragma once

#include "sdk/points.h"
#include "sdk/ref.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace mv {

// One or more paths, one after the other. A closed ring repeats its first vertex at its end, and a hole
// follows the outer ring that it lies in.
struct Shape {
    struct PathStart {
        std::uint32_t firstVertex;
        bool isHole;
    };

    std::vector<TGeoPoint3D> vertices;
    std::vector<PathStart> furtherPaths; // all but the first, so that the common shape is one allocation

    std::size_t PathCount() const { return vertices.empty() ? 0 : 1 + furtherPaths.size(); }
    bool IsHole(std::size_t path) const { return path > 0 && furtherPaths[path - 1].isHole; }

    std::span<const TGeoPoint3D> Path(std::size_t path) const
    {
        const std::size_t begin = path == 0 ? 0 : furtherPaths[path - 1].firstVertex;
        const std::size_t end = path < furtherPaths.size() ? furtherPaths[path].firstVertex : vertices.size();
        return std::span(vertices).subspan(begin, end - begin);
    }

    // The vertices added from now on form a new path.
    void StartPath(bool isHole = false)
    {
        if (!vertices.empty())
            furtherPaths.push_back({static_cast<std::uint32_t>(vertices.size()), isHole});
    }

    TDoubleRect Extent() const
    {
        TDoubleRect extent = EmptyDoubleRect;
        for (const TGeoPoint3D& vertex : vertices)
            extent = United(extent, RectAt(Plan(vertex)));
        return extent;
    }
};

// Null is the empty shape. It is freed by the code that made it, so the geometry library has to stay loaded
// for as long as anybody holds one of its shapes.
using SharedShape = std::shared_ptr<const Shape>;

// Every PPlinetype answers to this. Plain calls.
struct IShapeHolder : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B201"};

    virtual SharedShape GetShape() noexcept = 0;
    virtual void SetShape(SharedShape shape) noexcept = 0;
};

} // namespace mv
