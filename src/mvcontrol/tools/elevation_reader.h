#pragma once

#include "sdk/services.h"

#include <optional>

namespace mv {

// The host's elevation reader, when it has one, open for the length of a scope.
class ElevationReader {
public:
    ElevationReader();
    ~ElevationReader();
    ElevationReader(const ElevationReader&) = delete;
    ElevationReader& operator=(const ElevationReader&) = delete;

    // The reader's height, or else the host's own; nothing where neither has terrain.
    std::optional<float> GetElevation(const TGeoPoint& point) const;

private:
    Ref<IMorvatReferenceZReader> reader_;
};

} // namespace mv
