/*
 * Pairs the reader's Open and Close with the object's life and answers height queries, asking the
 * reader first and the host only when there is no reader or it gives no height.
 */
#include "mvcontrol/tools/elevation_reader.h"

#include "mvcontrol/frame/host_access.h"

namespace mv {

ElevationReader::ElevationReader() : reader_(GetHostObject<IMorvatReferenceZReader>())
{
    if (reader_)
        reader_->Open(kReserved);
}

ElevationReader::~ElevationReader()
{
    if (reader_)
        reader_->Close();
}

std::optional<float> ElevationReader::GetElevation(const TGeoPoint& point) const
{
    float z = 0;
    if (reader_ && reader_->GetZ(point, z))
        return z;
    TObjectRec triangle{};
    if (Ask(MorvatApi(), &IMorvat::GetElevationAt, point, z, triangle) != kNoHandle)
        return z;
    return std::nullopt;
}

} // namespace mv
