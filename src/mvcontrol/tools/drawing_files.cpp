#include "mvcontrol/tools/drawing_files.h"

#include "mvcontrol/resources/strings.h"
#include "platform/failure.h"
#include "platform/paths.h"

#include <algorithm>
#include <set>

namespace mv {

namespace fs = std::filesystem;

namespace {

// A link that leads nowhere, or to itself, is neither a file nor a folder.
fs::file_type TypeOf(const fs::directory_entry& entry)
{
    std::error_code ignored;
    return entry.status(ignored).type();
}

bool AcceptDrawingFile(const fs::directory_entry& entry)
{
    return SameAsciiText(platform::ExtractFileExt(entry.path().native()), ".MVZ") &&
           TypeOf(entry) == fs::file_type::regular;
}

// Files of one age go by their paths, so that the same folder always gives the same drawing.
using FilesByAge = std::set<std::pair<fs::file_time_type, fs::path>>;

FilesByAge FindDrawings(const fs::path& top, bool subFolders)
{
    FilesByAge files;
    std::set<fs::path> visited;
    for (std::vector<fs::path> waiting{top}; !waiting.empty();) {
        const fs::path folder = std::move(waiting.back());
        waiting.pop_back();
        if (!visited.insert(fs::canonical(folder)).second)
            continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (AcceptDrawingFile(entry))
                files.emplace(entry.last_write_time(), entry.path());
            else if (subFolders && TypeOf(entry) == fs::file_type::directory)
                waiting.push_back(entry.path());
        }
    }
    return files;
}

} // namespace

std::vector<fs::path> ListDrawingFiles(std::string_view folder, bool subFolders)
try {
    if (!platform::FolderExists(folder))
        throw Error(strings::kInvalidStartingFolder());
    std::vector<fs::path> paths;
    for (const auto& [age, path] : FindDrawings(platform::ExpandFileName(folder), subFolders))
        paths.push_back(path);
    return paths;
} catch (const fs::filesystem_error& failure) {
    throw Error(
        strings::kFolderUnreadable(failure.path1().native(), platform::FailureCause(failure.code().value())));
}

} // namespace mv
