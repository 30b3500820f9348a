// Expropriation: each parcel that the boundary crosses is divided into sub-parcels, which must add up to it.
#pragma once

#include "mvcontrol/appcheck/checks/control_base.h"
#include "mvcontrol/appcheck/checks/result_table.h"

namespace mv {

// The areas are the deed areas of the drawing, not those of the database.
class TKamuControlValues : public TAppControlFuncBase {
public:
    explicit TKamuControlValues(const ShortText& projectPath);

private:
    void CollectParcel(const ScannedObject& parcel);
};

bool IsSubParcelKey(const ShortText& key);
// "101/5/A" gives "101/5".
ShortText BaseParcelKey(const ShortText& key);
bool SameBaseParcel(const ShortText& newKey, const ShortText& oldKey);

namespace expropriation {

enum Column { clParsel, clOnce, clSep, clParsel2, clSonra, clFark, kColumnCount };

} // namespace expropriation

// A row for each old parcel, with the new parcels that were made from it as its children. Where the old parcel or
// one of them has no deed area the difference is not judged; such a row is kept among the errors.
ResultRows CompareParcels(const ParcelList& oldParcels, const ParcelList& newParcels, bool onlyErrors);

// The listed parcels without a deed area: the old ones and the new ones that belong to them.
UncountedParcels WithoutDeedArea(const ParcelList& oldParcels, const ParcelList& newParcels);

// The new parcels that bear the number of a listed old parcel, but a last part other than A, B or C, and so are
// not counted as its parts: 101/5/D of 101/5.
UncountedParcels NotPartsByLetter(const ParcelList& oldParcels, const ParcelList& newParcels);

} // namespace mv
