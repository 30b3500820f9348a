// mvhost as a program: its output and its exit status.
#include "platform/qt_text.h"
#include "samples/drawing_file.h"
#include "tests/support/host_run.h"
#include "tests/support/sandbox.h"

#include <QProcess>

#include <fmt/core.h>

#include <gmock/gmock.h>

namespace mv::test {

namespace {

using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Runs mvhost as a program and checks its output, its errors, its exit status and the files it
// leaves in the sandbox. A good run prints only what its steps report, while a refused one ends
// with status 2. Runs go through Play or RunHost when the whole script is known at once; the later
// tests drive QProcess themselves, to change the environment, feed steps one at a time or start an
// altered copy of the installation.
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
    // All four hosts have run before the loop starts. The ribbon's commands are numbered 0 to 6,
    // so 7 is the first number without one.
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

// The edits of commands 1 to 4 stand alone in group boxes, whose titles are what the user reads beside them.
TEST(Program, TitleOfAGroupFindsTheEditInIt)
{
    samples::DrawingFile{.layers = {{"PKN"}}}.Write(InSandbox("in/1.MVZ"));
    // The folder holds just the one file written above, so the scan has to count 1. Both relative
    // names are resolved in the sandbox.
    const HostRun removal = Play(
        "", "command 4\nset \"Taranacak Dizin\" in\nset \"Yeni Dosya Adı\" Temiz.MVZ\nclick Tamam\ndump list");
    EXPECT_THAT(removal.Of("message"), IsEmpty());
    EXPECT_THAT(removal.Of("row"), Contains("0\tToplam taranan dosya sayısı\t1"));
    EXPECT_TRUE(std::filesystem::exists(InSandbox("Temiz.MVZ")));
    // The complaint about Yok.MVZ proves that the text reached the edit under that title.
    for (const char* command : {"1", "2", "3"})
        EXPECT_THAT(
            Play("", fmt::format("command {}\nset \"Uygulama Sonrası Proje\" Yok.MVZ\nclick Tamam", command))
                .Of("message"),
            Contains("1\tYok.MVZ proje dosyası bulunamadı."))
            << command;
}

TEST(Program, RefusedStepSaysWhatItLookedFor)
{
    constexpr char kRegion[] = "command 0\nclick Kontrol\nset \"Kontrol Alanı\" \"Seçilen Bölge\"\nclick Tamam\n";
    const std::pair<std::string, const char*> cases[] = {
        {"command 0\nclick Kontrol\nset \"Kontrol Alanı\" Yok",
         "3. satır (set \"Kontrol Alanı\" Yok) oynatılamadı: Kontrol Alanı denetiminde böyle bir seçenek yok: "
         "Yok"},
        {"command 4\nset \"Taranacak Klasör\" in", "görünmüyor: Taranacak Klasör\n"},
        {std::string(kRegion) + "dump TL",
         "5. satır (dump TL) oynatılamadı: çizimde bir seçim bekleniyor: önce pick"},
        {std::string(kRegion) + "command 0", "çizimde bir seçim bekleniyor"},
    };
    for (const auto& [script, refusal] : cases) {
        const HostRun run = RunHost("", script);
        EXPECT_EQ(run.status, 2);
        EXPECT_THAT(run.errors, HasSubstr(refusal));
    }
}

TEST(Program, WindowWithoutADisplayIsOneLineOnHowToGoOn)
{
    samples::DrawingFile{.layers = {{"PARSEL"}}}.Write(InSandbox("Proje.MVZ"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    environment.insert("QT_QPA_PLATFORM", "");
    QProcess host;
    host.setProcessEnvironment(environment);
    host.start(ToQt(InInstallation("mvhost")), {ToQt(InSandbox("Proje.MVZ"))});
    ASSERT_TRUE(host.waitForFinished());
    // Qt aborts the process itself when no platform plugin can start, which would count as a
    // crash; the host has to notice the lack of a display before that.
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 2);
    EXPECT_EQ(host.readAllStandardOutput().toStdString(), "");
    const std::string errors = host.readAllStandardError().toStdString();
    EXPECT_THAT(errors, AllOf(StartsWith("mvhost: pencereyi açacak bir ekran yok."), HasSubstr("--script"),
                              HasSubstr("Xvfb"), EndsWith("\n")));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
}

// Two hosts on one drawing: the second saves, then the first does. Its save asks first, and the script's answer,
// as the player gives it to every box, is yes; the second host's file is then kept as .BAK.
TEST(Program, ASaveOverAnotherHostsSaveAsksAndKeepsTheOtherFile)
{
    const std::string path = InSandbox("Proje.MVZ");
    samples::DrawingFile{{{"PARSEL", samples::Rectangle(485'000, 4'420'000, 20, 30), "101/1"}}}.Write(path);
    QProcess first;
    first.setWorkingDirectory(ToQt(InSandbox()));
    first.start(ToQt(InInstallation("mvhost")), {ToQt(path), "--script", "-"});
    // The text is only buffered here and goes out during the waits below, up to 600 of 100 ms, or
    // one minute. If the host ends early they return at once, and the check of its state prints
    // what it wrote as errors.
    first.write("shot açık.png\n");
    // The step is played once the drawing is open, and the player then waits for the next one.
    for (int waited = 0; !std::filesystem::exists(InSandbox("açık.png")) && waited < 600; ++waited)
        first.waitForFinished(100);
    ASSERT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();

    // The file is still as this second host opened it, so its save asks nothing and leaves no
    // .BAK.
    EXPECT_EQ(Play(path, "save").output, Lines());
    EXPECT_FALSE(std::filesystem::exists(InSandbox("Proje.BAK")));
    first.write("save\n");
    // End of input ends the script; without it the host would go on waiting for a step.
    first.closeWriteChannel();
    ASSERT_TRUE(first.waitForFinished(120'000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_EQ(first.readAllStandardOutput().toStdString(),
              "message\t1\t" + path +
                  ": Çizimin dosyası, açıldıktan sonra başka bir program tarafından değiştirilmiş. Kaydedilirse "
                  "dosyanın şimdiki hâli Proje.BAK olarak saklanır. Kaydedilsin mi?\n");
    EXPECT_TRUE(std::filesystem::exists(InSandbox("Proje.BAK")));
    // A host that opens the file now has nothing to ask.
    EXPECT_EQ(Play(path, "save").output, Lines());
}

TEST(Program, ModuleThatDoesNotStartIsHeardAndThenNamed)
{
    // A copy, so that a library can be deleted without harming the installation the other tests
    // run.
    std::filesystem::copy(InInstallation(), InSandbox("bin"), std::filesystem::copy_options::recursive);
    std::filesystem::remove(InSandbox("bin/DLL/MORU6.DLL"));
    QProcess host;
    // The script is empty, so the failure comes from starting up and not from a step.
    host.start(ToQt(InSandbox("bin/mvhost")), {"--script", "/dev/null"});
    ASSERT_TRUE(host.waitForFinished());
    EXPECT_EQ(host.exitCode(), 2);
    // What is said about the missing library goes to standard output as a message, while the error
    // line names mvcontrol.dll, the module that did not start.
    EXPECT_EQ(host.readAllStandardOutput().toStdString(),
              "message\t0\tDLL\\MORU6.DLL Bulunamadı. Uygulama devam edemez\n");
    EXPECT_THAT(host.readAllStandardError().toStdString(), HasSubstr("mvcontrol.dll"));
}

} // namespace

} // namespace mv::test
