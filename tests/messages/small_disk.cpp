/*
 * Mounts a tmpfs of limited size over a sandbox folder, can remount it read-only, and detaches it
 * in the destructor if the mount had succeeded.
 */
#include "small_disk.h"

#include "tests/support/sandbox.h"

#include <fmt/core.h>
#include <sys/mount.h>

#include <filesystem>

namespace mv::test {

SmallDisk::SmallDisk(std::string_view name, int kilobytes) : folder_(InSandbox(name))
{
    std::filesystem::create_directories(folder_);
    mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, fmt::format("size={}k", kilobytes).c_str()) == 0;
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH lets the unmount go through even while a file on the disk is still open.
    if (mounted_)
        umount2(folder_.c_str(), MNT_DETACH);
}

std::string SmallDisk::Path(std::string_view name) const
{
    return (std::filesystem::path(folder_) / name).string();
}

void SmallDisk::MakeReadOnly() const
{
    // Remounting changes only the flags, so the source, type and options may be null.
    ASSERT_EQ(mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
}

} // namespace mv::test
