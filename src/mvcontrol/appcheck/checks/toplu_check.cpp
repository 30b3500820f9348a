/*
 * Values old and new parcels by index times area in two passes over the project, then derives a
 * loss ratio from the three totals. The first pass collects the names of new parcels inside the
 * boundary; the second adds only parcels whose names the filters admit, so both filters must be
 * filled before it starts. That second pass also fills the two lists that Register hands over
 * later, so the registered parcels are the counted ones.
 */
#include "mvcontrol/appcheck/checks/toplu_check.h"

#include "mvcontrol/appcheck/scan/project_metadata.h"
#include "mvcontrol/datacheck/coverage.h"
#include "mvcontrol/lib/tolerance.h"
#include "mvcontrol/resources/strings.h"

namespace mv {

namespace {

// This is stored, so no language file changes it.
constexpr char kApplication[] = "Toplulaştırma";

} // namespace

void TToplulastirmaUygulamaKontrol::ComputeRatios()
{
    // With totals of 1000, 200 and 1100 the ratio is 1 - (1100 - 200) / 1000 = 0.1. Without any
    // value to divide by it is 0, not infinity or NaN.
    ZayiatOran = IsAboveEpsilon(TopKadParselDeger)
                     ? RoundRatio(1 - (TopBlokDeger - TopKadParselDegerDopalma) / TopKadParselDeger)
                     : 0;
}

TXMLObject TToplulastirmaUygulamaKontrol::Published() const
{
    return {"ToplulastirmaUygulamaKontrol",
            {{"TopKadParselDeger", TopKadParselDeger, strings::kTopKadParselDeger},
             {"TopKadParselDegerDopalma", TopKadParselDegerDopalma, strings::kTopKadParselDegerDopalma},
             {"TopBlokDeger", TopBlokDeger, strings::kTopBlokDeger},
             {"ZayiatOran", ZayiatOran, strings::kZayiatOran, PublishedValue::Kind::Ratio}}};
}

TTopluControlValues::TTopluControlValues(const ShortText& projectPath) : TAppControlFuncBase(projectPath)
{
    ScanParcels([this](const ScannedObject& parcel) { CollectInside(parcel); });
    for (const std::string& key : GetParselList(ProjectMetadataXml()))
        parselFilter_.Add(key);
    ScanParcels([this](const ScannedObject& parcel) { AccumulateParcel(parcel); });
    totals_.ComputeRatios();
}

void TTopluControlValues::CollectInside(const ScannedObject& parcel)
{
    // Without a boundary each new active parcel is taken, and no geometry is copied.
    if (IsNewActiveParcel(parcel) && (!Boundary() || PolygonCoversPolygon(*Boundary(), CopyGeometry(parcel))))
        insideList_.Add(parcel.Rec.Name.Utf8());
}

void TTopluControlValues::AccumulateParcel(const ScannedObject& parcel)
{
    const ParcelType type = TypeOf(parcel);
    // An old or new parcel that its filter rejects is dropped without a record; only the other
    // types reach PassOverForType.
    if (type == ParcelType::Old && parselFilter_.Admits(parcel.Rec.Name))
        AccumulateOld(parcel);
    else if (type == ParcelType::New && insideList_.Admits(parcel.Rec.Name))
        AccumulateNew(parcel);
    else if (type != ParcelType::Old && type != ParcelType::New)
        PassOverForType(parcel);
}

void TTopluControlValues::AccumulateOld(const ScannedObject& parcel)
{
    const double deedArea = parcel.Float("TAPUYUZOLCUMU");
    const double netArea = deedArea - parcel.Float("DGIRMEYEN") - parcel.Float("ISTIMLAK");
    // A deed area of 500 with 20 and 30 taken off and an index of 2 adds 900 to one of the totals.
    // The list still gets the full 500.
    double& total = parcel.Integer("DOPAL") != 0 ? totals_.TopKadParselDeger : totals_.TopKadParselDegerDopalma;
    total += parcel.Float("ENDEKS") * netArea;
    list1_.push_back({parcel.Rec.Name, deedArea});
}

void TTopluControlValues::AccumulateNew(const ScannedObject& parcel)
{
    const double deedArea = parcel.Float("TAPUYUZOLCUMU");
    totals_.TopBlokDeger += parcel.Float("ENDEKS") * deedArea;
    list2_.push_back({parcel.Rec.Name, deedArea});
}

void TTopluControlValues::Register(Registrar& registrar, bool renew) const
{
    const std::int32_t tick = NewBatchTick();
    if (registrar.OpenRegistry(RegistrationBatch::OfOldParcels(kApplication, tick))) {
        // Clearing comes before the first items go in. The second batch must not clear, or it
        // could remove what was just committed.
        if (renew)
            registrar.ClearRegistry();
        registrar.RegisterItems(list1_);
        registrar.CommitRegistry();
    }
    if (registrar.OpenRegistry(RegistrationBatch::OfNewParcels(kApplication, tick))) {
        registrar.RegisterItems(list2_);
        registrar.CommitRegistry();
    }
}

} // namespace mv
