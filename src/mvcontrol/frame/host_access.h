// The module's hold on the host, and the host's named objects.
#pragma once

#include "mvcontrol/resources/strings.h"
#include "sdk/data_dictionary.h"
#include "sdk/host.h"
#include "sdk/land_registry.h"
#include "sdk/module.h"
#include "sdk/services.h"

namespace mv {

// Everything that is held of the host is let go when this ends.
class HostBinding {
public:
    // Refuses a module path that the host could not be told.
    HostBinding();
    ~HostBinding();
    HostBinding(const HostBinding&) = delete;
    HostBinding& operator=(const HostBinding&) = delete;
};

Ref<IUnknown> CallHostProc(TMorvatHostProc hostProc, const ShortText& name);
// When there is a host: announces the module to it and installs the application's hooks.
void BindHost(TMorvatHostProc hostProc);
// Lets go of the host's main interfaces and of the land-registry utilities.
void UnbindHost();

ShortText ModulePath();

bool HasHost();
// Throws when there is no host.
IMorvat& MorvatApi();
// Null when there is no host.
Ref<IMorvat2> GetHostApi2();
// Null when there is no host, or it lacks this extension.
Ref<IMorvat3> GetHostApi3();

// Null when there is no host or it has no such object.
Ref<IUnknown> GetHostObject(const ShortText& name);
// Throws when there is no host.
Ref<IUnknown> GetHostObjectByGUID(const Guid& id);

template <class Interface> Ref<Interface> GetHostObject()
{
    static constexpr ShortText kName = Interface::kName;
    return GetHostObject(kName).template As<Interface>();
}

// For a service that the caller cannot do without.
template <class Interface> Ref<Interface> Required(Ref<Interface> service)
{
    if (!service)
        throw Error(strings::kServiceMissing(Interface::kName));
    return service;
}

// A new, empty set.
Ref<IMorvatSelectionSet> GetSelectionSet();
Ref<IMorvatRibbonManager> GetRibbonManagerApi();
// A new sorter; null when none can be had, for whatever reason.
Ref<IMorvatSorter> GetSortService();

// The host is asked until it has them, and then never again.
Ref<IDataProjectManager> GetDataProjectManager();
Ref<IMvStat> GetMvStat();

namespace Morvat3 {

Ref<IMorvatEventManager> GetEventManager();
Ref<IHighlighterSource> GetHighlighterSource();
// Kept like the two above, and null rather than an error when the host fails to give it.
Ref<IMorvatStatusReport> GetGlobalStatusReport();

} // namespace Morvat3

// Null until the host has loaded all its modules, and when it has no land-registry utilities.
IRolvexUtils* RolvexUtils();
void FetchRolvexUtils();

} // namespace mv
