// mvhost as a program: its output and its exit status.
#include "platform/qt_text.h"
#include "tests/support/host_run.h"
#include "tests/support/sandbox.h"

#include <QProcess>

#include <gmock/gmock.h>

namespace mv::test {

namespace {

using testing::HasSubstr;

TEST(Program, GoodRunIsSilentWithoutADesktopOrItsLocale)
{
    UseTurkishLocale();
    for (const char* name : {"XDG_RUNTIME_DIR", "DISPLAY"})
        qunsetenv(name);
    const HostRun run = Play("", "# yalnızca bir resim\n\nshot pencere.png");
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.output, Lines());
    EXPECT_FALSE(QImage(ToQt(InSandbox("pencere.png"))).isNull());
}

TEST(Program, FailureIsOneLineAndStatusTwo)
{
    const std::pair<HostRun, const char*> cases[] = {{RunHost("Yok.MVZ", ""), "Yok.MVZ"},
                                                     {RunHost("", "command 7"), "command 7"},
                                                     {RunHost("", "save"), "save"},
                                                     {RunHost("", "", {"--bilinmeyen"}), "Kullanım"}};
    for (const auto& [run, named] : cases) {
        EXPECT_EQ(run.status, 2);
        EXPECT_THAT(run.errors, HasSubstr(named));
        EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << run.errors;
    }
}

TEST(Program, ModuleThatDoesNotStartIsHeardAndThenNamed)
{
    std::filesystem::copy(InInstallation(), InSandbox("bin"), std::filesystem::copy_options::recursive);
    std::filesystem::remove(InSandbox("bin/DLL/MORU6.DLL"));
    QProcess host;
    host.start(ToQt(InSandbox("bin/mvhost")), {"--script", "/dev/null"});
    ASSERT_TRUE(host.waitForFinished());
    EXPECT_EQ(host.exitCode(), 2);
    EXPECT_EQ(host.readAllStandardOutput().toStdString(),
              "message\t0\tDLL\\MORU6.DLL Bulunamadı. Uygulama devam edemez\n");
    EXPECT_THAT(host.readAllStandardError().toStdString(), HasSubstr("mvcontrol.dll"));
}

} // namespace

} // namespace mv::test
