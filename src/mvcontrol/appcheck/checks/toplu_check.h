// Land consolidation: parcels are valued by an index, and the new blocks are worth somewhat less than the old
// land.
#pragma once

#include "mvcontrol/appcheck/checks/control_base.h"
#include "mvcontrol/appcheck/checks/values_file.h"

namespace mv {

struct TToplulastirmaUygulamaKontrol {
    double TopKadParselDeger = 0;        // value of the old parcels with the public-use deduction
    double TopKadParselDegerDopalma = 0; // of those without it
    double TopBlokDeger = 0;             // of the new parcels
    double ZayiatOran = 0;               // loss ratio

    // Derives the last.
    void ComputeRatios();
    TXMLObject Published() const;
};

// Counts the old parcels that the project's metadata lists, and the new ones inside the boundary.
class TTopluControlValues : public TAppControlFuncBase {
public:
    explicit TTopluControlValues(const ShortText& projectPath);

    const TToplulastirmaUygulamaKontrol& Computed() const { return totals_; }
    void Register(Registrar& registrar, bool renew) const;

private:
    void CollectInside(const ScannedObject& parcel);
    void AccumulateParcel(const ScannedObject& parcel);
    void AccumulateOld(const ScannedObject& parcel);
    void AccumulateNew(const ScannedObject& parcel);

    KeyFilter parselFilter_;
    KeyFilter insideList_;
    TToplulastirmaUygulamaKontrol totals_;
};

} // namespace mv
