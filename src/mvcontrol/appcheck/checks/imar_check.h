// The zoning application: old cadastral parcels become zoning parcels, less a share for public use.
#pragma once

#include "mvcontrol/appcheck/checks/control_base.h"
#include "mvcontrol/appcheck/checks/values_file.h"
#include "mvcontrol/projectdb/data_module.h"

namespace mv {

struct TImarUygulamaKontrol {
    double TopKadParselAlan = 0;   // deed area of the old parcels
    double TopImarParselAlan = 0;  // of the new ones
    double TopOka = 0;             // of the new ones that are for common participation
    double TopDuzGiren = 0;        // entering the arrangement, with the public-use deduction
    double TopDuzGirenDopalma = 0; // entering without it
    double TopDuzGirmeyen = 0;     // not entering
    double TopIstimlak = 0;        // expropriated
    double TopBagis = 0;           // donated
    double TopTahsis = 0;          // allocated
    double TopKamuyaAyrilan = 0;   // set aside for public use
    double Oko = 0;                // common-participation ratio
    double Dopo = 0;               // arrangement partnership share ratio

    // Derives the last four, and TopDuzGiren when nothing entered.
    void ComputeRatios();
    TXMLObject Published() const;
};

// When the owners of new parcels name the parcels that they came from, only the parcels so connected count.
class TImarControlValues : public TAppControlFuncBase {
public:
    // Throws for a parcel whose entering area cannot be worked out.
    TImarControlValues(const ShortText& projectPath, TdmMap& dmMap);

    const TImarUygulamaKontrol& Computed() const { return totals_; }
    // Also adds the public-use parcel to the project database.
    void Register(Registrar& registrar, bool renew) const;

private:
    void CollectOwnerOrigins(const ScannedObject& parcel);
    void AccumulateParcel(const ScannedObject& parcel);
    void AccumulatePassive(const ScannedObject& parcel);
    void AccumulateActive(const ScannedObject& parcel);

    TdmMap& dmMap_;
    KeyFilter neredenList_;
    KeyFilter newParcelList_;
    ParcelList regList_; // the interim parcels, whether they count or not
    TImarUygulamaKontrol totals_;
    std::optional<ObjectName> whollyDeducted_; // the first parcel whose ESKIDOP is 1
};

} // namespace mv
