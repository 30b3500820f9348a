// The built module, loaded for real.
#include "host/services/host.h"
#include "platform/library.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/registry.h"
#include "samples/walkthrough.h"
#include "sdk/land_registry.h"
#include "sdk/services.h"
#include "tests/support/failing_call.h"
#include "tests/support/host_run.h"
#include "tests/support/message_log.h"
#include "tests/support/recording_user.h"
#include "tests/support/sandbox.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include <gmock/gmock.h>

#include <cstring>

namespace mv::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Loads the library into the test's own process. Enter gives it the host's procedure and receives
// its init and done; a test then calls init itself, so that it can choose the arguments or see it
// fail.
class LoadedModule : public testing::Test {
protected:
    // Also runs after a test that has unloaded the module itself. The library is empty by then, so
    // done is not called twice.
    ~LoadedModule() override { Unload(); }

    bool Enter(TMorvatHostProc hostProc)
    {
        library = platform::Library(InInstallation("mvcontrol.dll"));
        return library.Find<ModuleEntry>(kModuleExport)(init, done, hostProc);
    }

    // The order matters: done is code in the library, and the ribbons and the host may hold
    // callbacks into it. The library therefore goes last, or a later call or destructor would run
    // in unmapped memory.
    void Unload()
    {
        if (library)
            done(0, 0, 0);
        user.ribbons.clear();
        host.DropModule();
        library = {};
    }

    MessageLog messages;
    RecordingUser user;
    host::Host host{user};
    platform::Library library;
    ModuleInitProc init = nullptr;
    ModuleDoneProc done = nullptr;
};

TEST_F(LoadedModule, DescribesItselfRegistersItsRibbonAndIsReallyUnloaded)
{
    ModuleInfoRecord info;
    // The filler shows which bytes init leaves alone; byte 10, just behind the nine letters of the
    // name, must still hold it.
    std::memset(static_cast<void*>(&info), '#', sizeof info);
    ASSERT_TRUE(Enter(host.HostProc()));
    // The text arrives in Windows-1254, where FE is ş, and is announced as UTF-8.
    Check(init(0, 0, 0, &info, "\xFEimdi", nullptr));
    host.RaiseEvent(kModulesLoadedEvent);

    EXPECT_EQ(info.Name, "MVCONTROL");
    EXPECT_EQ(info.Version, "6.0.0.32");
    EXPECT_EQ(info.Caption, "Kontrol Fonksiyonları");
    EXPECT_EQ(reinterpret_cast<const char*>(&info)[10], '#');
    EXPECT_THAT(host.Announcements(), ElementsAre(InInstallation("mvcontrol.dll"), "şimdi"));
    ASSERT_EQ(user.ribbons.size(), 1U);
    EXPECT_EQ(user.ribbons[0].file, InInstallation("MVCONTROL.RIB"));

    // Numbers without a command are ignored: no message may follow.
    for (const int noCommand : {7, -1})
        user.ribbons[0].execute(noCommand);
    Unload();
    EXPECT_THAT(messages.Take(), IsEmpty());
    // Lists the files mapped into this process. A library that is still held somewhere would show
    // up here, including those that the module loaded for itself.
    const std::string mapped = platform::ReadFile("/proc/self/maps");
    for (const char* file : {"mvcontrol.dll", "MORU6.DLL", "MVUNITCV.DLL", "MvProj6.dll"})
        EXPECT_THAT(mapped, Not(HasSubstr(file)));
}

// Keeps the callback of the one subscription, so that a test can raise any event on it.
struct EventManager final : Implements<IMorvatEventManager> {
    Status Subscribe(const ShortText& name, IMorvatEventCallback& subscriber, SubscriptionMode) noexcept override
    {
        // The method is noexcept, so Guard has to turn an exception into a Status.
        return Guard([&] {
            subscription = name.Utf8();
            // Holds a reference of its own, which keeps the callback alive after Subscribe
            // returns. It must be dropped before the library goes.
            callback = Ref(&subscriber);
        });
    }

    std::string subscription;
    Ref<IMorvatEventCallback> callback;
};

// How often the module asked for the land registry, and how many references to it are held.
struct Tally {
    int casts = 0;
    int held = 0;
};

// Counts at the three IUnknown methods and leaves the work to Implements. The remaining methods
// return zero or nothing, as only fetching and holding the service are tested.
class LandRegistry final : public Implements<IRolvexUtils> {
public:
    // The tally is shared with the test, so it can still be read after the registry has been
    // destroyed.
    explicit LandRegistry(std::shared_ptr<Tally> tally) : tally_(std::move(tally)) {}

