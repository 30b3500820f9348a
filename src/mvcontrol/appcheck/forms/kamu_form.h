#pragma once

#include "mvcontrol/appcheck/checks/parcel_list.h"

namespace mv {

class TdmMap;

// Lists each old parcel with the new ones made from it, and shows the chosen one in the drawing.
struct TfmKontFunc_Kamu {
    // True when the user closed it with OK.
    static bool Execute(TdmMap& dmMap, const ShortText& projectPath, const ParcelList& list1,
                        const ParcelList& list2);
};

} // namespace mv
