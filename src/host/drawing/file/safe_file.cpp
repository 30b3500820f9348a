#include "host/drawing/file/safe_file.h"

#include "platform/paths.h"
#include "sdk/short_string.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace mv::host {

namespace fs = std::filesystem;

namespace {

void Require(bool succeeded)
{
    if (!succeeded)
        throw Error(std::strerror(errno));
}

void RequireRegularFile(const fs::path& path)
{
    std::error_code ignored;
    if (!fs::is_regular_file(path, ignored))
        throw Error(fs::exists(path, ignored) ? "Bu bir dosya değil." : "Dosya bulunamadı.");
}

fs::path BackupOf(const fs::path& file)
{
    const bool isBackup = SameAsciiText(file.extension().native(), ".BAK");
    return isBackup ? file.native() + ".BAK" : platform::ChangeFileExt(file.native(), ".BAK");
}

// An earlier backup may be the only copy of another drawing, so it makes way as .BAK1, .BAK2, …
void MoveToBackup(const fs::path& file)
{
    const fs::path backup = BackupOf(file);
    fs::path free = backup;
    for (int number = 1; fs::exists(fs::symlink_status(free)); ++number)
        free = backup.native() + std::to_string(number);
    if (free != backup)
        Require(std::rename(backup.c_str(), free.c_str()) == 0);
    Require(std::rename(file.c_str(), backup.c_str()) == 0);
}

} // namespace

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
        throw Error("Çizimin dosyası, açıldıktan sonra başka bir program tarafından değiştirilmiş.");
}

void HeldFile::FlushToDisk() const
{
    Require(fsync(Descriptor()) == 0);
}

// A link stays a link: what is replaced is the file that it leads to.
Replacement::Replacement(const fs::path& target) : target_(fs::weakly_canonical(target))
{
    if (fs::exists(target_)) {
        RequireRegularFile(target_);
        Require(access(target_.c_str(), W_OK) == 0);
    }
    std::string folder = target_.parent_path() / ".mvhost-XXXXXX";
    Require(mkdtemp(folder.data()) != nullptr);
    folder_ = folder;
}

Replacement::~Replacement()
{
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

HeldFile Replacement::Commit(bool keepBackup)
{
    HeldFile file(Draft());
    file.FlushToDisk();
    if (fs::exists(target_)) {
        std::error_code unsupported;
        fs::permissions(Draft(), fs::status(target_).permissions(), unsupported);
        if (keepBackup)
            MoveToBackup(target_);
    }
    Require(std::rename(Draft().c_str(), target_.c_str()) == 0);
    return file;
}

} // namespace mv::host
