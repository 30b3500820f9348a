#pragma once

#include "sdk/points.h"

#include <cstdint>
#include <span>

namespace mv {

struct ProfileScales {
    double horizontal;
    double vertical;
    double textHeight; // at 1:1000

    double Exaggeration() const { return horizontal / vertical; }
};

// Asking for them creates them.
struct ProfileLayers {
    ProfileLayers();

    std::uint8_t frame;
    std::uint8_t terrain;
    std::uint8_t reference;
};

// Adds the profile of the line from-to to the drawing. Its base line runs east from `from`, at the height of the
// lowest sample.
void DrawProfile(const TGeoPoint& from, const TGeoPoint& to, std::span<const TGeoPointZ> samples,
                 const ProfileScales& scales, const ProfileLayers& layers);

} // namespace mv
