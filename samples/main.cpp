/*
 * Builds the sample in a temporary folder inside the target and then moves its files into place
 * one by one, so a drawing appears under its own name only when it is complete. Parse turns the
 * command line into a Request, WriteWithoutReplacing does the staging, the check and the moves,
 * and main turns the outcome into an exit code: 0 for success, 2 for a bad command line or a file
 * that is in the way, 1 for an exception. The registry is touched only after the files are in
 * place.
 */
#include "samples/sample.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr char kUsage[] =
    "Kullanım: mvsample KLASÖR [PARSEL_SAYISI] [--offer]\n"
    "Örnek projeyi KLASÖR içine yazar; var olan bir dosyanın yerine yazmaz. --offer onu komutların "
    "pencerelerinde de ilk seçenek yapar.\n";

struct Request {
    std::string folder;
    int parcels = mv::samples::kDefaultParcels;
    bool offer = false;
};

std::optional<Request> Parse(const std::vector<std::string>& arguments)
{
    Request request;
    std::vector<std::string> words;
    for (const std::string& argument : arguments) {
        if (argument == "--offer")
            request.offer = true;
        else if (argument.starts_with('-'))
            return std::nullopt;
        else
            words.push_back(argument);
    }
    if (words.empty() || words.size() > 2)
        return std::nullopt;
    request.folder = words[0];
    if (words.size() == 2) {
        const std::string& count = words[1];
        // from_chars leaves `end` at the first character it cannot use, so 12x is refused because
        // `end` stops short of the end of the text. A number too large for int comes back as an
        // error, and 0 fails the last test. A negative count does not get this far: its leading
        // dash is taken for an unknown option above.
        const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), request.parcels);
        if (error != std::errc{} || end != count.data() + count.size() || request.parcels <= 0)
            return std::nullopt;
    }
    return request;
}

// The sample is written apart, beside where it goes, and moved in only when no file of it is there already.
class Staging {
public:
    explicit Staging(const fs::path& folder)
    {
        fs::create_directories(folder);
        // Being inside the target folder keeps the staging on the same file system, which a rename
        // needs. mkdtemp overwrites the six X in place, so the name has to be a writable string.
        std::string name = (folder / ".mvsample-XXXXXX").string();
        if (!mkdtemp(name.data()))
            throw fs::filesystem_error("mkdtemp", name, std::error_code(errno, std::generic_category()));
        path_ = name;
    }
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;
    ~Staging()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

    const fs::path& Path() const { return path_; }

    std::vector<fs::path> Files() const
    {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(path_))
            if (!entry.is_directory())
                files.push_back(entry.path().lexically_relative(path_));
        // Directory iteration has no fixed order, and the caller reports the first clash it meets.
        std::ranges::sort(files);
        return files;
    }

private:
    fs::path path_;
};

bool Exists(const fs::path& path)
{
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as something that is there.
    return fs::exists(fs::symlink_status(path, error));
}

// Fails with EEXIST rather than replace `to`.
void MoveWithoutReplacing(const fs::path& from, const fs::path& to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return;
    // errno is saved at once, before another call can change it. In the fallback a successful
    // rename clears `error`, so the EINVAL kept here does not reach the throw.
    std::error_code error(errno, std::generic_category());
    // A file system that cannot promise it is left with the look just before.
    if (errno == EINVAL) {
        if (Exists(to))
            error = std::make_error_code(std::errc::file_exists);
        else
            fs::rename(from, to, error);
    }
    if (error)
        throw fs::filesystem_error("rename", from, to, error);
}

// Writes the sample into `folder`; otherwise names the first of its files that is already there.
std::optional<fs::path> WriteWithoutReplacing(const fs::path& folder, int parcels)
{
    const Staging staging(folder);
    mv::samples::Sample{staging.Path().string()}.Write(parcels);
    const std::vector<fs::path> files = staging.Files();
    // All files are looked for before the first is moved, so an ordinary clash ends here with
    // nothing moved.
    for (const fs::path& file : files) {
        fs::create_directories((folder / file).parent_path());
        if (Exists(folder / file))
            return file;
    }
    std::vector<fs::path> moved;
    for (const fs::path& file : files) {
        try {
            MoveWithoutReplacing(staging.Path() / file, folder / file);
            moved.push_back(file);
        } catch (const fs::filesystem_error& failure) {
            // Another program wrote there meanwhile: what it wrote stays, and so nothing of the sample does.
            for (const fs::path& done : moved)
                fs::remove(folder / done);
            if (failure.code() == std::errc::file_exists)
                return file;
            throw;
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
try {
    const std::optional<Request> request = Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!request) {
        std::cerr << kUsage;
        return 2;
    }
    if (const auto there = WriteWithoutReplacing(fs::absolute(request->folder), request->parcels)) {
        std::cerr << (fs::path(request->folder) / *there).string() << " zaten var.\n";
        return 2;
    }
    if (request->offer)
        mv::samples::Sample{fs::absolute(request->folder).string()}.OfferInDialogs();
    return 0;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
