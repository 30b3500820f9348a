#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace mv {

// The full paths of a folder's drawing files, oldest first. A folder that several links lead to is read once.
// Throws when a folder cannot be read.
std::vector<std::filesystem::path> ListDrawingFiles(std::string_view folder, bool subFolders);

} // namespace mv
