#include "platform/library.h"

#include "platform/failure.h"
#include "platform/paths.h"
#include "platform/system.h"

#include <dlfcn.h>

namespace mv::platform {

Library::Library(std::string_view path)
{
    const bool absolute = path.starts_with('/') || path.starts_with('\\');
    const auto file = NativePath((absolute ? "" : HostFolder()).append(path));
    handle_.reset(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL));
    // The loader's words name the file, and are kept where they tell no cause of their own.
    if (!handle_)
        failure_ = FailureCause(dlerror(), "Dosya yüklenebilecek bir kitaplık değil.");
}

void* Library::FindAddress(const char* name) const
{
    return handle_ ? dlsym(handle_.get(), name) : nullptr;
}

void Library::Unload::operator()(void* handle) const
{
    dlclose(handle);
}

} // namespace mv::platform
