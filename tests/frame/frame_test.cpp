/*
 * Calls the frame's helpers from the test program itself: number and angle texts, settings, the
 * debug log, and access to the host. The first tests need at most the registry and the sandbox.
 * Those on HostAccess work with the fixture's host, whose services can be withheld or substituted
 * while a test runs, and read the messages and help requests that reach its user.
 */
#include "mvcontrol/frame/angle_text.h"
#include "mvcontrol/frame/application_hooks.h"
#include "mvcontrol/frame/drawing.h"
#include "mvcontrol/frame/handlers.h"
#include "mvcontrol/frame/sorter.h"
#include "mvcontrol/lib/module_info.h"
#include "mvcontrol/lib/numbers.h"
#include "platform/paths.h"
#include "tests/support/module_test.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace mv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(AngleText, SecondsCarryAndSmallAnglesKeepTheirSign)
{
    EXPECT_EQ(FormatDMS(2, {41, 5, 3.05}), "  41° 5' 3.05\"");
    // At three decimals 59.9996 rounds to 60.000, which has to carry into the minutes instead of
    // being printed.
    EXPECT_EQ(FormatDMS(3, {41, 5, 59.9996}), "  41° 6' 0.000\"");
    // The carry goes through the minutes into the degrees, and away from zero: -41 becomes -42.
    EXPECT_EQ(FormatDMS(3, {-41, 59, 59.9996}), " -42° 0' 0.000\"");
    // Half a degree has 0 whole degrees, and an integer 0 has no sign, so the minus must be
    // carried separately.
    EXPECT_EQ(FormatDegAsDMS(1, -0.5), "  -0°30' 0.0\"");
    EXPECT_EQ(ParseDMS(FormatDegAsDMS(1, -0.5)), -0.5);
    // Underscores are left out: 41 + 5/60 + 3.5/3600 = 41.0843056.
    EXPECT_NEAR(ParseDMS("__41°05'03.5_\""), 41.0843056, 5e-8);
    // A minus counts only at the start. The later one is dropped and the digits close up to 12°30,
    // hence -12.5.
    EXPECT_EQ(ParseDMS("-1-2°30"), -12.5);
}

TEST(AngleText, AChainageReadsBackAsItWasWritten)
{
    // The part before the plus is in kilometres: 1 * 1000 + 250.
    EXPECT_EQ(ParseChainage("1 + 250"), 1250);
    EXPECT_EQ(ParseChainage("250"), 250);
    // -5.5 has 0 kilometres, so its sign must survive there too.
    for (const double metres : {5.5, -5.5, -1234.5})
        EXPECT_EQ(ParseChainage(FormatStationText(2, metres)), metres);
}

TEST(ParcelNumbers, ANumberIsTemporaryWhenItHoldsMoreThanDigitsAndSlashes)
{
    // An empty number counts as not temporary.
    for (const char* number : {"", "7", "1205", "12/3", "101/3/2"})
        EXPECT_FALSE(IsTemporaryParcelNo(number)) << number;
    for (const char* number : {"G", "12G", "G12", "12/G3", "12.5", "12 3", "Ç1"})
        EXPECT_TRUE(IsTemporaryParcelNo(number)) << number;
}

TEST(Settings, KeysAreTitleCasedAndAValueOfTheWrongTypeIsTheDefault)
{
    EXPECT_EQ(CreateSettingsIni().Path(), "Morvat6");
    // A letter after a backslash becomes small, while one after an underscore stays a capital.
    EXPECT_EQ(CreateSettingsIni("AYIRMA\\TecvizOpt").Path(), "Morvat6\\Ayirma\\tecvizopt");
    // "INI" stands for the module's own key, and another name for a key below it.
    EXPECT_EQ(CreateModuleIni("INI").Path(), "Morvat6\\Frame_Test");
    EXPECT_EQ(CreateModuleIni("Ek").Path(), "Morvat6\\Frame_Test\\ek");

    const platform::RegistryKey precision("Morvat6\\Precision");
    precision.Write("Slope", 1);
    // Written as text, so the 7 is not taken and the length keeps 2. The flow is a number, but -4
    // is not taken either.
    precision.Write("Length", "7");
    precision.Write("Flow", -4);
    LoadPrecisions();
    EXPECT_EQ(Precisions().PrecisionSlope, 1);
    EXPECT_EQ(Precisions().PrecisionLength, 2);
    EXPECT_EQ(Precisions().PrecisionFlow, 5);
}

