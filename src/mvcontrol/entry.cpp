// The module's life, from its one export to its unloading, and the dispatcher of its commands.
#include "mvcontrol/appcheck/commands.h"
#include "mvcontrol/datacheck/engine.h"
#include "mvcontrol/datacheck/tecviz_options.h"
#include "mvcontrol/frame/dialogs.h"
#include "mvcontrol/frame/frame.h"
#include "mvcontrol/frame/look_and_feel.h"
#include "mvcontrol/frame/ribbon.h"
#include "mvcontrol/projectdb/data_module.h"
#include "mvcontrol/projectdb/object_lists.h"
#include "mvcontrol/tools/quick_profile.h"
#include "mvcontrol/tools/remove_duplicates.h"
#include "mvcontrol/tools/road_slope_check.h"
#include "platform/desktop.h"

#include <optional>

namespace mv {

namespace {

[[gnu::section(".mv.version"), gnu::used]] const char kVersionResource[] =
    "CompanyName=Morvat\n"
    "FileDescription=Kontrol Fonksiyonları\n"
    "FileVersion=" MV_VERSION "\n"
    "InternalName=MVCONTROL\n"
    "OriginalFileName=mvcontrol.dll\n"
    "ProductName=Morvat\n"
    "ProductVersion=" MV_VERSION "\n";

// In the order of the ribbon file.
enum class Command { DataCheck, ImarCheck, TopluCheck, KamuCheck, RemoveDuplicates, RoadSlopeCheck, QuickProfile };

// The members are the start-up in its order.
struct Module {
    Frame frame{platform::CommandLineParameters()};
    TTecvizOptions tecvizOptions = LoadTecvizOptions();
    TZepVeriKontrol zepVeriKontrol;
    TDbOperationList dbOperations;
    TFuncUtilsList funcUtils;
    QuickProfile quickProfile;

    // From ModuleInit to ModuleDone.
    std::optional<TPrepareDevExpressForModule> lookAndFeel;
    std::optional<TdmMap> dmMap;
};

// Started by the entry point rather than by the loader, whose lock is no place to show a message in.
std::optional<Module> loaded;

// Runs before the destructors of the library's statics, which the shutdown still needs.
[[gnu::destructor]] void Unload()
{
    loaded.reset();
}

void Run(Command command)
{
    switch (command) {
    case Command::DataCheck:
        RunDataCheck(loaded.value().zepVeriKontrol);
        break;

    case Command::ImarCheck:
        return RunImarCheck(loaded.value().dmMap.value());
    case Command::TopluCheck:
        return RunTopluCheck();
    case Command::KamuCheck:
        return RunKamuCheck(loaded.value().dmMap.value());

    case Command::RemoveDuplicates:
        return RunRemoveDuplicates();
    case Command::RoadSlopeCheck:
        return RunRoadSlopeCheck();
    case Command::QuickProfile:
        return loaded.value().quickProfile.RunQuickProfile();
    }
}

std::int32_t ExecuteCommand(std::int32_t command) noexcept
{
    ShowingFailure(kModuleName, [&] { Run(static_cast<Command>(command)); });
    return 0;
}

Status ModuleInit(std::int32_t, std::int32_t, std::int32_t, ModuleInfoRecord* info, const char* text,
                  const WindowHandle* window) noexcept
{
    return Guard([&] {
        loaded.value().lookAndFeel.emplace();
        if (window)
            platform::SetApplicationWindow(*window);
        if (info)
            FillModuleInfo(*info);
        Check(MorvatApi().AnnounceModule(ShortText::FromBytes(text ? text : "")));
        RegisterRibbon(ExecuteCommand);
        SubscribeToHostEvents();
        loaded->dmMap.emplace();
    });
}

bool ModuleDone(std::int32_t, std::int32_t, std::int32_t) noexcept
{
    if (loaded) {
        loaded->dmMap.reset();
        loaded->lookAndFeel.reset();
    }
    UnbindHost();
    return true;
}

// The utility library may be the very thing that is missing, hence the plain message box.
bool StartUp() noexcept
{
    const Status started = Guard([] {
        if (!loaded)
            loaded.emplace();
    });
    if (!started.Ok())
        platform::ShowMessage(started.Message());
    return started.Ok();
}

} // namespace

extern "C" [[gnu::visibility("default")]] bool EXTPROCS33(ModuleInitProc& init, ModuleDoneProc& done,
                                                          TMorvatHostProc hostProc) noexcept
{
    init = ModuleInit;
    done = ModuleDone;
    if (!StartUp())
        return false;

    const Status bound = Guard([&] { BindHost(hostProc); });
    if (!bound.Ok())
        Ignore(Guard([&] { UtilityMessageDlgLines(MessageKind::Error, bound.Message()); }));
    return bound.Ok();
}

static_assert(std::is_same_v<decltype(EXTPROCS33), ModuleEntry>);

} // namespace mv
