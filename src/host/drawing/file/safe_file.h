// Reading and replacing a file so that neither a failure nor another program can cost its content.
// A failure throws with its cause alone; the caller names the file.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

namespace mv::host {

// Keeps a file's content within reach, also when the file is renamed, replaced or removed.
class HeldFile {
public:
    explicit HeldFile(const std::filesystem::path& path);

    std::uintmax_t Size() const { return std::get<0>(stamp_); }
    // A path to it of plain letters, good while this lives.
    std::filesystem::path Alias() const { return "/proc/self/fd/" + std::to_string(Descriptor()); }
    // Shorter when the file is.
    std::string Head(std::size_t size) const;
    // Refuses when the content has changed since it was opened.
    void CopyTo(const std::filesystem::path& target) const;
    // Whether the path leads to another file now: one that another program saved there by replacing this one.
    // False when nothing is there.
    bool ReplacedAt(const std::filesystem::path& path) const;
    void FlushToDisk() const;

private:
    using Stamp = std::tuple<std::uintmax_t, std::int64_t, std::int64_t>; // size and time of modification

    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    int Descriptor() const;
    Stamp CurrentStamp() const;

    std::unique_ptr<std::FILE, Close> file_;
    Stamp stamp_;
};

// The next content of a file. It is made in a private folder beside the file, and takes its place in one step.
// The folder's name tells the machine and the process that made it, so that a draft whose save was killed can be
// told from one that is still being written.
class Replacement {
public:
    explicit Replacement(const std::filesystem::path& target);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    std::filesystem::path Draft() const;
    // Refuses when `expected` is given and another file has taken its place at the target meanwhile.
    HeldFile Commit(bool keepBackup, const HeldFile* expected = nullptr);

private:
    std::filesystem::path target_, folder_;
};

// What the backup of that file is called.
std::filesystem::path BackupOf(const std::filesystem::path& file);

extern const char kChangedElsewhere[];

// Removes the drafts beside the file that processes of this machine left when they ended before finishing them.
// Nothing else is touched, and a failure is no concern of the caller's.
void RemoveAbandonedDraftsBeside(const std::filesystem::path& file) noexcept;

} // namespace mv::host
