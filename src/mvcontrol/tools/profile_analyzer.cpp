#include "mvcontrol/tools/profile_analyzer.h"

#include "mvcontrol/frame/drawing.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/frame/object_scan.h"
#include "mvcontrol/frame/units.h"
#include "mvcontrol/lib/plane.h"
#include "platform/locale.h"

#include <cmath>
#include <limits>

namespace mv {

namespace {

constexpr std::int32_t kTextColor = 4;
constexpr double kMarkWidth = 3;

Pline ReadRoadPolyline(const TObjectRec& rec)
{
    Pline road;
    std::int32_t vertexCount = 0;
    Ask(MorvatApi(), &IMorvat::GetObjectPolyline, rec, *road, kDefaultChordHeight, vertexCount);
    return road;
}

double Rise(const TGeoPointZ& p, const TGeoPointZ& q)
{
    return std::abs(double{q.Z} - p.Z);
}

// Break points keep their heights in single precision, so a rise may be off by one step of it: from the larger
// height to the next that single precision has, 0.12 mm at 1,100 m. Near a triangle's corner two break points lie
// millimetres apart, and that step alone would make a steep slope of them. A rise is let through by one step
// beyond the limit, and no more.
double HeightRoundingAllowance(const TGeoPointZ& p, const TGeoPointZ& q)
{
    const float height = std::max(std::abs(p.Z), std::abs(q.Z));
    return std::nextafter(height, std::numeric_limits<float>::infinity()) - height;
}

} // namespace

CheckedRoads ProfileAnalyzer::Run()
{
    CheckedRoads checked;
    const TLayerSet layers = Ask(*GetLayerTable(), &IMorvatLayerTable::GetLayerSet, params_.LayerFilter);
    if (layers.Empty()) // which a scan would take for every layer
        return checked;
    ObjectScan roads(nullptr, layers, {ObjectKind::Line, ObjectKind::Polyline});
    for (const TObjectRec& rec : roads) {
        ++checked.roads;
        if (HasNoGeometry(rec)) {
            PassOver(checked.withoutGeometry, rec, roads.CurrentHandle());
            continue;
        }
        const Pline road = ReadRoadPolyline(rec);
        for (const auto& [a, b] : road.Segments()) {
            Pline profile;
            checked.beyondTerrain += AnalyseSegment(a, b, profile);
            checked.length += PointDistance(a, b);
        }
    }
    if (checked.roads > 0)
        FindTrianglesWithoutGeometry(checked.withoutGeometry);
    return checked;
}

// The window of a segment never holds them, so they are looked for once in the whole drawing.
void ProfileAnalyzer::FindTrianglesWithoutGeometry(ObjectsWithoutGeometry& found)
{
    ObjectScan triangles(nullptr, TLayerSet::All(), {ObjectKind::Triangle});
    for (const TObjectRec& rec : triangles)
        if (HasNoGeometry(rec))
            PassOver(found, rec, triangles.CurrentHandle());
}

double ProfileAnalyzer::AnalyseSegment(const TGeoPoint& a, const TGeoPoint& b, Pline& profile)
{
    const EndsOnTerrain onTerrain = SampleSegment(a, b);
    sampleSorter_.SetSource(samples_);
    pointSorter_.SetSource(breakPoints_, a, b);
    for (std::int32_t i = 0; i < samples_.Count(); ++i)
        PlineAddPointIfNew(profile, Plan(samples_.At(i)));

    double beyondTerrain = BeyondEnds(a, b, onTerrain);
    for (std::int32_t i = 1; i < breakPoints_.Count(); ++i) {
        const TGeoPointZ p = breakPoints_.At(i - 1);
        const TGeoPointZ q = breakPoints_.At(i);
        if (!OverTerrain(p, q))
            beyondTerrain += PointDistance(Plan(p), Plan(q));
        else if (!SlopeWithinLimit(p, q))
            DrawProblemSegment(p, q);
    }
    return beyondTerrain;
}

ProfileAnalyzer::EndsOnTerrain ProfileAnalyzer::SampleSegment(const TGeoPoint& a, const TGeoPoint& b)
{
    const auto addEnd = [&](const TGeoPoint& end) {
        const std::optional<float> z = zReader_.GetElevation(end);
        if (z)
            AddBreakPoint({MakePoint3D(end, *z), PointDistance(a, end)});
        return z.has_value();
    };
    samples_.Clear();
    breakPoints_.Clear();
    EndsOnTerrain onTerrain{};
    onTerrain.a = addEnd(a);
    ForEachCrossing(a, b, TLayerSet::All(), [&](const TerrainPoint& crossing) { AddBreakPoint(crossing); });
    onTerrain.b = addEnd(b);
    return onTerrain;
}

// An end without terrain lies beyond the break point nearest to it, which is the first or the last.
double ProfileAnalyzer::BeyondEnds(const TGeoPoint& a, const TGeoPoint& b, EndsOnTerrain onTerrain)
{
    if (breakPoints_.Count() == 0)
        return PointDistance(a, b);
    const TGeoPoint first = Plan(breakPoints_.At(0));
    const TGeoPoint last = Plan(breakPoints_.At(breakPoints_.Count() - 1));
    const auto beyond = [&](const TGeoPoint& end, bool endOnTerrain) {
        return endOnTerrain ? 0 : std::min(PointDistance(end, first), PointDistance(end, last));
    };
    return beyond(a, onTerrain.a) + beyond(b, onTerrain.b);
}

// Between two neighbouring break points there is no edge, so the ground is one triangle or none all along.
bool ProfileAnalyzer::OverTerrain(const TGeoPointZ& p, const TGeoPointZ& q) const
{
    return zReader_.GetElevation({(p.X + q.X) / 2, (p.Y + q.Y) / 2}).has_value();
}

void ProfileAnalyzer::AddBreakPoint(const TerrainPoint& sample)
{
    samples_.Add({sample.point.Z, sample.distance});
    breakPoints_.Add(MakePointZ(Plan(sample.point), 0, sample.point.Z));
}

double ProfileAnalyzer::SegmentSlope(const TGeoPointZ& p, const TGeoPointZ& q)
{
    const double run = PointDistance(Plan(p), Plan(q));
    return run == 0 ? 0 : Rise(p, q) / run;
}

bool ProfileAnalyzer::SlopeWithinLimit(const TGeoPointZ& p, const TGeoPointZ& q) const
{
    return !params_.CheckSlope || SegmentSlope(p, q) <= params_.MaxSlope ||
           Rise(p, q) - params_.MaxSlope * PointDistance(Plan(p), Plan(q)) <= HeightRoundingAllowance(p, q);
}

void ProfileAnalyzer::DrawProblemSegment(const TGeoPointZ& p, const TGeoPointZ& q)
{
    Pline mark;
    for (const TGeoPointZ& end : {p, q})
        PlineAddPoint3DIfNew(mark, MakePoint3D(Plan(end), end.Z));
    if (resultLayerNo_ == kNoLayer)
        resultLayerNo_ = RequireLayer(params_.ResultLayer, params_.ResultColor);
    Check(MorvatApi().AddObject(Ask(MorvatApi(), &IMorvat::MakePolylineRecord, ShortText(), /*flags=*/0U,
                                    /*deedArea=*/0.0, resultLayerNo_, kPlainLine, kMarkWidth, mark.Get())));
    if (params_.DrawText)
        DrawSlopeText(p, q);
}

// In percent, one text height above the middle of the stretch.
void ProfileAnalyzer::DrawSlopeText(const TGeoPointZ& p, const TGeoPointZ& q)
{
    if (textLayerNo_ == kNoLayer) {
        LoadPrecisions();
        textLayerNo_ = RequireLayer(params_.TextLayer, kTextColor);
    }
    const TGeoPoint from = Plan(p);
    const TGeoPoint to = Plan(q);
    const TGeoPoint place = LineOffsetPoint(from, to, PointDistance(from, to) / 2, -params_.TextSize);
    const ShortText text = platform::FormatFixed(SegmentSlope(p, q) * 100, Precisions().PrecisionSlope);
    Check(MorvatApi().AddObject(
        Ask(MorvatApi(), &IMorvat::MakeTextRecord, place, text, kReserved, params_.TextStyle, params_.TextSize,
            MathAngleDegrees(from, to) * DegToRadFactor, TextAnchor::Centre, textLayerNo_)));
}

} // namespace mv
