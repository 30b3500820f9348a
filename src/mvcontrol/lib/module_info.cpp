#include "mvcontrol/lib/module_info.h"

#include "platform/paths.h"
#include "platform/system.h"
#include "platform/version_info.h"

namespace mv {

std::string GetUserNameStr()
{
    return platform::UserName();
}

std::string GetComputerNameStr()
{
    return platform::ComputerName();
}

std::string GetModuleFileNameStr()
{
    return platform::ThisModulePath();
}

std::string GetModuleName()
{
    return platform::ChangeFileExt(platform::ExtractFileName(GetModuleFileNameStr()), "");
}

TFileVersionInfo VersionUtils::GetVersionInfo(std::string_view fileName)
{
    auto values = platform::ReadVersionResource(fileName.empty() ? GetModuleFileNameStr() : fileName);
    return {values["CompanyName"],      values["FileDescription"], values["FileVersion"],
            values["InternalName"],     values["LegalCopyRight"],  values["LegalTradeMark"],
            values["OriginalFileName"], values["ProductName"],     values["ProductVersion"],
            values["Comments"]};
}

const std::string& GetModuleVersion()
{
    static const std::string version = VersionUtils::GetVersionInfo({}).FileVersion;
    return version;
}

} // namespace mv
