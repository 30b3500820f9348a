// Who and where the module is. A text that the system cannot give is empty.
#pragma once

#include <string>
#include <string_view>

namespace mv {

std::string GetUserNameStr();
std::string GetComputerNameStr();
std::string GetModuleFileNameStr();
// The file name without its folder and extension.
std::string GetModuleName();

struct TFileVersionInfo {
    std::string CompanyName;
    std::string FileDescription;
    std::string FileVersion;
    std::string InternalName;
    std::string LegalCopyRight;
    std::string LegalTradeMark;
    std::string OriginalFileName;
    std::string ProductName;
    std::string ProductVersion;
    std::string Comments;
};

namespace VersionUtils {

// An empty name means this module.
TFileVersionInfo GetVersionInfo(std::string_view fileName);

} // namespace VersionUtils

const std::string& GetModuleVersion();

} // namespace mv
