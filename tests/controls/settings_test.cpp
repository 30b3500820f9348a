#include "mvcontrol/controls/form_settings.h"
#include "mvcontrol/controls/transfer.h"
#include "mvcontrol/frame/handlers.h"
#include "platform/paths.h"
#include "sample_form.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyledItemDelegate>

namespace mv::test {
namespace {

using namespace std::string_view_literals;
using platform::Binary;
using testing::ElementsAre;
using Transfer = ModuleTest;

Binary Bytes(std::string_view text, std::size_t size = 0)
{
    const auto bytes = std::as_bytes(std::span(text));
    Binary binary(bytes.begin(), bytes.end());
    binary.resize(std::max(size, binary.size()));
    return binary;
}

template <class Control> Control* Add(QWidget& form, const char* name)
{
    auto* control = new Control(&form);
    control->setObjectName(name);
    return control;
}

TEST_F(Transfer, CollectsTheFormsOwnNamedControls)
{
    SampleForm form;
    Add<QLineEdit>(form, "");
    Add<QSpinBox>(form, "spin");
    Add<QCheckBox>(*Add<QDialog>(form, "otherForm"), "foreign");
    Add<QRadioButton>(*Add<QFrame>(form, "panel"), "alone");
    Add<QButtonGroup>(form, "group")->addButton(Add<QRadioButton>(form, "member"));

    std::vector<std::string> names;
    for (const QObject* control : TMVTransfer(form).CollectControls())
        names.push_back(control->objectName().toStdString());
    EXPECT_THAT(names, ElementsAre("edPath", "edAngle", "cbSubDir", "lbKinds", "alone", "group"));
    EXPECT_FALSE(TMVTransfer(form).IsSupportedControl(*form.findChild<QObject*>("foreign")));
}

TEST_F(Transfer, EveryKindHasItsSlotAndItsTextForm)
{
    SampleForm form;
    auto* const limited = Add<QLineEdit>(form, "limited");
    limited->setMaxLength(300);
    std::array<QComboBox*, 3> combos{};
    for (QComboBox*& combo : combos)
        (combo = Add<QComboBox>(form, "combo"))->addItems({"a", "b"});
    combos[1]->setEditable(true);
    combos[2]->setItemDelegate(new QStyledItemDelegate(&form));
    auto* const group = Add<QButtonGroup>(form, "group");
    for (int i = 0; i <= 300; ++i)
        group->addButton(new QRadioButton(&form));
    form.edAngle->ChangeUnit("dms");

    const std::tuple<QObject*, const char*, Binary> cases[] = {
        {form.edPath, "Ağaç", Bytes("\x04\x41\xF0\x61\xE7", 21)},
        {form.edAngle, "50.125", Bytes("\00650.125", 256)},
        {Add<QLineEdit>(form, "plain"), "x", Bytes("\1x", 256)},
        {limited, "x", Bytes("\1x", 301)},
        {form.cbSubDir, "1", Bytes("\1")},
        {Add<QRadioButton>(form, "radio"), "1", Bytes("\1")},
        {form.lbKinds, "-1", Bytes("\xFF\xFF\xFF\xFF")},
        {combos[0], "1", Bytes("\1", 4)},
        {combos[1], "c", Bytes("\1c", 256)},
        {combos[2], "", {}},
        {group, "300", Bytes("\x2C\x01", 4)},
        {form.OCHPanel1, "", {}}};
    std::vector<QObject*> controls;
    Binary record;
    for (const auto& [control, text, slot] : cases) {
        EXPECT_TRUE(TMVTransfer::TextToControl(*control, text));
        EXPECT_EQ(TMVTransfer::ControlsToBuffer({&control, 1}), slot) << text;
        EXPECT_TRUE(TMVTransfer::TextToControl(*control, ""));
        EXPECT_TRUE(slot.empty() || TMVTransfer::ControlToText(*control) != std::string_view(text)) << text;
        controls.push_back(control);
        record.insert(record.end(), slot.begin(), slot.end());
    }

    EXPECT_EQ(TMVTransfer::GetBufferSize(controls), record.size());
    TMVTransfer::BufferToControls(controls, record);
    for (const auto& [control, text, slot] : cases)
        EXPECT_EQ(TMVTransfer::ControlToText(*control).Utf8(), text);
    EXPECT_FALSE(TMVTransfer::TextToControl(*group, "301"));
}

TEST_F(Transfer, ATextStaysWithinItsSlot)
{
    SampleForm form;
    const std::vector<QObject*> controls{form.edPath, form.cbSubDir};
    form.edPath->SetValueText(std::string(40, 'x'));
    EXPECT_EQ(TMVTransfer::ControlsToBuffer(controls), Bytes('\24' + std::string(20, 'x'), 22));

    TMVTransfer::BufferToControls(controls, Bytes('\25' + std::string(21, 'y')));
    EXPECT_EQ(form.edPath->GetValueText(), std::string(40, 'x'));
    EXPECT_TRUE(form.cbSubDir->isChecked());
}

TEST_F(Transfer, AValueInDegreesMinutesAndSecondsComesBackAsItWasShown)
{
    CreateSettingsIni("Settings").WriteString("UnitSettings", "COORDINATE", "dms");
    SampleForm form;
    QObject* const control = form.edAngle;
    const std::pair<TMvUnitType, const char*> cases[] = {
        {utCoorE, "41° 5' 3.050\""}, {utCoorN, "-39°59'59.999\""}, {utAngle, "45° 6'45.001\""}};
    for (const auto& [kind, shown] : cases) {
        form.edAngle->setMv_UnitType(kind);
        form.edAngle->ChangeUnit("dms");
        form.edAngle->SetValueText(shown);
        const ShortText text = TMVTransfer::ControlToText(*control);
        const Binary record = TMVTransfer::ControlsToBuffer({&control, 1});

        form.edAngle->SetValueText("");
        EXPECT_TRUE(TMVTransfer::TextToControl(*control, text));
        EXPECT_EQ(form.edAngle->GetValueText(), shown) << text.Utf8();
        form.edAngle->SetValueText("");
        TMVTransfer::BufferToControls({&control, 1}, record);
        EXPECT_EQ(form.edAngle->GetValueText(), shown);
    }
}

TEST(FormKey, IsAWeightedSumOverTheNameOrASharedNamesCaption)
{
    EXPECT_EQ((FormIdentity{"ab", "İş"}.GetFormKey()), "293");
    for (const char* name : {"dllbasdlg", "DLLBasDlg_2"})
        EXPECT_EQ((FormIdentity{name, "İş"}.GetFormKey()), std::to_string(0xDD + 2 * 0xFE));
    EXPECT_EQ((FormIdentity{"ab", "Sürüm 1.2"}.DefaultValuesFileName()), "Sürüm 1.mvfrmp");
    EXPECT_EQ((FormIdentity{"ab", "1.2: Ara"}.ValuesFileFilter()),
              "Form değer dosyaları (*.mvfrmp)|1.2: Ara_293*.mvfrmp|Tüm Dosyalar (*.*)|*.*");
}

struct SettledForm : SampleForm {
    explicit SettledForm(Border border = Border::Sizeable) : SampleForm(border) { settings->SetAutoValues(true); }

