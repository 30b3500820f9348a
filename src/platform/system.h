// The process and the machine. A text that the system cannot give is empty.
#pragma once

#include "sdk/module.h"

#include <cstdint>
#include <string>

namespace mv::platform {

std::string UserName();
std::string ComputerName();

// Milliseconds since the system started, wrapping around.
std::uint32_t TickCount();

// The host's executable, and its folder with the final separator.
std::string ExecutablePath();
std::string HostFolder();

// The shared object, or the executable, that the caller is linked into.
std::string ThisModulePath();
ModuleInstance ThisModuleInstance();

// A new folder below $TMPDIR that only this user can enter and no other process uses. It is removed at the end
// only when it is empty: a report that was left in it may still be open in a browser.
class PrivateFolder {
public:
    PrivateFolder();
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // With the final separator; empty when the folder could not be made.
    const std::string& Path() const { return path_; }
    // Where it is made, with the final separator.
    const std::string& Parent() const { return parent_; }
    // Why it could not be made, in Turkish; empty when it was.
    const std::string& Cause() const { return cause_; }

private:
    std::string parent_;
    std::string path_;
    std::string cause_;
};

} // namespace mv::platform
