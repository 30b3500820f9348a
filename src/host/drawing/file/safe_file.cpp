#include "host/drawing/file/safe_file.h"

#include "platform/failure.h"
#include "platform/paths.h"
#include "sdk/short_string.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fstream>
#include <optional>
#include <vector>

namespace mv::host {

namespace fs = std::filesystem;

namespace {

void Require(bool succeeded)
{
    if (!succeeded)
        throw Error(platform::FailureCause(errno));
}

// The standard library tells its causes in English.
template <class Step> auto Translated(const Step& step)
{
    try {
        return step();
    } catch (const fs::filesystem_error& failure) {
        throw Error(platform::FailureCause(failure.code().value()));
    }
}

// A file in a folder that may not be searched is there, but cannot be seen.
void RequireRegularFile(const fs::path& path)
{
    std::error_code failure;
    const fs::file_status status = fs::status(path, failure);
    if (status.type() == fs::file_type::not_found)
        throw Error("Dosya bulunamadı.");
    if (failure)
        throw Error(platform::FailureCause(failure.value()));
    if (!fs::is_regular_file(status))
        throw Error("Bu bir dosya değil.");
}

// An earlier backup may be the only copy of another drawing, so it makes way as .BAK1, .BAK2, …
fs::path FreeBackupName(const fs::path& file)
{
    const fs::path backup = BackupOf(file);
    fs::path free = backup;
    for (int number = 1; fs::exists(fs::symlink_status(free)); ++number)
        free = backup.native() + std::to_string(number);
    if (free != backup)
        Require(std::rename(backup.c_str(), free.c_str()) == 0);
    return backup;
}

// The file stays where it is: its backup is a second name for it, or where a file system has no second names, a
// copy that is whole before it takes the backup's name.
void KeepBackupOf(const fs::path& file, const fs::path& scratch)
{
    const fs::path backup = FreeBackupName(file);
    if (link(file.c_str(), backup.c_str()) == 0)
        return;
    Require(errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK || errno == ENOSYS);
    HeldFile(file).CopyTo(scratch);
    HeldFile(scratch).FlushToDisk();
    Require(std::rename(scratch.c_str(), backup.c_str()) == 0);
}

constexpr std::string_view kDraftPrefix = ".mvhost-";
constexpr std::string_view kDraftFile = "draft.gpkg";

// The name of this machine, in letters that a file name can hold.
std::string MachineName()
{
    char name[256]{};
    gethostname(name, sizeof name - 1);
    std::string machine(name);
    for (char& c : machine)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-')
            c = '_';
    return machine;
}

// ".mvhost-PID@MACHINE-XXXXXX"
std::string DraftFolderName()
{
    return std::string(kDraftPrefix) + std::to_string(getpid()) + '@' + MachineName() + "-XXXXXX";
}

// The process that made the draft folder of that name on this machine; none for any other name.
std::optional<pid_t> MakerOf(std::string_view name)
{
    if (!name.starts_with(kDraftPrefix))
        return std::nullopt;
    name.remove_prefix(kDraftPrefix.size());
    pid_t pid = 0;
    const auto [end, failure] = std::from_chars(name.data(), name.data() + name.size(), pid);
    const std::string_view rest(end, name.data() + name.size());
    const std::string machine = '@' + MachineName() + '-';
    if (failure != std::errc() || pid <= 0 || !rest.starts_with(machine) || rest.size() != machine.size() + 6)
        return std::nullopt;
    return pid;
}

bool IsRunning(pid_t pid)
{
    return kill(pid, 0) == 0 || errno != ESRCH;
}

// Only what saving puts there: the draft and its journals.
bool HoldsOnlyADraft(const fs::path& folder)
{
    std::error_code failure;
    for (const auto& entry : fs::directory_iterator(folder, failure))
        if (!entry.path().filename().native().starts_with(kDraftFile) || !entry.is_regular_file(failure) ||
            entry.is_symlink(failure))
            return false;
    return !failure;
}

} // namespace

const char kChangedElsewhere[] = "Çizimin dosyası, açıldıktan sonra başka bir program tarafından değiştirilmiş.";

fs::path BackupOf(const fs::path& file)
{
    const bool isBackup = SameAsciiText(file.extension().native(), ".BAK");
    return isBackup ? file.native() + ".BAK" : platform::ChangeFileExt(file.native(), ".BAK");
}

void RemoveAbandonedDraftsBeside(const fs::path& file) noexcept
try {
    std::error_code failure;
    for (const auto& entry : fs::directory_iterator(fs::weakly_canonical(file).parent_path(), failure)) {
        const std::optional<pid_t> maker = MakerOf(entry.path().filename().native());
        if (!maker || IsRunning(*maker) || entry.is_symlink(failure) || !entry.is_directory(failure) ||
            !HoldsOnlyADraft(entry.path()))
            continue;
        for (const auto& piece : fs::directory_iterator(entry.path(), failure))
            fs::remove(piece.path(), failure);
        fs::remove(entry.path(), failure);
    }
} catch (...) {
    // Left for the next time.
}

HeldFile::HeldFile(const fs::path& path)
{
    RequireRegularFile(path);
    file_.reset(std::fopen(path.c_str(), "rbe"));
    Require(file_ != nullptr);
    stamp_ = CurrentStamp();
}

int HeldFile::Descriptor() const
{
    return fileno(file_.get());
}

HeldFile::Stamp HeldFile::CurrentStamp() const
{
    struct stat status {};
    Require(fstat(Descriptor(), &status) == 0);
    return {status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

std::string HeldFile::Head(std::size_t size) const
{
    std::string head(size, '\0');
    const ssize_t count = pread(Descriptor(), head.data(), size, 0);
    Require(count >= 0);
    head.resize(count);
    return head;
}

void HeldFile::CopyTo(const fs::path& target) const
{
    std::ofstream copy(target, std::ios::binary);
    std::vector<char> block(1 << 20);
    ssize_t count = 0;
    for (off_t offset = 0; copy && (count = pread(Descriptor(), block.data(), block.size(), offset)) > 0;
         offset += count)
        copy.write(block.data(), count);
    copy.close();
    Require(copy && count == 0);
    if (CurrentStamp() != stamp_)
        throw Error(kChangedElsewhere);
}

// A save replaces a file by a rename, so that the file that was opened stays whole under its old descriptor.
bool HeldFile::ReplacedAt(const fs::path& path) const
{
    struct stat held {
    }, there{};
    Require(fstat(Descriptor(), &held) == 0);
    if (stat(path.c_str(), &there) != 0)
        return false;
    return held.st_dev != there.st_dev || held.st_ino != there.st_ino;
}

void HeldFile::FlushToDisk() const
{
    Require(fsync(Descriptor()) == 0);
}

// A link stays a link: what is replaced is the file that it leads to.
Replacement::Replacement(const fs::path& target)
    : target_(Translated([&] { return fs::weakly_canonical(target); }))
{
    if (Translated([&] { return fs::exists(target_); })) {
        RequireRegularFile(target_);
        Require(access(target_.c_str(), W_OK) == 0);
    }
    std::string folder = target_.parent_path() / DraftFolderName();
    Require(mkdtemp(folder.data()) != nullptr);
    folder_ = folder;
}

fs::path Replacement::Draft() const
{
    return folder_ / kDraftFile;
}

Replacement::~Replacement()
{
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

HeldFile Replacement::Commit(bool keepBackup, const HeldFile* expected)
{
    HeldFile file(Draft());
    file.FlushToDisk();
    if (expected && expected->ReplacedAt(target_))
        throw Error(kChangedElsewhere);
    if (fs::exists(target_)) {
        std::error_code unsupported;
        fs::permissions(Draft(), fs::status(target_).permissions(), unsupported);
        if (keepBackup)
            KeepBackupOf(target_, folder_ / (std::string(kDraftFile) + ".old"));
    }
    // One step, so that the target's name never holds less than the old file or the new one.
    Require(std::rename(Draft().c_str(), target_.c_str()) == 0);
    return file;
}

} // namespace mv::host