    Status QueryInterface(const Guid& id, void*& object) noexcept override
    {
        // Adds 1 for the land registry's own id and 0 for another.
        tally_->casts += id == IRolvexUtils::kId;
        return Implements::QueryInterface(id, object);
    }
    std::int32_t _AddRef() noexcept override
    {
        ++tally_->held;
        return Implements::_AddRef();
    }
    std::int32_t _Release() noexcept override
    {
        // Counted first, because the base's release may destroy this object and tally_ with it.
        --tally_->held;
        return Implements::_Release();
    }

    std::int32_t GetParcelLayer(LayerKind) noexcept override { return 0; }
    std::int32_t GetBuildingLayer(LayerKind) noexcept override { return 0; }
    std::int32_t GetEasementLayer(LayerKind) noexcept override { return 0; }
    std::int32_t GetRoadAbandonmentLayer(LayerKind) noexcept override { return 0; }
    std::int32_t GetBlockLayer(LayerKind, std::int32_t) noexcept override { return 0; }
    std::int32_t GetPointLayer(LayerKind) noexcept override { return 0; }
    std::int32_t GetRoadCreationLayer(LayerKind) noexcept override { return 0; }
    Ref<IRolvexObject> FindObject(WideView, Handle) noexcept override { return nullptr; }
    WideString GetCurrentApplication() noexcept override { return {}; }
    Ref<IMorvatMalikUtils> GetOwnerService() noexcept override { return nullptr; }
    Ref<IRolvexStringList> GetLayerDefinitions() noexcept override { return nullptr; }
    std::int32_t GetDefinitionLayer(const ShortText&) noexcept override { return 0; }
    bool ParseLayerDefinition(const ShortText&, ShortText&, std::int32_t, ShortText&, std::int32_t, std::int32_t&,
                              std::int32_t&) noexcept override
    {
        return false;
    }
    bool IsShareCheckEnabled() noexcept override { return false; }

private:
    std::shared_ptr<Tally> tally_;
};

// Offers no IRolvexUtils, so a query for it fails.
struct Stranger final : Implements<IUnknown> {};

TEST_F(LoadedModule, FetchesTheLandRegistryAtEachEventOfExactlyItsName)
{
    const auto events = MakeRef<EventManager>();
    const auto first = std::make_shared<Tally>();
    const auto second = std::make_shared<Tally>();
    // The substitutes must be in place before init, which is where the module subscribes.
    host.Substitute(IMorvatEventManager::kName, events);
    host.Substitute(IRolvexUtils::kName, MakeRef<LandRegistry>(first));
    ASSERT_TRUE(Enter(host.HostProc()));
    Check(init(0, 0, 0, nullptr, "", nullptr));
    // The subscription is the event's name, a slash and the path of the module.
    EXPECT_EQ(events->subscription, "AFTER_MODULS_LOADED/" + InInstallation("mvcontrol.dll"));
    const auto raise = [&](const char* name) {
        // Starts false, so that the callback must set it, which it does for foreign events and
        // failed fetches too.
        bool handled = false;
        const Status status = events->callback->OnEvent(name, 0, 0, 0, handled);
        EXPECT_TRUE(handled) << name;
        return status.Ok();
    };

    // A longer, a lower-case, a shortened and a partial name: each is accepted without fetching
    // anything.
    for (const char* other :
         {"AFTER_MODULS_LOADED/", "after_moduls_loaded", "AFTER_MODULS_LOADE", "MODULS_LOADED"})
        EXPECT_TRUE(raise(other));
    EXPECT_EQ(first->casts, 0);
    // The host holds references of its own, so the later counts are compared with this one. The
    // module should add exactly one.
    const int hostsOwn = first->held;
    EXPECT_TRUE(raise(kModulesLoadedEvent));
    EXPECT_EQ(first->held, hostsOwn + 1);

    host.Substitute(IRolvexUtils::kName, MakeRef<LandRegistry>(second));
    // Fetching again replaces the reference: the first registry falls back to its earlier count
    // and the second gains one.
    EXPECT_TRUE(raise(kModulesLoadedEvent));
    EXPECT_EQ(first->held, hostsOwn);
    EXPECT_EQ(second->held, hostsOwn + 1);

    // Not the interface: the module keeps what it had, and only the host hears of the failure.
    host.Substitute(IRolvexUtils::kName, MakeRef<Stranger>());
    EXPECT_FALSE(raise(kModulesLoadedEvent));
    EXPECT_EQ(second->held, hostsOwn + 1);
    EXPECT_THAT(messages.Take(), IsEmpty());

    // The manager belongs to this test and would otherwise keep the module's callback beyond the
    // unloading.
    events->callback = nullptr;
    Unload();
    EXPECT_EQ(second->held, hostsOwn);
    // One query for each of the two successful fetches. Neither init nor the foreign events add
    // one.
    EXPECT_EQ(first->casts + second->casts, 2);
}

