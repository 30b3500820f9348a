/*
 * Holds the fixed table of data checks and a second table of what each check judges and reads. A
 * run finds a check by its caption and the engine's kind, and other code by its CheckId. The first
 * table is searched and its order is what the user sees, while the second is indexed directly by
 * CheckId, so the two follow different rules when a check is added or moved.
 */
#include "mvcontrol/datacheck/catalogue.h"

#include "mvcontrol/datacheck/checks/checks.h"

#include <algorithm>

namespace mv {

namespace {

using enum EngineKind;

constexpr TableText kAreas = "Alan Kontrolleri";
constexpr TableText kPoints = "Nokta Kontrolleri";
constexpr TableText kAttributes = "Öznitelik Kontrolleri";
constexpr TableText kLayers = "Tabaka Kontrolleri";

// The table stores plain pointers to functions that take only the frame. Making the source a
// template argument yields a separate function for each source, so that deed and computed totals
// can share one implementation and still be two entries.
template <AreaSource source> void CheckTotalsBy(CheckFrame& check)
{
    CheckAreaTotals(check, source);
}

// Entries may be reordered, which changes the tree and the order of a run, but a caption is also a
// search key: two entries open to the same engine must not share one. Codes are no key, as 201
// stands in three entries. An entry that names no engine is open to both.
constexpr CatalogueEntry kCatalogue[] = {
    {CheckId::IntersectingParcels, kAreas, "Kesişen parseller", "KesisenParseller.rtf", 102,
     CheckIntersectingParcels},
    {CheckId::DeedTotals, kAreas, "Toplam parsel tapu alanları", "ToplamParselAlanlari.rtf", 101,
     CheckTotalsBy<AreaSource::Deed>},
    {CheckId::ComputedTotals, kAreas, "Toplam parsel hesap alanları", "ToplamParselAlanlari.rtf", 109,
     CheckTotalsBy<AreaSource::Computed>},
    {CheckId::ParcelsCrossingBlock, kAreas, "Ada ile kesişen parseller", "AdaKesisenParsel.rtf", 103,
     CheckParcelsCrossingBlock},
    {CheckId::SharedEdges, kAreas, "Kenarları enaz 2 alan tarafından paylaşılmayan parseller",
     "Kenarlari2Alan.rtf", 103, CheckSharedEdges},
    {CheckId::BlockSplit, kAreas, "Adanın ayrılmasına yolaçan yola terkler", "AdaAyrilmasinaYolaTerk.rtf", 104,
     CheckBlockSplit},
    {CheckId::BuildingsCuttingParcels, kAreas, "Parseli kesen yapılar", "ParseliKesenYapi.rtf", 105,
     CheckBuildingsCuttingParcels},
    {CheckId::CornersHavePoints, kAreas, "Kırığında nokta olmayan parseller", "KirigindaNoktaOlmayanParsel.rtf",
     201, CheckCornersHavePoints},
    {CheckId::EasementsCuttingParcels, kAreas, "Parseli kesen irtifaklar", "ParseliKesenIrtıfak.rtf", 106,
     CheckEasementsCuttingParcels},
    {CheckId::RoadFrontage, kAreas, "Yola cephesi olmayan parseller", "YolaCephesiOlmayanParseller.rtf", 107,
     CheckRoadFrontage},

    {CheckId::PointsOnCorners, kPoints, "Parsel kırıklarında olmayan noktalar",
     "ParselKiriklarindaOlmayanNoktalar.rtf", 201, CheckPointsOnCorners},
    {CheckId::BlockLineVertices, kPoints, "Parselde olup Ada çizgisi üzerinde olan ancak adada olmayan noktalar",
     "ParseldeOlupAdadaOlmayanNokta.rtf", 201, CheckBlockLineVertices},
    {CheckId::DuplicateCornerNames, kPoints, "Ada içerisinde aynı ada sahip Parsel Köşe Noktaları",
     "AdaIcindeAyniIsmeSahipPKN.rtf", 205, CheckDuplicateCornerNames},

    {CheckId::TemporaryParcels, kAttributes, "Geçici parseller", "GeciciParseller.rtf", 301, CheckTemporaryParcels,
     Zep},
    {CheckId::DuplicateNames, kAttributes, "Çift ada parseller", "CiftAdaParseller.rtf", 302, CheckDuplicateNames},
    {CheckId::MissingDeedArea, kAttributes, "Tapu alanı olmayanlar", "TapuAlaniOlmayanlar.rtf", 303,
     CheckMissingDeedArea},
    {CheckId::ActivePassive, kAttributes, "Hem aktif hem pasif olanlar", "HemAktifHemPasifOlanlar.rtf", 304,
     CheckActivePassive},
    {CheckId::OwnerShares, kAttributes, "Malik pay kontrolü", "MalikPayKontrolu.rtf", 305, CheckOwnerShares, Zep},

    {CheckId::MissingLayers, kLayers, "Eksik tabakalar", "EksikTabakalar.rtf", 401, CheckMissingLayers, Zep},
    {CheckId::UndefinedQuality, kLayers, "Niteliği belirsiz olanlar", "NiteligiBelirsizOlanlar.rtf", 402,
     CheckUndefinedQuality, Zep},
};

// Kinds are single bits and combine with |, here 2 | 1 = 3. In the table below each row reads at
// least what it judges. DuplicateNames, for example, judges 3 but reads 3 | 32 = 35: objects on
// passive layers count as evidence of a double name without being judged themselves.
constexpr std::uint16_t kBlockAndParcels = looked::Blocks | looked::Parcels;

// By CheckId.
constexpr CheckLooks kLooks[] = {
    {looked::Parcels, looked::Parcels, false},                        // IntersectingParcels
    {looked::Blocks, kBlockAndParcels, true},                         // DeedTotals
    {looked::Blocks, kBlockAndParcels, true},                         // ComputedTotals
    {looked::Blocks, kBlockAndParcels, true},                         // ParcelsCrossingBlock
    {looked::Blocks, kBlockAndParcels, true},                         // SharedEdges
    {looked::Blocks, looked::Blocks, false},                          // BlockSplit
    {looked::Buildings, looked::Buildings | looked::Parcels, false},  // BuildingsCuttingParcels
    {looked::Parcels, looked::Parcels | looked::Points, false},       // CornersHavePoints
    {looked::Easements, looked::Easements | looked::Parcels, false},  // EasementsCuttingParcels
    {looked::Blocks, kBlockAndParcels, true},                         // RoadFrontage
    {looked::Points, looked::Points | looked::Parcels, false},        // PointsOnCorners
    {looked::Blocks, kBlockAndParcels | looked::Points, false},       // BlockLineVertices
    {looked::Blocks, looked::Blocks | looked::Points, false},         // DuplicateCornerNames
    {looked::Parcels, looked::Parcels, false},                        // TemporaryParcels
    {kBlockAndParcels, kBlockAndParcels | looked::PassiveToo, false}, // DuplicateNames
    {kBlockAndParcels | looked::Easements | looked::PassiveToo,
     kBlockAndParcels | looked::Easements | looked::PassiveToo, false}, // MissingDeedArea
    {kBlockAndParcels | looked::Buildings | looked::PassiveToo,
     kBlockAndParcels | looked::Buildings | looked::PassiveToo, false}, // ActivePassive
    {looked::Parcels, looked::Parcels, false},                          // OwnerShares
    {looked::LayerTable, looked::LayerTable, false},                    // MissingLayers
    {looked::Anything, looked::Anything, false},                        // UndefinedQuality
};
// Compares the number of rows only, not their order. A new CheckId needs its row at the same
// position as in the enum, or the checks after it would get their neighbours' kinds.
static_assert(std::size(kLooks) == std::size(kCatalogue));

} // namespace

const CheckLooks& LooksOf(CheckId id)
{
    // Relies on the enumerators running from 0 without gaps; the index is not checked against the
    // table's end.
    return kLooks[static_cast<std::size_t>(id)];
}

std::span<const CatalogueEntry> Catalogue()
{
    return kCatalogue;
}

const CatalogueEntry& CatalogueEntryOf(CheckId id)
{
    // The result of the search is dereferenced at once, so every CheckId must have an entry in the
    // table. The reference stays valid for the whole program, the table being constant.
    return *std::ranges::find(kCatalogue, id, &CatalogueEntry::id);
}

// Base is less than Zep, so the comparison lets the Zep engine find all entries and hides the four
// marked Zep from the base engine. The entry's caption goes through ShortText first, so both sides
// are compared as bytes of the same code page. Letters outside a to z, such as the "ş" in
// "Kesişen", have to match exactly.
const CatalogueEntry* FindCheck(const ShortText& caption, EngineKind engine)
{
    for (const CatalogueEntry& entry : kCatalogue)
        if (entry.engine <= engine && SameAsciiText(ShortText(entry.caption()).Bytes(), caption.Bytes()))
            return &entry;
    return nullptr;
}

} // namespace mv