    TMVFrmSet* settings = new TMVFrmSet(this);
};

class Settings : public ModuleTest {
protected:
    void Store(std::initializer_list<std::pair<const char*, platform::RegistryValue>> entries) const
    {
        for (const auto& [name, value] : entries)
            placement.Write(name, value);
    }

    const platform::RegistryKey placement{"MorvatWindowSettings\\293"};
    const platform::RegistryKey values = placement.SubKey("FormValues");
    const platform::RegistryKey replays{"MorvatWindowSettings\\FormValueFileNames"};
    const std::string file = InSandbox("değerler.mvfrmp");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
};

TEST_F(Settings, PlaceAndValuesComeBackEvenAfterAFormThatWasNeverShown)
{
    {
        SettledForm form;
        form.Open();
        EXPECT_LT((form.geometry().center() - screen.center()).manhattanLength(), 10);
        form.move(120, 90);
        form.resize(450, 400);
        Type(form.edPath, "Çizim");
        form.cbSubDir->click();
        Click(form.OCHPanel1->CancelButton());
        EXPECT_EQ(values.ReadAs<Binary>("cbSubDir"), Bytes("\1"));
    }
    SettledForm();

    SettledForm form;
    form.Open();
    EXPECT_EQ(QRect(form.pos(), form.size()), QRect(120, 90, 450, 400));
    EXPECT_EQ(form.edPath->GetValueText(), "Çizim");
    EXPECT_TRUE(form.cbSubDir->isChecked());
}

TEST_F(Settings, AMaximisedFormKeepsItsNormalPlace)
{
    Store({{"Left", 30}, {"Top", 40}, {"Width", 500}, {"Height", 410}});
    SettledForm form;
    form.Open();
    form.showMaximized();
    form.close();
    EXPECT_EQ(placement.ReadAs<std::int32_t>("State"), 2);
    EXPECT_EQ(placement.ReadAs<std::int32_t>("Width"), 500);

    SettledForm next;
    next.Open();
    EXPECT_TRUE(next.isMaximized());
}

TEST_F(Settings, StoredPlacementIsTakenWithCare)
{
    const auto placed = [](Form::Border border) {
        SettledForm form(border);
        form.show();
        return QRect(form.pos(), form.size());
    };
    Store({{"Left", 5000}, {"Top", 40}, {"Width", 500}, {"Height", 410}, {"State", 7}});
    EXPECT_EQ(placed(Form::Border::Dialog), QRect(screen.width() - 100, 40, 400, 360));
    Store({{"Left", 30}, {"Width", "geniş"}, {"Height", 410}});
    EXPECT_EQ(placed(Form::Border::Sizeable), QRect(30, 40, 400, 360));
    Store({{"Width", 2'000'000'000}});
    EXPECT_EQ(placed(Form::Border::Sizeable).width(), screen.width());
}

TEST_F(Settings, ABadStoredValueSkipsItsControl)
{
    values.Write("edPath", Bytes("\1x", 22));
    values.Write("edAngle", "5");
    values.Write("lbKinds", Bytes("\1"));
    values.Write("cbSubDir", Bytes("\1"));
    SettledForm form;
    form.edPath->SetValueText("ilk");
    form.lbKinds->setCurrentRow(0);
    form.show();
    EXPECT_EQ(form.edPath->GetValueText(), "ilk");
    EXPECT_EQ(form.edAngle->GetValueText(), "");
    EXPECT_EQ(form.lbKinds->currentRow(), 0);
    EXPECT_TRUE(form.cbSubDir->isChecked());
}

TEST_F(Settings, AValuesFileIsAProfileInTheCodePage)
{
    platform::WriteFile(file, "[CompValues]\r\nold=1\r\n[Other]\r\nkept=1\r\n");
    SettledForm form;
    form.edPath->SetValueText("Işık");
    form.settings->SaveValuesToFile(file);
    EXPECT_THAT(
        AnsiToUtf8(platform::ReadFile(file)),
        testing::MatchesRegex("\\[Other]\r\nkept=1\r\n\\[FormInfo]\r\nFormCaption=Örnek Form\r\n"
                              "ClassName=ab\r\nHashName=293\r\nDate=.+\r\nComputer=.*\r\nUserName=.*\r\n"
                              "\\[CompValues]\r\nedPath=Işık\r\nedAngle=0.000\r\ncbSubDir=0\r\nlbKinds=-1\r\n"));

    // The whole file is read one way, by its mark: "KOÇ’UN" in the code page is valid UTF-8 as well.
    const std::pair<std::string_view, const char*> cases[] = {
        {"\xFF\xFE[\0C\0"sv, "Işık"},
        {"[CompValues]\nedPath=\xC7\xF6p", "Çöp"},
        {"[CompValues]\r\nedPath=KO\xC7\x92UN\r\n", "KOÇ’UN"},
        {"[FormInfo]\nFormCaption=\xD6rnek\n[CompValues]\nedPath=KO\xC7\x92UN", "KOÇ’UN"},
        {"\xEF\xBB\xBF[CompValues]\nedPath=Ağaç", "Ağaç"},
        {"\xEF\xBB\xBF[CompValues]\nedPath=ə", "Işık"},
        {"[CompValues]\n", ""}};
    for (const auto& [bytes, text] : cases) {
        platform::WriteFile(file, bytes);
        form.edPath->SetValueText("Işık");
        form.settings->LoadValuesFromFile(file);
        EXPECT_EQ(form.edPath->GetValueText(), text) << bytes;
    }
}

TEST_F(Settings, ANamedFileIsReplayedOnce)
{
    platform::WriteFile(file, "[CompValues]\r\nedPath=Proje\r\n");
    replays.Write("293", file);
    SettledForm form;
    std::vector<std::string> seen;
    form.onShow = [&] { seen.push_back("show " + form.edPath->GetValueText()); };
    OnSignal(form.OCHPanel1, &TOCHPanel::ochOnOkClick, &form, [&] { seen.emplace_back("ok"); });
    EXPECT_TRUE(form.ShowModal());
    EXPECT_THAT(seen, ElementsAre("show Proje", "ok"));
    EXPECT_EQ(replays.ReadAs<std::string>("293"), "");

    replays.Write("293", InSandbox("yok.mvfrmp"));
    delete form.OCHPanel1;
    EXPECT_TRUE(form.ShowModal());
    EXPECT_EQ(form.edPath->GetValueText(), "Proje");
}

TEST_F(Settings, BlendingComesFromTheSettingsOrTheForm)
{
    platform::RegistryKey("Morvat6\\LookAndFeel").Write("AlphaBlendValue", 204);
    SettledForm form;
    EXPECT_NEAR(form.windowOpacity(), 0.8, 0.005);
    form.settings->SetAlphaBlendMode(AB_User);
    form.settings->SetAlfaBlendValue(10);
    EXPECT_NEAR(form.windowOpacity(), 25 / 255.0, 0.005);
    form.settings->SetAlphaBlendMode(AB_Disabled);
    form.settings->SetAlfaBlendValue(100);
    EXPECT_EQ(form.windowOpacity(), 1);
}

TEST_F(Settings, HotKeysSaveAndLoadInDebugModeOnly)
{
    std::vector<std::string> titles;
    QTimer chooser;
    OnSignal(&chooser, &QTimer::timeout, &chooser, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            titles.push_back(dialog->windowTitle().toStdString());
            EXPECT_THAT(dialog->nameFilters().front().toStdString(),
                        testing::EndsWith("(?rnek?Form_293*.mvfrmp)"));
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(ToQt(file));
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    chooser.start(1);
    const auto chord = [](QWidget* control, Qt::Key first, Qt::Key second) {
        QTest::keyPress(control, first, Qt::ControlModifier);
        QTest::keyClick(control, second, Qt::ControlModifier);
        QTest::keyRelease(control, first, Qt::ControlModifier);
    };

    SettledForm plain;
    plain.Open();
    chord(plain.edPath, Qt::Key_Q, Qt::Key_S);
    InitDebugMode(std::vector<std::string>{"-debug"});
    SettledForm form;
    form.Open();
    QTest::keyClick(form.edPath, Qt::Key_Q, Qt::ControlModifier);
    QTest::keyClick(form.edPath, Qt::Key_S, Qt::ControlModifier);
    EXPECT_THAT(titles, testing::IsEmpty());

    form.edPath->SetValueText("saklı");
    chord(form.edPath, Qt::Key_Q, Qt::Key_S);
    form.edPath->SetValueText("");
    chord(form.edPath, Qt::Key_L, Qt::Key_Q);
    EXPECT_EQ(form.edPath->GetValueText(), "saklı");
    EXPECT_THAT(titles, ElementsAre("Form değerleri saklamak için dosya seçiniz",
                                    "Form değerleri yüklemek için dosya seçiniz"));
}

struct Statistics : Implements<IMvStat> {
    Status SetModule(WideView module, WideView, std::int32_t) noexcept override
    {
        return Guard([&] { EXPECT_EQ(ToUtf8(module), "controls_test"); });
    }
    Status BeginCommand(WideView caption, WideView form, std::int32_t, std::int32_t index, std::int32_t,
                        std::int32_t&) noexcept override
    {
        return Guard([&] {
            if (failing)
                throw Error("Servis kapalı");
            log.push_back(Printf("begin %s, %s, %d", ShortText(caption), ShortText(form), index));
        });
    }
    Status EndCommand(WideView caption, WideView, std::int32_t, std::int32_t, std::int32_t,
                      std::int32_t&) noexcept override
    {
        return Guard([&] { log.push_back("end " + ToUtf8(caption)); });
    }

    std::vector<std::string> log;
    bool failing = false;
};

TEST_F(Settings, MenuCommandsAreReportedBeforeAndAfterTheyRun)
{
    const auto statistics = MakeRef<Statistics>();
    host.Substitute(IMvStat::kName, statistics);
    SettledForm form;
    auto* const menu = new PopupMenu("pmKinds", form.lbKinds);
    const auto run = [&] { statistics->log.emplace_back("run"); };
    menu->addSeparator();
    QAction* const print = menu->AddItem("print", "Yazdır", run);
    QAction* const nested = menu->AddSubMenu("more", "Diğer")->AddItem("all", "Tümü", run);
    const auto choose = [&] {
        QContextMenuEvent request(QContextMenuEvent::Mouse, {5, 5}, {50, 50});
        QApplication::sendEvent(form.lbKinds->viewport(), &request);
        ASSERT_EQ(QApplication::activePopupWidget(), menu);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(print).center());
    };

    for (int shows = 0; shows < 3; ++shows) {
        form.close();
        form.Open();
        choose();
        EXPECT_THAT(std::exchange(statistics->log, {}),
                    ElementsAre("begin Yazdır, Örnek Form, 1", "run", "end Yazdır"));
    }
    nested->trigger();
    statistics->failing = true;
    choose();
    form.settings->SetMvStats(false);
    choose();
    EXPECT_THAT(statistics->log, ElementsAre("begin Tümü, Örnek Form, 0", "run", "end Tümü", "run"));
    EXPECT_THAT(messages.Take(), ElementsAre("2\tServis kapalı"));
}

} // namespace
} // namespace mv::test
