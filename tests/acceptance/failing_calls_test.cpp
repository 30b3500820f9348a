// Each command is played again and again, each time with one call into the host or a library made to fail.
// Objects that leak on the way are for LeakSanitizer to find.
#include "host/module/loaded_module.h"
#include "host/script/player.h"
#include "host/ui/main_window.h"
#include "platform/desktop.h"
#include "platform/library.h"
#include "samples/walkthrough.h"
#include "tests/support/sandbox.h"

#include <QApplication>

#include <gmock/gmock.h>

#include <regex>
#include <set>
#include <sstream>

namespace {

constexpr char kInjected[] = "yapay arıza";

// Counts the guarded calls, and fails the one that it is told to.
struct Saboteur {
    std::vector<std::string> calls;
    std::size_t victim = SIZE_MAX;
    int spared = 0;

    void Observe(std::string_view method)
    {
        // Nobody can end a scan or restore a tolerance when the very call that does so fails.
        if (method == "~ToleranceScope")
            spared = 3; // itself, the request for the library's root, and the setter
        if (method == "EndObjectScan" || (spared > 0 && spared--))
            return;
        calls.emplace_back(method);
        if (calls.size() - 1 == victim)
            throw mv::Error(kInjected);
    }
};

Saboteur* saboteur = nullptr;

} // namespace

void MvObserveCall(const char* method)
{
    if (saboteur)
        saboteur->Observe(method);
}

namespace mv::test {
namespace {

namespace walkthrough = samples::walkthrough;
using samples::Sample;
using testing::HasSubstr;
using testing::Not;

constexpr int kParcels = 20;
constexpr std::size_t kStrides = 20;

struct Command {
    const char* name;
    // Writes what the command needs, and gives the drawing to open and the script.
    std::pair<std::string, std::string> (*prepare)(const Sample&);
    const char* claimOfSuccess;
    // What comes before it only opens a form, and has no bearing on the result.
    std::string_view firstCallOfRun;
};

void PrintTo(const Command& command, std::ostream* out)
{
    *out << command.name;
}

std::pair<std::string, std::string> DataCheck(const Sample& sample, samples::Faults faults)
{
    samples::WriteNeighbourhood(sample.Neighbourhood(), kParcels, faults);
    return {sample.Neighbourhood(), walkthrough::DataCheck() + "dump TL\n"};
}

constexpr char kRegister[] = "dump TL\nset cbTescileGonder on\nclick Tamam\n";

const Command kCommands[] = {
    {"SoundData", [](const Sample& sample) { return DataCheck(sample, samples::Faults::None); }, "rastlanmadı",
     "NewBaseDialog"},
    {"FaultyData",
     [](const Sample& sample) {
         auto [drawing, script] = DataCheck(sample, samples::Faults::Planted);
         return std::pair(drawing, script + "select TL 101/3\n");
     },
     "rastlanmadı"},
    {"Zoning",
     [](const Sample& sample) {
         samples::WriteZoning(sample.Zoning(), kParcels);
         return std::pair(sample.Zoning(), walkthrough::ApplicationCheck(1, sample.Zoning()) + kRegister);
     },
     "oluşturuldu."},
    {"Consolidation",
     [](const Sample& sample) {
         samples::WriteConsolidation(sample.Consolidation(), kParcels);
         return std::pair(sample.Consolidation(),
                          walkthrough::ApplicationCheck(2, sample.Consolidation()) + kRegister);
     },
     "oluşturuldu."},
    {"Expropriation",
     [](const Sample& sample) {
         samples::WriteExpropriation(sample.Expropriation(), kParcels);
         return std::pair(sample.Expropriation(),
                          walkthrough::ApplicationCheck(3, sample.Expropriation()) + "dump TL\nselect TL 401/3\n");
     },
     nullptr},
    {"Duplicates",
     [](const Sample& sample) {
         samples::WriteSheets(sample.Sheets(), kParcels);
         for (const auto& sheet : std::filesystem::directory_iterator(sample.Sheets()))
             if (!sheet.path().filename().string().starts_with("Pafta_01"))
                 std::filesystem::remove(sheet);
         return std::pair(sample.Sheets() + "/Pafta_01.MVZ",
                          walkthrough::RemoveDuplicates(sample) + "dump list\n");
     },
     "Toplam kalan"},
    {"Slopes",
     [](const Sample& sample) {
         samples::WriteTerrain(sample.Terrain(), kParcels);
         return std::pair(sample.Terrain(), walkthrough::RoadSlopeCheck());
     },
     "tamamlandı"},
    {"Profile",
     [](const Sample& sample) {
         samples::WriteTerrain(sample.Terrain(), kParcels);
         return std::pair(sample.Terrain(), walkthrough::QuickProfile());
     },
     nullptr},
};

// The first call of each method after each other method, and strides through the repetitions.
std::vector<std::size_t> Victims(const std::vector<std::string>& calls)
{
    std::vector<std::size_t> victims;
    std::set<std::pair<std::string, std::string>> seen;
    for (std::size_t n = 0; n < calls.size(); ++n)
        if (seen.emplace(n > 0 ? calls[n - 1] : "", calls[n]).second || n % (calls.size() / kStrides + 1) == 0)
            victims.push_back(n);
    return victims;
}

class FailingCalls : public testing::TestWithParam<Command> {
protected:
    // What the user saw, and how many objects the drawing ended with.
    std::string Play(Saboteur& observer)
    {
        std::ostringstream seen;
        {
            host::Player player(window_, seen);
            window_.GetHost().Open(drawing_);
            std::istringstream steps(script_);
            saboteur = &observer;
            try {
                player.Play(steps);
            } catch (const Error&) {
                seen << "the script broke off\n";
            }
            saboteur = nullptr;
        }
        seen << window_.GetHost().CurrentDrawing().Count() << " objects";
        static const std::regex kSecondsTaken(R"(\(sn\)\t\d+)");
        return std::regex_replace(seen.str(), kSecondsTaken, "");
    }

