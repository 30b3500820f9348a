#pragma once

#include "host/services/host.h"
#include "platform/library.h"

#include <string>

namespace mv::host {

// A module from its loading to its unloading. The host and the window have to outlive it.
class LoadedModule {
public:
    // Throws when the module does not start, after undoing what it had done.
    LoadedModule(Host& host, const std::string& path, WindowHandle window);
    ~LoadedModule();
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

private:
    void Start(const std::string& path, WindowHandle window);
    void Stop() noexcept;

    Host& host_;
    platform::Library library_;
    ModuleDoneProc done_ = nullptr; // set once the module has agreed to run
};

} // namespace mv::host
