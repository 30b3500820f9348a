// What a script cannot do or see: a stop, the cursor, help, and parcels shown in the drawing.
#include "projects.h"

#include "mvcontrol/appcheck/commands.h"
#include "mvcontrol/appcheck/scan/project_iterator.h"
#include "mvcontrol/frame/settings.h"
#include "mvcontrol/projectdb/data_module.h"
#include "platform/paths.h"
#include "tests/support/module_test.h"

#include <QTimer>

#include <deque>

namespace mv::test {

namespace {

using namespace testing;

// Runs the commands inside the test process, so that a test can reach the widgets, the cursor and
// the recorded calls to the host directly.
class Forms : public ModuleTest {
protected:
    using Visit = std::function<void(QWidget&)>;

    // Each visit is paid to the next form that the command shows, which is then confirmed.
    void Run(const std::function<void()>& command, std::deque<Visit> visits)
    {
        // Each selection dialog finds its project already filled in, so a visit that does nothing
        // can still be confirmed.
        for (const char* section : {"SelPrj_0", "SelPrj_1", "Sel2Prj"})
            CreateModuleIni().WriteString(section, "AfterPrj", InSandbox("Uyg.MVZ"));
        // A command blocks in the event loop of its modal form. Only something driven by that
        // loop, such as this timer, can act on the form meanwhile.
        QTimer visitor;
        QObject::connect(&visitor, &QTimer::timeout, [&] {
            QWidget* const form = QApplication::activeModalWidget();
            // There may be no form up at this moment, or a window that is not one of the module's
            // forms. The timer then just tries again.
            if (!form || !form->objectName().startsWith("fm"))
                return;
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            // An unexpected form is rejected as well as reported, since the command would
            // otherwise wait for it forever.
            if (visits.empty()) {
                ADD_FAILURE() << "a form more: " << form->objectName().toStdString();
                return static_cast<QDialog*>(form)->reject();
            }
            visits.front()(*form);
            visits.pop_front();
            Click(*form, "OkButton");
        });
        visitor.start(0);
        command();
        // A visit left over means that a form never appeared.
        EXPECT_THAT(visits, testing::IsEmpty());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    // The button must exist under this name, as the result of findChild is used unchecked. Qt
    // ignores a click on a disabled button.
    static void Click(QWidget& form, const char* name) { form.findChild<QAbstractButton*>(name)->click(); }
    static void Pass(QWidget&) {}
    static void AskForHelp(QWidget& form) { Click(form, "HelpButton"); }

    TdmMap dmMap;
};

// What the user stopped shows no totals of what was seen so far.
TEST_F(Forms, AStoppedScanShowsNoResult)
{
    Zoning().Write();
    user.stopAfter = 1;
    for (const auto& command : std::initializer_list<std::function<void()>>{
             [&] { RunImarCheck(dmMap); }, RunTopluCheck, [&] { RunKamuCheck(dmMap); }}) {
        // One visit is for the selection dialog. A result form would find the queue empty and be
        // reported as one too many.
        Run(command, {Pass});
    }
    EXPECT_THAT(messages.Take(), testing::IsEmpty());
    EXPECT_THAT(Select("SELECT * FROM TESCIL"), testing::IsEmpty());
}

TEST_F(Forms, TheRowImagesAgreeWithTheRegisterBox)
{
    Zoning().Write();
    std::string totals = kZoningTotals;
    // The 13 characters reach up to the bracket after the 50, so only a value of exactly 50 is
    // matched. The new one differs by 0.000104.
    WriteReceived(totals.replace(totals.find("<TopBagis>50<"), 13, "<TopBagis>50.000104<"));
    CreateModuleIni().WriteString("SelPrj_0", "MetaXml", InSandbox("METAVERI_Uyg.xml"));
    // QIcon has no comparison, so the images are compared by their pixels, both drawn at size 16.
    const QImage differs = QIcon(":/MVCONTROL/ROW_DIFFERS").pixmap(16).toImage();
    const auto look = [&](QWidget& form) {
        const QTreeWidget& tree = *form.findChild<QTreeWidget*>("TL");
        std::vector<std::string> differing;
        for (int row = 0; row < tree.topLevelItemCount(); ++row)
            if (tree.topLevelItem(row)->icon(0).pixmap(16).toImage() == differs)
                differing.push_back(tree.topLevelItem(row)->text(0).toStdString());
        EXPECT_THAT(differing, ElementsAre("Toplam Bağış"));
        EXPECT_FALSE(form.findChild<QCheckBox*>("cbTescileGonder")->isChecked());
    };
    Run([&] { RunImarCheck(dmMap); }, {Pass, look});
}

// A host without the registration service has registered nothing, and says so.
TEST_F(Forms, WithoutARegistrationServiceNothingPassesForRegistered)
{
    host.Withhold("TESCIL_API");
    Zoning().Write();
    // No totals were received here, so the box does not start ticked and has to be set by hand.
    const auto tick = [](QWidget& form) { form.findChild<QCheckBox*>("cbTescileGonder")->setChecked(true); };
    Run([&] { RunImarCheck(dmMap); }, {Pass, tick});
    // The second error follows from the first: the public use parcel is written only after the
    // registration has succeeded.
    EXPECT_THAT(user.reportErrors,
                ElementsAre("Ana programın tescil hizmeti (TESCIL_API) yok; tescil yapılamaz.",
                            "Tescil tamamlanmadığı için DOP parseli proje veritabanına yazılmadı."));
    EXPECT_THAT(user.reportLines, Not(Contains("İmar uygulaması tescil bilgileri oluşturuldu.")));
    EXPECT_THAT(Select("SELECT ADAPARSEL FROM PARSEL WHERE ADAPARSEL = 'DOP'"), testing::IsEmpty());
}

TEST_F(Forms, AScanKeepsOnlyItsOwnFilesMetadata)
{
    // One iterator does both scans, so metadata kept from the first would show up in the second.
    TMvProjectIterator iterator;
    Project project = Zoning();
    EXPECT_TRUE(iterator.ScanFile(project.Write(), "PARSEL", {ObjectKind::Polyline}, {}));
    EXPECT_THAT(ToUtf8(iterator.ProjectMetadataXml()), HasSubstr("41"));

    // The item is still in the drawing but its name is now in lower case. It must not be
    // recognised, and the result has to be empty instead of the earlier text.
    project.drawing.items[0].first = "p_map_proj";
    EXPECT_TRUE(iterator.ScanFile(project.Write(), "PARSEL", {ObjectKind::Polyline}, {}));
    EXPECT_EQ(iterator.ProjectMetadataXml(), u"");
}

TEST_F(Forms, EachHasItsHelpTopic)
{
    Zoning().Write();
    Run([&] { RunImarCheck(dmMap); }, {AskForHelp, AskForHelp});
    Run(RunTopluCheck, {AskForHelp, AskForHelp});
    Run([&] { RunKamuCheck(dmMap); }, {AskForHelp, AskForHelp});
    // Topic 36 belongs to zoning, 37 to consolidation and 38 to expropriation. The two requests
    // made during the consolidation check give a single entry.
    EXPECT_THAT(user.helps, ElementsAre(Pair("", 36), Pair("ROLVEX", 36), Pair("ROLVEX", 37), Pair("", 38),
                                        Pair("ROLVEX", 38)));

    std::vector<std::string> valuesFiles;
    for (const auto& file : std::filesystem::directory_iterator(GetTempPathStr()))
        valuesFiles.push_back(platform::ReadFile(file.path().string()));
    // Directory entries come in no fixed order, hence the unordered match. Exactly two files are
    // expected, so the expropriation check leaves none.
    EXPECT_THAT(valuesFiles, UnorderedElementsAre(StartsWith("<ImarUygulamaKontrol><Dopo>0.3333333</Dopo>\r\n"),
                                                  StartsWith("<ToplulastirmaUygulamaKontrol>")));
}

TEST_F(Forms, AChosenParcelIsShownAndADoubleClickZoomsToIt)
{
    const Project project = Expropriation();
    project.Write();
    // The drawing is opened in the host as well, since a parcel can be shown only in a drawing
    // that is open.
    Open(project.drawing);
    FetchRolvexUtils();

    const auto choose = [&](QWidget& form) {
        QTreeWidget& tree = *form.findChild<QTreeWidget*>("TL");
        // Selecting a row highlights its parcel but must leave the view where it is.
        tree.setCurrentItem(tree.topLevelItem(1));
        EXPECT_EQ(user.highlighted.value().name, "101/7");
        EXPECT_FALSE(user.zoomed);

        // The position is taken from the tree at run time, and the item has to be visible for it
        // to be valid. The second child of the first row is 101/5/B.
        const QPoint child = tree.visualItemRect(tree.topLevelItem(0)->child(1)).center();
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, child);
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, child);
        EXPECT_EQ(user.highlighted.value().name, "101/5/B");
        EXPECT_TRUE(user.zoomed);
    };
    Run([&] { RunKamuCheck(dmMap); }, {Pass, choose});
    // Once the form is closed, neither the highlight nor the database connection may remain.
    EXPECT_FALSE(user.highlighted);
    EXPECT_FALSE(dmMap.conMap.Connected());
}

} // namespace

} // namespace mv::test
