#pragma once

#include "mvcontrol/lib/first_few.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace mv {

struct DrawingFiles {
    std::vector<std::filesystem::path> paths; // full, oldest first
    // Entries that are named as drawings and are none, so that nothing is read of them: by their paths below the
    // folder, each with why.
    FirstFew unread;
};

// A folder that several links lead to is read once. Throws when a folder cannot be read.
DrawingFiles ListDrawingFiles(std::string_view folder, bool subFolders);

} // namespace mv
