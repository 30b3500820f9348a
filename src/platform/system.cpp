#include "platform/system.h"

#include "platform/failure.h"
#include "platform/paths.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include <dlfcn.h>
#include <link.h>
#include <pwd.h>
#include <unistd.h>

namespace mv::platform {

namespace {

const link_map& ThisModule()
{
    static const char inside = 0;
    Dl_info info;
    void* module = nullptr;
    dladdr1(&inside, &info, &module, RTLD_DL_LINKMAP);
    return *static_cast<const link_map*>(module);
}

} // namespace

std::string UserName()
{
    const passwd* user = getpwuid(geteuid());
    return user ? user->pw_name : "";
}

std::string ComputerName()
{
    char name[HOST_NAME_MAX + 1]{};
    return gethostname(name, HOST_NAME_MAX) == 0 ? name : "";
}

std::uint32_t TickCount()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::string ExecutablePath()
{
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

std::string HostFolder()
{
    return ExtractFilePath(ExecutablePath());
}

std::string ThisModulePath()
{
    const std::string path = ThisModule().l_name;
    return path.empty() ? ExecutablePath() : path;
}

ModuleInstance ThisModuleInstance()
{
    return reinterpret_cast<ModuleInstance>(&ThisModule());
}

PrivateFolder::PrivateFolder()
{
    const char* root = std::getenv("TMPDIR");
    const std::filesystem::path parent = std::filesystem::absolute(root && *root ? root : "/tmp");
    parent_ = parent / "";
    std::string path = parent / "morvat-XXXXXX";
    if (mkdtemp(path.data()))
        path_ = path + '/';
    else
        cause_ = FailureCause(errno);
}

PrivateFolder::~PrivateFolder()
{
    if (!path_.empty())
        rmdir(path_.c_str());
}

} // namespace mv::platform
