#include "mvcontrol/datacheck/catalogue.h"

#include "mvcontrol/datacheck/checks/checks.h"

namespace mv {

namespace {

using enum EngineKind;

constexpr TableText kAreas = "Alan Kontrolleri";
constexpr TableText kPoints = "Nokta Kontrolleri";
constexpr TableText kAttributes = "Öznitelik Kontrolleri";
constexpr TableText kLayers = "Tabaka Kontrolleri";

template <AreaSource source> void CheckTotalsBy(CheckFrame& check)
{
    CheckAreaTotals(check, source);
}

constexpr CatalogueEntry kCatalogue[] = {
    {kAreas, "Kesişen parseller", "KesisenParseller.rtf", 102, CheckIntersectingParcels},
    {kAreas, "Toplam parsel tapu alanları", "ToplamParselAlanlari.rtf", 101, CheckTotalsBy<AreaSource::Deed>},
    {kAreas, "Toplam parsel hesap alanları", "ToplamParselAlanlari.rtf", 109, CheckTotalsBy<AreaSource::Computed>},
    {kAreas, "Ada ile kesişen parseller", "AdaKesisenParsel.rtf", 103, CheckParcelsCrossingBlock},
    {kAreas, "Kenarları enaz 2 alan tarafından paylaşılmayan parseller", "Kenarlari2Alan.rtf", 103,
     CheckSharedEdges},
    {kAreas, "Adanın ayrılmasına yolaçan yola terkler", "AdaAyrilmasinaYolaTerk.rtf", 104, CheckBlockSplit},
    {kAreas, "Parseli kesen yapılar", "ParseliKesenYapi.rtf", 105, CheckBuildingsCuttingParcels},
    {kAreas, "Kırığında nokta olmayan parseller", "KirigindaNoktaOlmayanParsel.rtf", 201, CheckCornersHavePoints},
    {kAreas, "Parseli kesen irtifaklar", "ParseliKesenIrtıfak.rtf", 106, CheckEasementsCuttingParcels},
    {kAreas, "Yola cephesi olmayan parseller", "YolaCephesiOlmayanParseller.rtf", 107, CheckRoadFrontage},

    {kPoints, "Parsel kırıklarında olmayan noktalar", "ParselKiriklarindaOlmayanNoktalar.rtf", 201,
     CheckPointsOnCorners},
    {kPoints, "Parselde olup Ada çizgisi üzerinde olan ancak adada olmayan noktalar",
     "ParseldeOlupAdadaOlmayanNokta.rtf", 201, CheckBlockLineVertices},
    {kPoints, "Ada içerisinde aynı ada sahip Parsel Köşe Noktaları", "AdaIcindeAyniIsmeSahipPKN.rtf", 205,
     CheckDuplicateCornerNames},

    {kAttributes, "Geçici parseller", "GeciciParseller.rtf", 301, CheckTemporaryParcels, Zep},
    {kAttributes, "Çift ada parseller", "CiftAdaParseller.rtf", 302, CheckDuplicateNames},
    {kAttributes, "Tapu alanı olmayanlar", "TapuAlaniOlmayanlar.rtf", 303, CheckMissingDeedArea},
    {kAttributes, "Hem aktif hem pasif olanlar", "HemAktifHemPasifOlanlar.rtf", 304, CheckActivePassive},
    {kAttributes, "Malik pay kontrolü", "MalikPayKontrolu.rtf", 305, CheckOwnerShares, Zep, IsShareCheckEnabled},

    {kLayers, "Eksik tabakalar", "EksikTabakalar.rtf", 401, CheckMissingLayers, Zep},
    {kLayers, "Niteliği belirsiz olanlar", "NiteligiBelirsizOlanlar.rtf", 402, CheckUndefinedQuality, Zep},
};

} // namespace

std::span<const CatalogueEntry> Catalogue()
{
    return kCatalogue;
}

const CatalogueEntry* FindCheck(const ShortText& caption, EngineKind engine)
{
    for (const CatalogueEntry& entry : kCatalogue)
        if (entry.engine <= engine && SameAsciiText(ShortText(entry.caption()).Bytes(), caption.Bytes()))
            return &entry;
    return nullptr;
}

} // namespace mv
