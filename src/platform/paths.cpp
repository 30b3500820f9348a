#include "platform/paths.h"

#include "platform/failure.h"
#include "sdk/short_string.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>

namespace mv::platform {

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

// Of several spellings the smallest wins, so that the choice does not hang on the folder's order.
fs::path EntryOfAnyCase(const fs::path& folder, const fs::path& name)
{
    if (Exists(folder / name))
        return name;
    fs::path found;
    std::error_code failure;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        const fs::path candidate = entry->path().filename();
        if (SameAsciiText(candidate.native(), name.native()) && (found.empty() || candidate < found))
            found = candidate;
    }
    return found.empty() ? name : found;
}

std::size_t NameStart(std::string_view path)
{
    const std::size_t separator = path.find_last_of("\\/");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

std::size_t ExtensionStart(std::string_view path)
{
    const std::size_t dot = path.find_last_of(".\\/:");
    return dot != std::string_view::npos && path[dot] == '.' ? dot : path.size();
}

} // namespace

fs::path NativePath(std::string_view path)
{
    std::string slashed(path);
    std::ranges::replace(slashed, '\\', '/');
    if (Exists(slashed))
        return slashed;

    fs::path native;
    for (const fs::path& name : fs::path(slashed))
        native /= EntryOfAnyCase(native, name);
    return native;
}

bool FileExists(std::string_view path)
{
    std::error_code ignored;
    return fs::is_regular_file(NativePath(path), ignored);
}

bool FolderExists(std::string_view path)
{
    std::error_code ignored;
    return fs::is_directory(NativePath(path), ignored);
}

bool SomethingAt(std::string_view path)
{
    std::error_code ignored;
    return fs::exists(fs::symlink_status(NativePath(path), ignored));
}

bool SameFile(std::string_view a, std::string_view b)
{
    std::error_code ignored;
    return fs::equivalent(NativePath(a), NativePath(b), ignored);
}

std::string ExpandFileName(std::string_view path)
{
    return path.empty() ? std::string() : fs::absolute(NativePath(path)).string();
}

std::string ExtractFilePath(std::string_view path)
{
    return std::string(path.substr(0, NameStart(path)));
}

std::string ExtractFileName(std::string_view path)
{
    return std::string(path.substr(NameStart(path)));
}

std::string ExtractFileExt(std::string_view path)
{
    return std::string(path.substr(ExtensionStart(path)));
}

std::string ChangeFileExt(std::string_view path, std::string_view extension)
{
    return std::string(path.substr(0, ExtensionStart(path))).append(extension);
}

std::string ReadFile(std::string_view path)
{
    std::ifstream file(NativePath(path), std::ios::binary);
    std::string bytes;
    for (std::array<char, 1 << 14> block; file.read(block.data(), block.size()) || file.gcount() > 0;)
        bytes.append(block.data(), file.gcount());
    if (!file.eof())
        throw Error(fmt::format("{} okunamadı: {}", path, FailureCause(errno)));
    return bytes;
}

void WriteFile(std::string_view path, std::string_view bytes)
{
    std::ofstream file(NativePath(path), std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    if (!file)
        throw Error(fmt::format("{} yazılamadı: {}", path, FailureCause(errno)));
}

} // namespace mv::platform
