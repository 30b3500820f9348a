#pragma once

#include "mvcontrol/resources/table_text.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace mv {

class CheckFrame;

// A check's name that stays when the catalogue is reordered.
enum class CheckId {
    IntersectingParcels,
    DeedTotals,
    ComputedTotals,
    ParcelsCrossingBlock,
    SharedEdges,
    BlockSplit,
    BuildingsCuttingParcels,
    CornersHavePoints,
    EasementsCuttingParcels,
    RoadFrontage,
    PointsOnCorners,
    BlockLineVertices,
    DuplicateCornerNames,
    TemporaryParcels,
    DuplicateNames,
    MissingDeedArea,
    ActivePassive,
    OwnerShares,
    MissingLayers,
    UndefinedQuality,
};

// The Zep engine knows all that the base engine knows, and more.
enum class EngineKind { Base, Zep };

struct CatalogueEntry {
    CheckId id;
    TableText category;
    TableText caption;
    std::string_view helpFile; // in the host's HELP\IMAR
    std::int32_t code;         // of its errors
    void (*procedure)(CheckFrame&);
    EngineKind engine = EngineKind::Base;
};

// In the order of the check tree, and so of a run.
std::span<const CatalogueEntry> Catalogue();

const CatalogueEntry& CatalogueEntryOf(CheckId id);

// With a to z folded; null when that engine has no such check.
const CatalogueEntry* FindCheck(const ShortText& caption, EngineKind engine);

} // namespace mv
