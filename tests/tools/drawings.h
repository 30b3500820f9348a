// Drawings are made, and looked at, in metres east and north of the tests' origin.
#pragma once

#include "tests/support/host_run.h"
#include "tests/support/module_test.h"

#include <fmt/core.h>

namespace mv::test {

inline samples::Position At(double east, double north, double z = 0)
{
    return {kEast + east, kNorth + north, z};
}

inline std::string Shown(const TGeoPoint3D& point)
{
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000 + 0.0; };
    return fmt::format("{:g},{:g}", rounded(point.Y - kEast), rounded(point.X - kNorth));
}

// "<layer> <name or text> <east>,<north> …"
inline std::string Shown(const host::Drawing& drawing, const host::Object& object)
{
    std::string line = drawing.Layers()[object.layer].name;
    if (const std::string label = object.inscription ? object.inscription->text : object.name; !label.empty())
        line += " " + label;
    for (const TGeoPoint3D& vertex : object.shape ? object.shape->vertices : std::vector{object.position})
        line += " " + Shown(vertex);
    return line;
}

// From the object `first` on, with each block reference replaced by what it shows.
inline Lines Contents(const host::Drawing& drawing, Handle first = 0)
{
    Lines lines;
    for (Handle handle = first; handle < drawing.Count(); ++handle) {
        const host::Object& object = drawing[handle];
        if (object.type == ObjectKind::Block)
            for (const host::Object& member : drawing.Explode(object))
                lines.push_back(Shown(drawing, member));
        else if (object.block == host::kNoBlock)
            lines.push_back(Shown(drawing, object));
    }
    return lines;
}

inline host::Drawing Saved(std::string_view name)
{
    return host::Drawing::Open(InSandbox(name));
}

} // namespace mv::test
