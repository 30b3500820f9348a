#include "mvcontrol/lib/files.h"

#include "mvcontrol/resources/strings.h"
#include "platform/desktop.h"
#include "platform/failure.h"
#include "platform/paths.h"
#include "sdk/short_string.h"

#include <fmt/core.h>

#include <cerrno>

namespace mv {

namespace {

constexpr int kMostTries = 100;

const platform::PrivateFolder* tempFolder = nullptr;
int tempNameCounter = 0;

// What the module hands to the user's browser. Everything else that it leaves in the folder is its own.
constexpr std::string_view kReportExtension = ".html";

void RemoveScratchFiles(const std::string& folder)
{
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.is_regular_file(ignored) && !SameAsciiText(entry.path().extension().string(), kReportExtension))
            std::filesystem::remove(entry.path(), ignored);
}

// The folder, or where it was to be.
std::string TempFolderName()
{
    if (!tempFolder)
        return {};
    return tempFolder->Path().empty() ? tempFolder->Parent() : tempFolder->Path();
}

// "Geçici dosya oluşturulamadı: …" with its cause on a line of its own, when there is one.
std::string NoTempFile(std::string_view cause)
{
    const std::string failed = strings::kNoTempFile(TempFolderName());
    return cause.empty() ? failed : failed + "\n" + std::string(cause);
}

} // namespace

TempFolder::TempFolder()
{
    tempFolder = &folder_;
    if (folder_.Path().empty())
        platform::ShowMessage(NoTempFile(folder_.Cause()));
}

TempFolder::~TempFolder()
{
    tempFolder = nullptr;
    if (!folder_.Path().empty())
        RemoveScratchFiles(folder_.Path());
}

std::string GetTempPathStr()
{
    return tempFolder ? tempFolder->Path() : std::string();
}

std::string TempNameStem()
{
    return fmt::format("SM{:06}", tempNameCounter++);
}

std::string FileUtils::NewTempFileName(std::string_view extension)
{
    std::string name;
    do
        name = fmt::format("{}{}.{}", GetTempPathStr(), TempNameStem(), extension);
    while (TestFileAccess(name, FileMode::Open));
    return name;
}

std::string FileUtils::CreateTempFile()
{
    // Without a private folder the name would be relative, and the file land wherever the host was started.
    if (GetTempPathStr().empty())
        throw Error(NoTempFile(tempFolder ? tempFolder->Cause() : std::string()));
    int cause = 0;
    for (int tries = 0; tries < kMostTries; ++tries)
        if (std::string name = NewTempFileName("TMP"); TestFileAccess(name, FileMode::New))
            return name;
        else
            cause = errno;
    throw Error(NoTempFile(cause == 0 ? std::string() : platform::FailureCause(cause)));
}

std::fstream OpenTextFile(std::string_view name, FileMode mode)
{
    const auto open = [&](std::ios::openmode how) { return std::fstream(platform::NativePath(name), how); };
    switch (mode) {
    case FileMode::Append:
        return open(std::ios::app);
    case FileMode::New:
        return open(std::ios::out);
    case FileMode::Open:
        return open(std::ios::in);
    case FileMode::OpenOrNew:
        return open(platform::FileExists(name) ? std::ios::in : std::ios::out);
    }
    return std::fstream("");
}

std::fstream OpenTextFileW(WideView name, FileMode mode)
{
    return OpenTextFile(ToUtf8(name), mode);
}

bool TestFileAccess(std::string_view name, FileMode mode)
{
    const bool createsAnew = mode == FileMode::New || !platform::FileExists(name);
    const bool opened = OpenTextFile(name, mode).is_open();
    std::error_code ignored;
    if (opened && createsAnew && platform::FileExists(name))
        std::filesystem::remove(platform::NativePath(name), ignored);
    return opened;
}

} // namespace mv
