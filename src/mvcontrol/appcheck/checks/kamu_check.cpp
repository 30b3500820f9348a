#include "mvcontrol/appcheck/checks/kamu_check.h"

#include "mvcontrol/datacheck/coverage.h"
#include "mvcontrol/resources/strings.h"

#include <algorithm>
#include <set>

namespace mv {

namespace {

using namespace expropriation;

// Under the key of every old parcel that it would belong to, in list order.
std::map<ObjectName, ParcelList> ByOrigin(const ParcelList& newParcels)
{
    std::map<ObjectName, ParcelList> byOrigin;
    for (const TControlParselItem& parcel : newParcels) {
        byOrigin[parcel.Key].push_back(parcel);
        const ShortText base = BaseParcelKey(parcel.Key);
        if (IsSubParcelKey(parcel.Key) && SameBaseParcel(parcel.Key, base))
            byOrigin[base].push_back(parcel);
    }
    return byOrigin;
}

// Of the drawing: a parcel has some area, so none is a deed area that was never given.
bool HasDeedArea(const TControlParselItem& parcel)
{
    return parcel.Value > 0;
}

ResultRow RowOfNew(const std::string& key, double area)
{
    ResultRow row{std::vector<std::string>(kColumnCount)};
    row.cells[clParsel2] = key;
    row.cells[clSonra] = TotalText(area);
    return row;
}

ResultRow RowOfOld(const TControlParselItem& old, const ParcelList& madeFromIt)
{
    ResultRow row{std::vector<std::string>(kColumnCount)};
    double sum = 0;
    for (const TControlParselItem& parcel : madeFromIt) {
        row.children.push_back(RowOfNew(parcel.Key.Utf8(), parcel.Value));
        sum += parcel.Value;
    }
    if (sum > 0)
        row.cells = RowOfNew(old.Key.Utf8() + "/*", sum).cells;
    row.cells[clParsel] = old.Key.Utf8();
    row.cells[clOnce] = TotalText(old.Value);
    if (HasDeedArea(old) && std::ranges::all_of(madeFromIt, HasDeedArea)) {
        row.cells[clFark] = DifferenceText(old.Value - sum);
        row.image = ImageOf(old.Value - sum);
    } else {
        row.cells[clFark] = strings::kNoDeedArea();
    }
    return row;
}

} // namespace

TKamuControlValues::TKamuControlValues(const ShortText& projectPath) : TAppControlFuncBase(projectPath)
{
    ScanParcels([this](const ScannedObject& parcel) { CollectParcel(parcel); });
}

// The boundary picks the old parcels. Their parts lie in the strip that is taken or beside it, and cross it
// only where it is drawn across them, so they are found by their keys, wherever they lie.
void TKamuControlValues::CollectParcel(const ScannedObject& parcel)
{
    const TControlParselItem item{parcel.Rec.Name, parcel.Rec.DeedArea};
    if (parcel.LayerName == kPassiveParcelLayer) {
        if (!Boundary() || PolygonCoversPart(*Boundary(), CopyGeometry(parcel)))
            list1_.push_back(item);
    } else if (parcel.LayerName == kActiveParcelLayer) {
        list2_.push_back(item);
    }
}

bool IsSubParcelKey(const ShortText& key)
{
    return key.Contains("/A") || key.Contains("/B") || key.Contains("/C");
}

ShortText BaseParcelKey(const ShortText& key)
{
    return ShortText::FromBytes(key.Bytes().substr(0, key.Bytes().rfind('/')));
}

bool SameBaseParcel(const ShortText& newKey, const ShortText& oldKey)
{
    return !newKey.Contains("*") && BaseParcelKey(newKey) == oldKey;
}

ResultRows CompareParcels(const ParcelList& oldParcels, const ParcelList& newParcels, bool onlyErrors)
{
    auto byOrigin = ByOrigin(newParcels);
    ResultRows rows;
    for (const TControlParselItem& old : oldParcels)
        if (ResultRow row = RowOfOld(old, byOrigin[old.Key]); !onlyErrors || row.image != RowImage::Matches)
            rows.push_back(std::move(row));
    return rows;
}

UncountedParcels WithoutDeedArea(const ParcelList& oldParcels, const ParcelList& newParcels)
{
    auto byOrigin = ByOrigin(newParcels);
    UncountedParcels without;
    std::set<ObjectName> told;
    const auto note = [&](const TControlParselItem& parcel) {
        if (!HasDeedArea(parcel) && told.insert(parcel.Key).second)
            without.Add(parcel.Key.Utf8());
    };
    for (const TControlParselItem& old : oldParcels) {
        note(old);
        std::ranges::for_each(byOrigin[old.Key], note);
    }
    return without;
}

UncountedParcels NotPartsByLetter(const ParcelList& oldParcels, const ParcelList& newParcels)
{
    std::set<ObjectName> oldKeys;
    for (const TControlParselItem& old : oldParcels)
        oldKeys.insert(old.Key);
    UncountedParcels notParts;
    // One that is an old parcel's own key belongs to that parcel.
    for (const TControlParselItem& parcel : newParcels)
        if (const ShortText base = BaseParcelKey(parcel.Key);
            !IsSubParcelKey(parcel.Key) && SameBaseParcel(parcel.Key, base) && oldKeys.contains(base) &&
            !oldKeys.contains(parcel.Key))
            notParts.Add(parcel.Key.Utf8());
    return notParts;
}

} // namespace mv
