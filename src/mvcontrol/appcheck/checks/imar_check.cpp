/*
 * Sums the areas of a zoning application's parcels, derives its ratios from the sums and registers
 * the parcels. The constructor scans twice, first for the links between new parcels and their
 * origins, then for the areas, and ends with ComputeRatios. Register relies on the lists and
 * totals gathered there, and sends the interim, old and new parcels as separate batches. The
 * parcel for public use goes into the project database last, once nothing has failed.
 */
#include "mvcontrol/appcheck/checks/imar_check.h"

#include "mvcontrol/appcheck/checks/project_tables.h"
#include "mvcontrol/lib/tolerance.h"
#include "mvcontrol/resources/strings.h"

namespace mv {

namespace {

// These are stored, so no language file changes them.
constexpr char kApplication[] = "İmar Uygulaması";
constexpr char kPublicUseKey[] = "DOP";
constexpr char kPublicUseNote[] = "İmar Uygulaması Dop Tescil Parseli";

// Moves the dataset's cursor and leaves it at the end, so a later reader has to start with
// First().
double DonatedArea(platform::Dataset& owners)
{
    double area = 0;
    for (owners.First(); !owners.Eof(); owners.Next())
        area += owners.FieldByName("BAGIS").AsFloat();
    return area;
}

bool AddPublicUseParcel(TdmMap& dmMap, const ShortText& mdb, double area)
{
    // The ProjectTables object is a temporary: it opens the database, adds the row and closes the
    // tables again by the end of this statement.
    return ProjectTables(dmMap, mdb)
        .AddParcel({Printf("ADAPARSEL=%s", kPublicUseKey),
                    Printf("PARSELTIP=%d", static_cast<int>(ParcelType::PublicUse)),
                    Printf("TAPUYUZOLCUMU=%.3f", area), Printf("ALAN=%.3f", area), "MAHALLEREF=-1", "ORGID=-1",
                    "PARSELREF=-1", Printf("PARSELDURUM=%s", kActiveParcelLayer)});
}

} // namespace

void TImarUygulamaKontrol::ComputeRatios()
{
    // Must come before the ratios. With this fallback the quotient below is 1, so the deduction
    // ratio comes out as 0.
    if (TopDuzGiren <= 0)
        TopDuzGiren = TopImarParselAlan - TopDuzGirenDopalma;

    // An entering area below the tolerance is not divided by. With 1000 entering, none of it free
    // of deduction, and 700 in new parcels, dopo is 1 - 700 / 1000 = 0.3, TopTahsis is 1000 - 300
    // = 700 and TopKamuyaAyrilan is 300.
    const bool entered = !IsBelowEpsilon(TopDuzGiren);
    const double oko = entered ? TopOka / TopDuzGiren : TopOka;
    const double dopo = entered ? 1 - (TopImarParselAlan - TopDuzGirenDopalma) / TopDuzGiren : 0;
    const double base = entered ? TopDuzGiren - TopDuzGirenDopalma : TopDuzGirenDopalma;

    TopTahsis = base - base * dopo;
    TopKamuyaAyrilan = TopDuzGiren + TopDuzGirenDopalma - TopTahsis;
    // Rounded only now, so the two areas above are worked out from the unrounded ratio.
    Dopo = RoundRatio(dopo);
    Oko = RoundRatio(oko);
}

TXMLObject TImarUygulamaKontrol::Published() const
{
    return {"ImarUygulamaKontrol",
            {{"TopKadParselAlan", TopKadParselAlan, strings::kTopKadParselAlan},
             {"TopImarParselAlan", TopImarParselAlan, strings::kTopImarParselAlan},
             {"TopOka", TopOka, strings::kTopOka},
             {"TopDuzGiren", TopDuzGiren, strings::kTopDuzGiren},
             {"TopDuzGirenDopalma", TopDuzGirenDopalma, strings::kTopDuzGirenDopalma},
             {"TopDuzGirmeyen", TopDuzGirmeyen, strings::kTopDuzGirmeyen},
             {"TopIstimlak", TopIstimlak, strings::kTopIstimlak},
             {"TopBagis", TopBagis, strings::kTopBagis},
             {"TopTahsis", TopTahsis, strings::kTopTahsis},
             {"TopKamuyaAyrilan", TopKamuyaAyrilan, strings::kTopKamuyaAyrilan},
             {"Oko", Oko, strings::kOko, PublishedValue::Kind::Ratio},
             {"Dopo", Dopo, strings::kDopo, PublishedValue::Kind::Ratio}}};
}

TImarControlValues::TImarControlValues(const ShortText& projectPath, TdmMap& dmMap)
    : TAppControlFuncBase(projectPath), dmMap_(dmMap)
{
    // This pass has to finish before the next begins. An empty filter admits every parcel, so in a
    // single pass the parcels scanned before the first origin would be counted wrongly.
    ScanParcels([this](const ScannedObject& parcel) { CollectOwnerOrigins(parcel); });
    ScanParcels([this](const ScannedObject& parcel) { AccumulateParcel(parcel); });
    // Thrown by the handler, this would end the scan only, and the command would go on.
    if (whollyDeducted_)
        throw Error(strings::kEskiDopIsOne(*whollyDeducted_));
    totals_.ComputeRatios();
}

void TImarControlValues::CollectOwnerOrigins(const ScannedObject& parcel)
{
    if (!IsNewActiveParcel(parcel))
        return;
    platform::Dataset& owners = parcel.MalikData;
    for (owners.First(); !owners.Eof(); owners.Next())
        if (const std::string origin = owners.FieldByName("NEREDEN").AsString(); !origin.empty()) {
            // Both filters fill together. If an owner of 101/7 names 101/5, the old parcels are
            // limited to 101/5 and the new ones to 101/7, along with other such pairs. Several
            // owners may name the same origin, as the filters hold each key once.
            neredenList_.Add(origin);
            newParcelList_.Add(parcel.Rec.Name.Utf8());
        }
}

void TImarControlValues::AccumulateParcel(const ScannedObject& parcel)
{
    if (IsNewActiveParcel(parcel))
        return AccumulateActive(parcel);

    const ParcelType type = TypeOf(parcel);
    const bool isPassive = parcel.LayerName == kPassiveParcelLayer;
    // Listed ahead of the filter in AccumulatePassive, which may still leave the parcel out of the
    // sums.
    if (isPassive && type == ParcelType::Interim)
        regList_.push_back({parcel.Rec.Name});
    if (isPassive && (type == ParcelType::Old || type == ParcelType::Interim))
        AccumulatePassive(parcel);
    else if (isPassive || parcel.LayerName == kActiveParcelLayer)
        PassOverForType(parcel);
}

void TImarControlValues::AccumulatePassive(const ScannedObject& parcel)
{
    if (!neredenList_.Admits(parcel.Rec.Name))
        return;
    const double deedArea = parcel.Float("TAPUYUZOLCUMU");
    const double notEntering = parcel.Float("DGIRMEYEN");
    const double expropriated = parcel.Float("ISTIMLAK");
    const double earlierDeduction = parcel.Float("ESKIDOP");
    const double donated = DonatedArea(parcel.MalikData);
    // DOPAL decides which of the two entering totals this parcel adds to; the reference is used at
    // the end.
    double& entering = parcel.Integer("DOPAL") != 0 ? totals_.TopDuzGiren : totals_.TopDuzGirenDopalma;
    // A value of 1 would make the divisor below zero. The parcel adds nothing, the first such key
    // is kept, and the constructor throws once the scan is over.
    if (earlierDeduction == 1) {
        whollyDeducted_ = whollyDeducted_.value_or(parcel.Rec.Name);
        return;
    }

    list1_.push_back({parcel.Rec.Name, deedArea});
    totals_.TopKadParselAlan += deedArea;
    totals_.TopDuzGirmeyen += notEntering;
    totals_.TopIstimlak += expropriated;
    totals_.TopBagis += donated;
    // The part that enters is scaled up to its size before the earlier deduction, then donated and
    // expropriated areas come off. With a deed area of 1000, 200 not entering, ESKIDOP 0.2, and 50
    // each donated and expropriated, it is 800 / 0.8 - 100 = 900.
    entering += (deedArea - notEntering) / (1 - earlierDeduction) - donated - expropriated;
}

void TImarControlValues::AccumulateActive(const ScannedObject& parcel)
{
    if (!newParcelList_.Admits(parcel.Rec.Name))
        return;
    const double deedArea = parcel.Float("TAPUYUZOLCUMU");
    const bool isCommon = parcel.Integer("OKA") == 1;

    list2_.push_back({parcel.Rec.Name, deedArea});
    totals_.TopImarParselAlan += deedArea;
    // A part of TopImarParselAlan, not an addition to it: the area has been counted there already.
    if (isCommon)
        totals_.TopOka += deedArea;
}

void TImarControlValues::Register(Registrar& registrar, bool renew) const
{
    if (registrar.OpenRegistry(RegistrationBatch::OfNewParcels(kApplication, NewBatchTick()))) {
        // Clearing comes before the first items, or it would erase what this run has registered.
        if (renew)
            registrar.ClearRegistry();
        registrar.RegisterItems(regList_);
        registrar.CommitRegistry();
    }

    // Taken once, so that the batches of old and new parcels carry the same tick.
    const std::int32_t tick = NewBatchTick();
    if (registrar.OpenRegistry(RegistrationBatch::OfOldParcels(kApplication, tick))) {
        registrar.RegisterItems(list1_);
        registrar.CommitRegistry();
    }

    const bool hasPublicUse = IsAboveEpsilon(totals_.TopKamuyaAyrilan);
    if (registrar.OpenRegistry(RegistrationBatch::OfNewParcels(kApplication, tick))) {
        registrar.RegisterItems(list2_);
        if (hasPublicUse)
            registrar.RegisterItem(kPublicUseKey, kPublicUseNote);
        registrar.CommitRegistry();
    }

    // Written after a registration cut short, it would be written again by the retry.
    if (hasPublicUse && !registrar.AllWritten())
        registrar.NoteFailure(strings::kPublicUseNotWritten());
    else if (hasPublicUse && !AddPublicUseParcel(dmMap_, registrar.Mdb(), totals_.TopKamuyaAyrilan))
        registrar.NoteFailure(strings::kPublicUseNotAdded());
}

} // namespace mv
