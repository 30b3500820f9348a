// Paths as the module writes them: UTF-8, with "\" or "/" between the names, in any letter case.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mv::platform {

// The file that `path` names. A name that does not exist as written stands for one that differs from it only in
// the case of A to Z; a name that exists in no spelling is kept, so that the file can be created.
std::filesystem::path NativePath(std::string_view path);

bool FileExists(std::string_view path);
bool FolderExists(std::string_view path);
// Anything, a file or not, such as a folder, a pipe or a device.
bool SomethingAt(std::string_view path);
// Both exist and are one file, however they are spelled or linked.
bool SameFile(std::string_view a, std::string_view b);
// Absolute; an empty path stays empty.
std::string ExpandFileName(std::string_view path);

// With its final separator; empty when the path has no folder.
std::string ExtractFilePath(std::string_view path);
std::string ExtractFileName(std::string_view path);
// With its dot; empty when the name has none.
std::string ExtractFileExt(std::string_view path);
// `extension` has its dot, or is empty.
std::string ChangeFileExt(std::string_view path, std::string_view extension);

// Both throw an Error that names the file and the cause.
std::string ReadFile(std::string_view path);
void WriteFile(std::string_view path, std::string_view bytes);

} // namespace mv::platform