    bool AScanIsOpen() { return window_.GetHost().Api()->EndObjectScan().Ok(); }

    bool TheToleranceIsCoarse() const
    {
        Ref<IGeolib> root;
        Check(geolib_.Find<GeolibFactory>(kGeolibExport)(root));
        const auto square =
            Ask(*Ask(*root, &IGeolib::GetRects), &IGeolibRects::GeometryFromExtent, TDoubleRect{0, 0, 9, 9});
        return Ask(*square, &PPlinetype::IsPointOnBoundary, TGeoPoint{5, 0.01});
    }

private:
    void SetUp() override
    {
        std::tie(drawing_, script_) = GetParam().prepare({InSandbox("sample")});
        window_.show();
    }

    platform::Library geolib_{kGeolibPath};
    host::MainWindow window_;
    host::LoadedModule module_{window_.GetHost(), InInstallation("mvcontrol.dll"), platform::HandleOf(&window_)};
    std::string drawing_;
    std::string script_;
};

TEST_P(FailingCalls, AreReportedAndLeaveTheModuleUsable)
{
    // The first run also fetches what the module keeps for good.
    Saboteur first, sound;
    const std::string expected = Play(first);
    ASSERT_EQ(Play(sound), expected);
    ASSERT_THAT(expected, Not(HasSubstr("broke off")));

    const auto run = std::ranges::find(sound.calls, GetParam().firstCallOfRun);
    const std::size_t runStart = run == sound.calls.end() ? 0 : run - sound.calls.begin();
    for (const std::size_t victim : Victims(sound.calls)) {
        SCOPED_TRACE(testing::Message()
                     << "call " << victim << " of " << sound.calls.size() << ", " << sound.calls[victim]);
        Saboteur failing{.victim = victim};
        // Only a failure in tidying up may pass unseen, and then the result is whole.
        if (const std::string seen = Play(failing); seen != expected) {
            EXPECT_THAT(seen, testing::AnyOf(HasSubstr(kInjected), HasSubstr("message\t2")));
            if (GetParam().claimOfSuccess && victim >= runStart) {
                EXPECT_THAT(seen, Not(HasSubstr(GetParam().claimOfSuccess)));
            }
        }
        EXPECT_FALSE(AScanIsOpen());
        EXPECT_FALSE(TheToleranceIsCoarse());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);

        Saboteur next;
        ASSERT_EQ(Play(next), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, FailingCalls, testing::ValuesIn(kCommands), testing::PrintToStringParamName());

} // namespace
} // namespace mv::test