TEST(DebugMode, TheFirstSwitchGivesTheLevel)
{
    // A switch without a number means level 1. With -debug3 and -debug4 the first one decides.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"a.MVZ"}, 0}, {{"-debug"}, 1}, {{"-debugx"}, 1}, {{"a.MVZ", "-debug3", "-debug4"}, 3}};
    platform::RegistryKey("Morvat6\\Morvat").Write("Param0", InSandbox("mvhost"));
    for (const auto& [parameters, level] : cases) {
        // InitDebugMode is given no parameters here, so the switches reach it through this object,
        // which must outlive the call.
        const DebugMode mode(parameters);
        EXPECT_EQ(InitDebugMode({}), level);
    }
}

class TLeaked : public TMorvatInterfacedObject {};

TEST(DebugMode, TheLogListsSurvivorsAndStrangersAreComplainedOf)
{
    MessageLog messages;
    // Made before the log exists and let go while it is active, so the log meets an object that it
    // never recorded.
    Ref<TLeaked> stranger = MakeRef<TLeaked>();
    Ref<TLeaked> survivor;
    {
        const TDebugClass log(OpenTextFile(InSandbox("log"), FileMode::Append));
        // Dies at the end of this statement, and so must not be counted: the log ends with
        // count=1.
        MakeRef<TLeaked>();
        survivor = MakeRef<TLeaked>();
        stranger = nullptr;
    }
    EXPECT_THAT(platform::ReadFile(InSandbox("log")),
                HasSubstr("Kalan Sinif Var! count=1\nKalan Sinif Var! " + GetModuleFileNameStr() +
                          " TLeaked ref count=1\n"));
    // The temporary is destroyed with one reference still counted on it.
    TLeaked()._AddRef();
    EXPECT_THAT(messages.Take(),
                ElementsAre("0\tmorvat Debug Sistemine Kaydolmamis Sinif Var", "0\tHata Olustu InvalidPointer"));
}

using HostAccess = ModuleTest;

TEST_F(HostAccess, ReadsLayersAndTerrain)
{
    // The plane rises 1 m per metre eastwards from 900, so 2 m east gives 902, whatever the
    // northing. At 9 and 9 the point is past the slanting edge, where 10 is the limit of the sum.
    // Corners are given east first, but FindObjectAtPoint takes north first. The layer of the
    // triangle is listed although only PARSEL is declared.
    Open({.objects = {samples::Triangle("ÜÇGEN", {kEast, kNorth, 900}, {kEast + 10, kNorth, 910},
                                        {kEast, kNorth + 10, 900})},
          .layers = {{"PARSEL"}}});
    for (const bool allAtOnce : {false, true})
        EXPECT_THAT(Morvat3::GetLayerNames(allAtOnce), ElementsAre("PARSEL", "ÜÇGEN"));
    EXPECT_EQ(Morvat3::FindObjectAtPoint({kNorth + 1, kEast + 2}).value().z, 902);
    EXPECT_FALSE(Morvat3::FindObjectAtPoint({kNorth + 9, kEast + 9}));
    EXPECT_THAT(Morvat3::GetHostFolder("HELP\\IMAR"), testing::EndsWith("\\HELP\\IMAR\\"));
}

