/*
 * Draws a terrain profile as a chart in the current drawing. DrawProfile lays a baseline from the
 * starting point, turns samples into stations with a foot on that line and a top at the scaled
 * height, and joins the tops into the terrain line. The helpers add a station's point and label,
 * while a GroupScope keeps everything in one group.
 */
#include "mvcontrol/tools/profile_drawing.h"

#include "mvcontrol/frame/drawing.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/frame/units.h"
#include "mvcontrol/lib/numbers.h"
#include "mvcontrol/lib/plane.h"

#include <algorithm>

namespace mv {

namespace {

// Red sits in the lowest byte, so yellow, red with green, is 0x00FFFF.
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kRed = 0x0000FF;
constexpr int kStationDecimals = 2;

// What is added during its life joins the group.
class GroupScope {
public:
    explicit GroupScope(const ShortText& name) { Check(host_.SetGroupName(name)); }
    // A destructor must not throw, so a failure to clear the name is ignored, where the
    // constructor checks its own call.
    ~GroupScope() { Ignore(host_.SetGroupName({})); }
    GroupScope(const GroupScope&) = delete;
    GroupScope& operator=(const GroupScope&) = delete;

private:
    IMorvat& host_ = MorvatApi();
};

// A sample, and where the profile shows it.
struct Station {
    double distance;
    float z;
    TGeoPoint foot;
    TGeoPoint top;
};

void AddStationPoint(const Station& station, std::uint8_t layer)
{
    TObjectRec point = Ask(MorvatApi(), &IMorvat::PrepareResultRecord, ObjectKind::Point);
    point.Layer = layer;
    point.X = station.top.X;
    point.Y = station.top.Y;
    // The true height, though the point is placed at the exaggerated one.
    point.Z = station.z;
    point.Name = FloatToText(kStationDecimals, {}, station.distance);
    Check(MorvatApi().AddObject(point));
}

void AddElevationLabel(const Station& station, const ProfileScales& scales, std::uint8_t layer)
{
    constexpr std::int32_t kPlainText = 0;
    constexpr double kLevel = 0;
    // One millimetre of the printed sheet in ground metres: at a horizontal scale of 2000 it is 2,
    // so a text height of 3 becomes 6.
    const double millimetre = scales.horizontal / 1000;
    Check(MorvatApi().AddObject(Ask(MorvatApi(), &IMorvat::MakeTextRecord,
                                    MakePoint(station.top.Y, station.top.X + millimetre),
                                    FloatToText(Precisions().PrecisionElevation, {}, station.z), kReserved,
                                    kPlainText, millimetre * scales.textHeight, kLevel, TextAnchor::Left, layer)));
}

} // namespace

ProfileLayers::ProfileLayers()
    : frame(RequireLayer("PROF", kWhite)), terrain(RequireLayer("PROF_Z", kYellow)),
      reference(RequireLayer("PROF_REF", kRed))
{}

void DrawProfile(const TGeoPoint& from, const TGeoPoint& to, std::span<const TGeoPointZ> samples,
                 const ProfileScales& scales, const ProfileLayers& layers)
{
    // The baseline runs along Y whatever the direction of the road, as long as the segment is in
    // plan: from (0, 0) to (300, 400) it ends at (0, 500).
    const TGeoPoint end{from.X, from.Y + PointDistance(from, to)};
    // The minimum of an empty range is undefined, hence the test.
    const double lowest = samples.empty() ? 0 : std::ranges::min(samples, {}, &TGeoPointZ::Z).Z;
    const auto stationOf = [&](const TGeoPointZ& sample) {
        const double distance = PointDistance(from, Plan(sample));
        // Heights count from the lowest sample, which so lies on the baseline. With a lowest of
        // 100 and an exaggeration of 10, a sample at 104 stands 40 above it.
        const double height = (sample.Z - lowest) * scales.Exaggeration();
        return Station{distance, sample.Z, LineOffsetPoint(from, end, distance, 0),
                       LineOffsetPoint(from, end, distance, -height)};
    };

    // Has to come before the first object is added, and lasts to the end of the function, also
    // when a call throws.
    const GroupScope group("@PRO");
    AddTwoPointObject(from, end, layers.frame);
    for (std::size_t next = 1; next < samples.size(); ++next) {
        const Station station = stationOf(samples[next - 1]);
        AddStationPoint(station, layers.terrain);
        AddTwoPointObject(station.foot, station.top, layers.frame);
        AddElevationLabel(station, scales, layers.frame);
        // Tops are joined in the order given, so the samples must come sorted by their distance
        // from the start.
        AddTwoPointObject(station.top, stationOf(samples[next]).top, layers.terrain);
    }
}

} // namespace mv
