#include "mvcontrol/tools/drawing_files.h"

#include "mvcontrol/resources/strings.h"
#include "platform/failure.h"
#include "platform/paths.h"

#include <algorithm>
#include <map>
#include <set>

namespace mv {

namespace fs = std::filesystem;

namespace {

bool NamedAsDrawing(const fs::directory_entry& entry)
{
    return SameAsciiText(platform::ExtractFileExt(entry.path().native()), ".MVZ");
}

// Why an entry that is named as a drawing cannot be read as one. A link that leads nowhere, or to itself, is
// neither a file nor a folder.
std::string WhyUnread(fs::file_type type, const std::error_code& failure)
{
    if (failure == std::errc::no_such_file_or_directory)
        return strings::kDanglingLink();
    if (failure == std::errc::too_many_symbolic_link_levels)
        return strings::kLinkLoop();
    if (failure)
        return platform::FailureCause(failure.value());
    return type == fs::file_type::directory ? strings::kFolderNotDrawing() : strings::kNotAFile();
}

// Files of one age go by their paths, so that the same folder always gives the same drawing.
using FilesByAge = std::set<std::pair<fs::file_time_type, fs::path>>;
// By their paths, and so named the same way each time.
using Unread = std::map<fs::path, std::string>;

FilesByAge FindDrawings(const fs::path& top, bool subFolders, Unread& unread)
{
    FilesByAge files;
    std::set<fs::path> visited;
    for (std::vector<fs::path> waiting{top}; !waiting.empty();) {
        const fs::path folder = std::move(waiting.back());
        waiting.pop_back();
        if (!visited.insert(fs::canonical(folder)).second)
            continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            std::error_code failure;
            const fs::file_type type = entry.status(failure).type();
            if (subFolders && type == fs::file_type::directory)
                waiting.push_back(entry.path());
            else if (!NamedAsDrawing(entry))
                continue;
            else if (type == fs::file_type::regular)
                files.emplace(entry.last_write_time(), entry.path());
            else
                unread.emplace(entry.path().lexically_relative(top), WhyUnread(type, failure));
        }
    }
    return files;
}

} // namespace

DrawingFiles ListDrawingFiles(std::string_view folder, bool subFolders)
try {
    if (!platform::FolderExists(folder))
        throw Error(strings::kInvalidStartingFolder());
    DrawingFiles found;
    Unread unread;
    for (const auto& [age, path] : FindDrawings(platform::ExpandFileName(folder), subFolders, unread))
        found.paths.push_back(path);
    for (const auto& [path, why] : unread)
        found.unread.Add(strings::kUnreadEntry(path.native(), why));
    return found;
} catch (const fs::filesystem_error& failure) {
    throw Error(
        strings::kFolderUnreadable(failure.path1().native(), platform::FailureCause(failure.code().value())));
}

} // namespace mv
