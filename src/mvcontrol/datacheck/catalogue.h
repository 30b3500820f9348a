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

// The kinds of object, by their active layers, that a check looks at.
namespace looked {
enum Kind : std::uint16_t {
    Parcels = 1 << 0,
    Blocks = 1 << 1,
    Buildings = 1 << 2,
    Easements = 1 << 3,
    Points = 1 << 4,
    PassiveToo = 1 << 5, // the same kinds on their passive layers as well
    Anything = 1 << 6,   // any object on any layer
    LayerTable = 1 << 7, // the drawing's layers, which every drawing has
};
} // namespace looked

struct CheckLooks {
    std::uint16_t judges;          // what it judges in the check area
    std::uint16_t reads;           // all whose objects it reads, as evidence too
    bool setsParcelsAgainstBlocks; // judges each parcel by the block that it lies in
};

// In the order of the check tree, and so of a run.
std::span<const CatalogueEntry> Catalogue();

const CheckLooks& LooksOf(CheckId id);

const CatalogueEntry& CatalogueEntryOf(CheckId id);

// With a to z folded; null when that engine has no such check.
const CatalogueEntry* FindCheck(const ShortText& caption, EngineKind engine);

} // namespace mv
