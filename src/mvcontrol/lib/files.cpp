#include "mvcontrol/lib/files.h"

#include "mvcontrol/resources/strings.h"
#include "platform/paths.h"

#include <fmt/core.h>

namespace mv {

namespace {

constexpr int kMostTries = 100;

const platform::PrivateFolder* tempFolder = nullptr;
int tempNameCounter = 0;

} // namespace

TempFolder::TempFolder()
{
    tempFolder = &folder_;
}

TempFolder::~TempFolder()
{
    tempFolder = nullptr;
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
    for (int tries = 0; tries < kMostTries && !GetTempPathStr().empty(); ++tries)
        if (std::string name = NewTempFileName("TMP"); TestFileAccess(name, FileMode::New))
            return name;
    throw Error(strings::kNoTempFile(GetTempPathStr()));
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
