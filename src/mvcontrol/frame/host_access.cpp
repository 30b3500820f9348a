#include "mvcontrol/frame/host_access.h"

#include "mvcontrol/frame/application_hooks.h"
#include "mvcontrol/lib/module_info.h"

#include <optional>

namespace mv {

namespace {

Ref<IMorvat> morvatApi;
Ref<IRolvexUtils> rolvexUtils;
std::optional<THelpClass> helpObject;

Ref<IMorvatStatusReport> statusReport;
Ref<IDataProjectManager> dataProjectManager;
Ref<IMvStat> statistics;

template <class Interface> Ref<Interface> Cached(Ref<Interface>& cache)
{
    if (!cache)
        cache = GetHostObject<Interface>();
    return cache;
}

} // namespace

HostBinding::HostBinding()
{
    ModulePath();
}

HostBinding::~HostBinding()
{
    statistics = nullptr;
    statusReport = nullptr;
    dataProjectManager = nullptr;
    helpObject.reset();
    UnbindHost();
}

Ref<IUnknown> CallHostProc(TMorvatHostProc hostProc, const ShortText& name)
{
    Ref<IUnknown> object;
    if (hostProc)
        Ignore(hostProc(object, HostObject::ByName, kReserved, name));
    return object;
}

void BindHost(TMorvatHostProc hostProc)
{
    const Ref<IMorvat> host = CallHostProc(hostProc, IMorvat::kName).As<IMorvat>();
    if (host) {
        Check(host->AnnounceModule(ModulePath()));
        if (!helpObject)
            helpObject.emplace();
    }
    morvatApi = host;
}

void UnbindHost()
{
    rolvexUtils = nullptr;
    morvatApi = nullptr;
}

ShortText ModulePath()
{
    return ShortPath(GetModuleFileNameStr());
}

bool HasHost()
{
    return static_cast<bool>(morvatApi);
}

IMorvat& MorvatApi()
{
    if (!morvatApi)
        throw Error("morvat Not Assigned");
    return *morvatApi;
}

Ref<IMorvat2> GetHostApi2()
{
    return morvatApi.As<IMorvat2>();
}

Ref<IMorvat3> GetHostApi3()
{
    return morvatApi ? Extension<IMorvat3>(*morvatApi) : nullptr;
}

Ref<IUnknown> GetHostObject(const ShortText& name)
{
    return morvatApi ? Ask(*morvatApi, &IMorvat::GetNamedObject, HostObject::ByName, kReserved, name) : nullptr;
}

Ref<IUnknown> GetHostObjectByGUID(const Guid& id)
{
    return Ask(MorvatApi(), &IMorvat::GetNamedObject, HostObject::ByName, kReserved, id.Text());
}

Ref<IMorvatSelectionSet> GetSelectionSet()
{
    return GetHostObject<IMorvatSelectionSet>();
}

Ref<IMorvatRibbonManager> GetRibbonManagerApi()
{
    return GetHostObject<IMorvatRibbonManager>();
}

Ref<IMorvatSorter> GetSortService()
{
    Ref<IMorvatSorter> sorter;
    Ignore(Guard([&] { Required(GetHostObject<IMorvatSortService>())->NewSorter(sorter); }));
    return sorter;
}

Ref<IDataProjectManager> GetDataProjectManager()
{
    return Cached(dataProjectManager);
}

Ref<IMvStat> GetMvStat()
{
    return Cached(statistics);
}

Ref<IMorvatEventManager> Morvat3::GetEventManager()
{
    return GetHostObject<IMorvatEventManager>();
}

Ref<IHighlighterSource> Morvat3::GetHighlighterSource()
{
    return GetHostObjectByGUID(IHighlighterSource::kId).As<IHighlighterSource>();
}

Ref<IMorvatStatusReport> Morvat3::GetGlobalStatusReport()
{
    Ignore(Guard([] { Cached(statusReport); }));
    return statusReport;
}

IRolvexUtils* RolvexUtils()
{
    return rolvexUtils.Get();
}

void FetchRolvexUtils()
{
    rolvexUtils = GetHostObject<IRolvexUtils>();
}

} // namespace mv