// Every message box's text as it stands, line breaks and all.
struct MessageTexts : QObject {
    // On the application object the filter sees the events of every widget in this thread, so it
    // finds boxes that the module creates.
    MessageTexts() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(receiver) : nullptr)
            texts.push_back(box->text().toStdString());
        // Lets the event go on, so the box is still shown.
        return false;
    }

    std::vector<std::string> texts;
};

TEST_F(LoadedModule, ShowsAFailedCommandUnderItsOwnNameAndGoesOn)
{
    ASSERT_TRUE(Enter(host.HostProc()));
    Check(init(0, 0, 0, nullptr, "", nullptr));
    const MessageTexts shown;
    // The second round shows that a failure does not disable the command. The fault is set again
    // each time because it covers one call only.
    for (int run = 0; run < 2; ++run) {
        FailNextCall("GetDrawingScale"); // the first that the quick profile asks of the host
        user.ribbons.at(0).execute(6);
    }
    EXPECT_THAT(shown.texts, ElementsAre("MVCONTROL\narıza", "MVCONTROL\narıza"));
}

TEST_F(LoadedModule, NeedsAHostWithBothManagersToInitialise)
{
    // A missing host is accepted on entry and refused only by init, with a Status.
    EXPECT_TRUE(Enter(nullptr));
    EXPECT_FALSE(init(0, 0, 0, nullptr, "", nullptr).Ok());
    // The module is loaded anew for the second half, so nothing of the failed start remains.
    Unload();

    host.Withhold(IMorvatEventManager::kName);
    ASSERT_TRUE(Enter(host.HostProc()));
    EXPECT_THAT(init(0, 0, 0, nullptr, "", nullptr).Message(), HasSubstr("MV_EVENT_MANAGER"));
}

TEST(Module, ExportsItsEntryPointAlone)
{
    QProcess nm;
    // Prints just the names of the dynamic symbols that the library defines, one to a line. Any
    // further export would add a line and fail the comparison.
    nm.start(MV_NM, {"--dynamic", "--defined-only", "--extern-only", "--just-symbols",
                     ToQt(InInstallation("mvcontrol.dll"))});
    nm.waitForFinished();
    EXPECT_EQ(nm.readAll().toStdString(), "EXTPROCS33\n");
}

// A copy of the installation that a test may damage.
std::string CopyInstallation()
{
    fs::copy(InInstallation(), InSandbox("bin"), fs::copy_options::recursive);
    return InSandbox("bin/mvhost");
}

TEST(Module, DoesNotStartWithoutAMandatoryLibrary)
{
    const std::string program = CopyInstallation();
    // Nothing is put back between rounds, so the second run lacks two of the libraries and the
    // third all three. The message names only the one removed last, so the list has to run against
    // the order in which the module looks for them.
    for (const std::string library : {"DLL\\proj\\MvProj6.dll", "DLL\\MORU6.DLL", "DLL\\MVGEOLIB6.DLL"}) {
        fs::remove(platform::NativePath(InSandbox("bin/" + library)));
        const HostRun run = RunHost({}, "command 0\n", {}, program);
        EXPECT_EQ(run.status, 2);
        // This is the whole output: the module gives up before the command in the script produces
        // any.
        EXPECT_THAT(run.output, ElementsAre("message\t0\t" + library + " Bulunamadı. Uygulama devam edemez"));
    }
}

TEST(Module, GoesOnWithoutTheUnitConverterAndSaysSoInTheChosenLanguage)
{
    const std::string program = CopyInstallation();
    fs::remove(InSandbox("bin/DLL/MVUNITCV.DLL"));
    // Set before the first run, which still speaks Turkish because the language file is not there
    // yet. Copying it below changes the text without touching the setting.
    platform::RegistryKey("Morvat6\\MultiLanguage").Write("LocalizerExt", "ENU");

    HostRun run = RunHost({}, "", {}, program);
    // Unlike the mandatory libraries, this one ends the run with status 0.
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.Of("message"), ElementsAre("0\tDLL\\MVUNITCV.DLL Bulunamadı. Birim dönüşümleri yapılamaz."));

    fs::copy(MV_LANGUAGE_FILE, InSandbox("bin/mvcontrol.ENU"));
    run = RunHost({}, "", {}, program);
    EXPECT_THAT(run.Of("message"), ElementsAre("0\tDLL\\MVUNITCV.DLL is missing, so units are not converted."));
}

