// The checks. Each reports what breaks its rule to its frame, in the order found, and throws when it cannot tell.
#pragma once

#include "mvcontrol/datacheck/check_frame.h"

namespace mv {

enum class AreaSource { Deed, Computed };

// areas.cpp
void CheckIntersectingParcels(CheckFrame& check);
void CheckAreaTotals(CheckFrame& check, AreaSource source);
void CheckParcelsCrossingBlock(CheckFrame& check);
void CheckBuildingsCuttingParcels(CheckFrame& check);
void CheckEasementsCuttingParcels(CheckFrame& check);

// edges.cpp
void CheckSharedEdges(CheckFrame& check);
void CheckRoadFrontage(CheckFrame& check);
void CheckBlockSplit(CheckFrame& check);

// corners.cpp
void CheckCornersHavePoints(CheckFrame& check);
void CheckPointsOnCorners(CheckFrame& check);
void CheckBlockLineVertices(CheckFrame& check);
void CheckDuplicateCornerNames(CheckFrame& check);

// attributes.cpp
void CheckTemporaryParcels(CheckFrame& check);
void CheckDuplicateNames(CheckFrame& check);
void CheckMissingDeedArea(CheckFrame& check);
void CheckActivePassive(CheckFrame& check);

// shares.cpp
void CheckOwnerShares(CheckFrame& check);

// layers.cpp
void CheckMissingLayers(CheckFrame& check);
void CheckUndefinedQuality(CheckFrame& check);

} // namespace mv
