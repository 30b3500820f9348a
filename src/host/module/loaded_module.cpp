/*
 * Loads a module library, has its entry point hand over an init and a done procedure, and runs
 * them at the start and the end of the object's life.
 */
#include "host/module/loaded_module.h"

#include <fmt/core.h>

namespace mv::host {

LoadedModule::LoadedModule(Host& host, const std::string& path, WindowHandle window) : host_(host), library_(path)
{
    try {
        Start(path, window);
    } catch (const std::exception& failure) {
        // The destructor does not run when the constructor throws, so the undoing has to happen
        // here.
        Stop();
        throw Error(fmt::format("Modül başlatılamadı: {}: {}", path, failure.what()));
    }
}

LoadedModule::~LoadedModule()
{
    Stop();
}

void LoadedModule::Start(const std::string& path, WindowHandle window)
{
    if (!library_)
        throw Error(library_.Failure());
    ModuleEntry* const entry = library_.Find<ModuleEntry>(kModuleExport);
    if (!entry)
        throw Error("giriş noktası yok.");

    ModuleInitProc init = nullptr;
    ModuleDoneProc done = nullptr;
    if (!entry(init, done, host_.HostProc()) || !init)
        throw Error("modül çalışmayı reddetti.");
    // Kept before init runs, so that a failing init is still followed by done.
    done_ = done;

    ModuleInfoRecord info;
    Check(init(kReserved, kReserved, kReserved, &info, Utf8ToAnsi(path).c_str(), &window));
    host_.RaiseEvent(kModulesLoadedEvent);
}

void LoadedModule::Stop() noexcept
{
    if (done_)
        done_(kReserved, kReserved, kReserved);
    host_.DropModule();
}

} // namespace mv::host
