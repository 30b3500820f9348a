/*
 * Gives each test a fresh temporary folder and a known environment, for this process and those it
 * starts.
 */
#include "tests/support/sandbox.h"

#include <QLocale>
#include <QTemporaryDir>

#include <cstdlib>
#include <optional>

namespace mv::test {

namespace {

// Has a value only while a test runs, so InSandbox may not be called before or after.
std::optional<QTemporaryDir> sandbox;

void UseLocale(const char* name)
{
    QLocale::setDefault(QLocale(name));
    // These variables outrank LANG and would hide the name set below.
    for (const char* overriding : {"LC_ALL", "LC_NUMERIC", "LANGUAGE"})
        unsetenv(overriding);
    setenv("LANG", name, true);
}

} // namespace

std::string InSandbox(std::string_view name)
{
    return std::filesystem::path(sandbox->path().toStdString()) / name;
}

std::string InInstallation(std::string_view name)
{
    return std::filesystem::path(MV_BIN) / name;
}

std::string InSourceTree(std::string_view name)
{
    return std::filesystem::path(MV_ROOT) / name;
}

void UseTurkishLocale()
{
    UseLocale("tr_TR.UTF-8");
}

void Sandboxes::OnTestStart(const testing::TestInfo&)
{
    // Kept from the first test on: TMPDIR later points into a sandbox, which is gone by the next
    // test.
    static const QString root = QDir::tempPath();
    sandbox.emplace(root + "/mvtest-XXXXXX");
    std::filesystem::create_directory(InSandbox("tmp"));
    setenv("TMPDIR", InSandbox("tmp").c_str(), true);
    setenv("XDG_CONFIG_HOME", InSandbox("config").c_str(), true);
    UseLocale("en_US.UTF-8");
}

void Sandboxes::OnTestEnd(const testing::TestInfo&)
{
    sandbox.reset();
}

} // namespace mv::test
