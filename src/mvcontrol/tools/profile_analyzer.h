// Samples the terrain under the roads of the current drawing, and marks the stretches that are too steep.
#pragma once

#include "mvcontrol/lib/pline.h"
#include "mvcontrol/tools/elevation_reader.h"
#include "mvcontrol/tools/sample_arrays.h"
#include "mvcontrol/tools/terrain.h"
#include "mvcontrol/tools/without_geometry.h"

namespace mv {

struct ProfileAnalyzeParams {
    double MaxSlope = 0.08; // rise over run
    bool CheckSlope = true;
    ShortText ResultLayer = "SORUNLU_YOL";
    bool DrawResult = true;
    std::int32_t ResultColor = 4;
    ShortText LayerFilter = "*"; // of the roads
    bool DrawText = true;
    double TextSize = 5;
    ShortText TextLayer = "SORUNLU_YOLTEXT";
    std::int32_t TextStyle = 0;
};

// What a run looked at, and what of it it could not judge.
struct CheckedRoads {
    std::int32_t roads = 0;   // lines and polylines on the layers that match the filter
    double length = 0;        // of their segments, in plan
    double beyondTerrain = 0; // of the stretches that lie over no terrain, and so have no slope
    // Roads, and the triangles of a run that has roads, which could not be looked at.
    ObjectsWithoutGeometry withoutGeometry;
};

class ProfileAnalyzer {
public:
    const ProfileAnalyzeParams& GetParams() const { return params_; }
    void SetParams(const ProfileAnalyzeParams& params) { params_ = params; }

    // Every segment of the lines and polylines on the layers that match the filter.
    CheckedRoads Run();
    // Also appends each sample to `profile`, as the vertex (height, distance from a). Gives how much of a-b lies
    // over no terrain; such a stretch is not judged.
    double AnalyseSegment(const TGeoPoint& a, const TGeoPoint& b, Pline& profile);

    // Never negative, and 0 between two points on one spot.
    static double SegmentSlope(const TGeoPointZ& p, const TGeoPointZ& q);
    // Also when the rise is beyond the limit by no more than the rounding of the heights.
    bool SlopeWithinLimit(const TGeoPointZ& p, const TGeoPointZ& q) const;

private:
    struct EndsOnTerrain {
        bool a;
        bool b;
    };

    static void FindTrianglesWithoutGeometry(ObjectsWithoutGeometry& found);
    EndsOnTerrain SampleSegment(const TGeoPoint& a, const TGeoPoint& b);
    void AddBreakPoint(const TerrainPoint& sample);
    double BeyondEnds(const TGeoPoint& a, const TGeoPoint& b, EndsOnTerrain onTerrain);
    bool OverTerrain(const TGeoPointZ& p, const TGeoPointZ& q) const;
    void DrawProblemSegment(const TGeoPointZ& p, const TGeoPointZ& q);
    void DrawSlopeText(const TGeoPointZ& p, const TGeoPointZ& q);

    ProfileAnalyzeParams params_;
    ElevationReader zReader_;
    SampleArray<TProfileSample> samples_;
    SampleArray<TGeoPointZ> breakPoints_;
    TSortCoor sampleSorter_;
    TSortGCoor pointSorter_;
    // A check that finds nothing leaves no layer behind.
    std::int32_t resultLayerNo_ = kNoLayer;
    std::int32_t textLayerNo_ = kNoLayer;
};

} // namespace mv
