#include "mvcontrol/frame/ribbon.h"

#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/lib/interfaced_object.h"
#include "mvcontrol/lib/module_info.h"
#include "platform/paths.h"
#include "platform/system.h"

namespace mv {

namespace {

class TMvcontrolEventCallback : public Interfaced<IMorvatEventCallback> {
public:
    Status OnEvent(const ShortText& name, std::int32_t, std::int32_t, std::int32_t,
                   bool& handled) noexcept override
    {
        handled = true;
        return Guard([&] {
            if (name == kModulesLoadedEvent)
                FetchRolvexUtils();
        });
    }
};

} // namespace

void FillModuleInfo(ModuleInfoRecord& info)
{
    // The bytes after each text stay as the host supplied them.
    const auto fill = [](auto& field, const ShortText& text) { field.AssignBytes(text.Bytes()); };
    fill(info.Name, kModuleName);
    fill(info.Version, GetModuleVersion());
    fill(info.Date, "01-12-2011");
    fill(info.Maker, "Morvat");
    fill(info.Caption, strings::kModuleCaption());
}

void RegisterRibbon(CommandProc execute)
{
    const auto manager = Required(GetRibbonManagerApi());
    const Ref<IUnknown> handler = Ask(*manager, &IMorvatRibbonManager::NewCommandHandler, execute);
    const std::string file = platform::ExtractFilePath(GetModuleFileNameStr()) + "MVCONTROL.RIB";

    Ref<IUnknown> ribbon;
    Check(manager->LoadRibbon(ToWide(file), ToWide(kModuleName), u"*", platform::ThisModuleInstance(), kReserved,
                              ribbon, *handler));
    Check(manager->AddRibbon(*ribbon));
}

void SubscribeToHostEvents()
{
    const auto callback = MakeRef<TMvcontrolEventCallback>();
    const ShortText name = Printf("%s/%s", kModulesLoadedEvent, GetModuleFileNameStr());
    Check(Required(Morvat3::GetEventManager())->Subscribe(name, *callback, SubscriptionMode::UntilUnloaded));
}

} // namespace mv
