#include "mvcontrol/frame/utility_library.h"

#include "mvcontrol/lib/module_info.h"

namespace mv {

namespace {

TMoru6DLL* utilityLibrary = nullptr;

} // namespace

TMoru6DLL::TMoru6DLL() : TDLL(kUtilityPath), colorSystem_("DLL\\Color\\MorVat.ColorSystem.dll")
{
    utilityLibrary = this;
}

TMoru6DLL::~TMoru6DLL()
{
    utilityLibrary = nullptr;
}

TMvProj6DLL::TMvProj6DLL()
    : TDLL("DLL\\proj\\MvProj6.dll"), support_("TOOLS\\UTILS\\MORTOOLS\\Morvat.ProjectionSupport.dll")
{}

Ref<IMorvatUtils> GetUtilityObject()
{
    Ref<IMorvatUtils>& utils = utilityLibrary->utils_;
    if (!utils)
        Check(utilityLibrary->Export<UtilityFactory>(kUtilityExport)(utils));
    Check(utils->SetCallerModule(ToWide(GetModuleFileNameStr())));
    return utils;
}

Ref<IMorvatDialogFactory> GetDialogFactory()
{
    return Ask(*GetUtilityObject(), &IMorvatUtils::GetDialogs);
}

} // namespace mv