TEST(Module, SaysAtOnceWhereItCouldNotMakeItsTemporaryFolder)
{
    const std::string zoning = InSandbox("Imar.MVZ");
    samples::WriteZoning(zoning, 40);
    const std::string missing = InSandbox("yok/");
    // The host runs as a process of its own and inherits this variable. The folder does not exist,
    // so creating anything in it fails.
    setenv("TMPDIR", missing.c_str(), true);
    const HostRun run = RunHost(zoning, samples::walkthrough::ApplicationCheck(1, zoning));
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string told = "Geçici dosya oluşturulamadı: " + missing + " Böyle bir dosya ya da klasör yok.";
    // The cause comes bare as kind 0, then as an error of kind 2 under the module's name.
    EXPECT_THAT(run.Of("message"), ElementsAre("0\t" + told, "2\tMVCONTROL " + told));
}

TEST(Module, TakesItsScratchFilesAwayAndLeavesItsReportsForTheBrowser)
{
    const std::string zoning = InSandbox("Imar.MVZ");
    samples::WriteZoning(zoning, 40);
    const HostRun run = RunHost(zoning, samples::walkthrough::ApplicationCheck(1, zoning) + "menu TL Rapor\n");
    // Has to stop the test on failure, since the first entry is read next.
    ASSERT_THAT(run.Of("open"), ElementsAre(testing::EndsWith(".html"))) << run.errors;
    const fs::path report = run.Of("open")[0];
    std::vector<std::string> left;
    // Read after the host has ended: whatever scratch files remained beside the report would be
    // found here.
    for (const fs::directory_entry& file : fs::directory_iterator(report.parent_path()))
        left.push_back(file.path().filename());
    EXPECT_THAT(left, ElementsAre(report.filename()));
}

TEST(Module, KeepsADebugLogOnlyWhenBothSwitchesAreOn)
{
    // Places the host in the sandbox, so its DEBUG folder is the one created below.
    platform::RegistryKey("Morvat6\\Morvat").Write("Param0", InSandbox("mvhost"));
    fs::create_directory(InSandbox("DEBUG"));

    // With the switch alone the module is only entered in the list, as 0, and writes no log.
    EXPECT_THAT(RunHost({}, "", {"-debug"}).output, IsEmpty());
    EXPECT_EQ(platform::ReadFile(InSandbox("DEBUG/MV32.debug")), "[Debug]\r\nMVCONTROL.DLL=0\r\n");

    // The other half alone: the list says 1, but the run has no -debug, so again there is no log.
    platform::WriteFile(InSandbox("DEBUG/MV32.debug"), "[Debug]\nMVCONTROL.DLL=1\n");
    EXPECT_THAT(RunHost({}, "").output, IsEmpty());
    EXPECT_FALSE(platform::FileExists(InSandbox("DEBUG/MVCONTROL.TXT")));

    // A data check and a duplicate removal hand the host callbacks of their own, and each must be gone by the end.
    const samples::Sample sample{InSandbox("sample")};
    samples::WriteNeighbourhood(sample.Neighbourhood(), 240, samples::Faults::Planted);
    samples::WriteSheets(sample.Sheets(), 20);
    const HostRun run =
        RunHost(sample.Neighbourhood(),
                samples::walkthrough::DataCheck() + samples::walkthrough::RemoveDuplicates(sample) + "dump list\n",
                {"-debug"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_THAT(run.Of("message"), ElementsAre("0\tDebug Mode Active " + InInstallation("mvcontrol.dll")));
    // Proves that the removal really ran, as otherwise a log without survivors would say little.
    EXPECT_THAT(run.Of("row"), testing::Contains("0\tÇıkarılan obje sayısı\t100"));
    // Nothing may stand between the opening and closing lines. An object still alive at the end
    // would be listed there as "Kalan Sinif Var!" and break the match.
    EXPECT_THAT(platform::ReadFile(InSandbox("DEBUG/MVCONTROL.TXT")),
                testing::MatchesRegex("\n-{50}\nDEBUG Seansi Basladi  [^\n]+\n\nDEBUG Seansi Bitti\n\n"));
}

} // namespace
} // namespace mv::test