TEST_F(HostAccess, AServiceIsAskedForUntilItExistsAndThenKept)
{
    // Fetched before it is withheld, so that the test has something to put back.
    const Ref<IUnknown> service = GetHostObject(IMvStat::kName);
    host.Withhold(IMvStat::kName);
    // A failed lookup must not be remembered, or the next request would miss the service that has
    // appeared since.
    EXPECT_FALSE(GetMvStat());
    host.Substitute(IMvStat::kName, service);
    EXPECT_TRUE(GetMvStat());
    host.Withhold(IMvStat::kName);
    EXPECT_TRUE(GetMvStat());

    UnbindHost();
    EXPECT_FALSE(GetSelectionSet());
    EXPECT_THAT(Morvat3::GetHighlighterSource, testing::ThrowsMessage<Error>("morvat Not Assigned"));
}

TEST_F(HostAccess, AFailingSortStepReachesTheCallerAndNotTheHost)
{
    // Throws in the first step. Collecting after that would fail the test, and the caller must
    // receive the same error text.
    struct Failing : TSorter {
        using TSorter::Sort;
        void FillItems() override { throw Error("disk"); }
        void CollectSorted() override { ADD_FAILURE(); }
        bool IsLess(const void*, const void*) const noexcept override { return false; }
    };
    EXPECT_THAT([] { Failing().Sort(8); }, testing::ThrowsMessage<Error>("disk"));
    host.Withhold(IMorvatSortService::kName);
    EXPECT_THAT([] { Failing().Sort(8); }, testing::ThrowsMessage<Error>(HasSubstr("MV_SORT_API")));
}

// X key codes: the keypad's decimal key, its separate comma key and the comma key of the main block.
void PressKey(QWidget& control, quint32 code, Qt::Key key, Qt::KeyboardModifiers modifiers, const char* text)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // The code goes in as the native scan code, since the Qt key and text alone cannot tell
        // the keypad's comma from the main one.
        QKeyEvent event(type, key, modifiers, code, 0, 0, text);
        QApplication::sendEvent(&control, &event);
    }
}

TEST_F(HostAccess, TheKeypadsDecimalKeyTypesAPeriodInTheModulesWindowsAlone)
{
    QWidget moduleWindow, hostWindow;
    MarkAsModuleWindow(moduleWindow);
    auto* const ours = new QLineEdit(&moduleWindow);
    auto* const theirs = new QLineEdit(&hostWindow);
    for (QLineEdit* edit : {ours, theirs}) {
        PressKey(*edit, 91, Qt::Key_Comma, Qt::NoModifier, ",");      // a Turkish layout
        PressKey(*edit, 91, Qt::Key_Period, Qt::KeypadModifier, "."); // an English one
        PressKey(*edit, 129, Qt::Key_Comma, Qt::KeypadModifier, ",");
        PressKey(*edit, 59, Qt::Key_Comma, Qt::NoModifier, ",");
    }
    // Only the first press differs: key 91 turns its comma into a period in the module's window.
    // The separate comma key and the main one keep theirs, even though the former is also on the
    // keypad.
    EXPECT_EQ(ours->text().toStdString(), "..,,");
    EXPECT_EQ(theirs->text().toStdString(), ",.,,");

    // With NumLock off the key is Delete.
    ours->setCursorPosition(0);
    // Deletes the first period. Had the key been turned into a period here too, the text would
    // have grown.
    PressKey(*ours, 91, Qt::Key_Delete, Qt::KeypadModifier, "");
    EXPECT_EQ(ours->text().toStdString(), ".,,");
}

TEST_F(HostAccess, HelpGoesToTheHost)
{
    THelpClass::ApplicationHelp(35);
    EXPECT_THAT(user.helps, ElementsAre(std::pair("", 35)));
}

TEST_F(HostAccess, AFailingHandlerIsShownAsAnError)
{
    QPushButton button;
    // The error has to be caught inside the slot, because Qt does not support exceptions that
    // leave one.
    OnSignal(&button, &QPushButton::clicked, &button, [] { throw Error("olmadı"); });
    button.click();
    EXPECT_THAT(messages.Take(), ElementsAre("2\tolmadı"));
}

} // namespace
} // namespace mv::test
