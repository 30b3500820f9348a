/*
 * Drives the utility library through its interfaces, with its dialogs really open on the screen.
 * Since a modal call blocks until its dialog closes, a test first queues the user's part with
 * InNextDialog and then makes the call; In and Retype find and fill the controls inside. What the
 * call returns, or writes into the caller's variables, is checked afterwards. The fixture loads
 * the library and fetches the utilities and the dialog factory anew for each test.
 */
#include "platform/library.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "sdk/records.h"
#include "sdk/utility.h"
#include "tests/support/message_log.h"
#include "tests/support/sandbox.h"

#include <QListView>
#include <QMessageBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>

#include <gmock/gmock.h>

namespace mv::test {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Plays the user in the next modal dialog, and cancels it should it stay open.
void InNextDialog(std::function<void(QDialog&)> act)
{
    // The timer fires only when an event loop runs, which here is the dialog's own. So this has to
    // be called before the call that opens the dialog, and the action is moved into the timer
    // because this function returns first.
    QTimer::singleShot(0, [act = std::move(act)] {
        auto& dialog = dynamic_cast<QDialog&>(*QApplication::activeModalWidget());
        act(dialog);
        // Without this a dialog left open would keep the modal call from returning, and the test
        // would hang.
        if (dialog.isVisible())
            dialog.reject();
    });
}

// Looks through all descendants for the object name and the type together. A missing control
// throws with its name instead of giving a null pointer.
template <class Control> Control& In(QDialog& dialog, const QString& name)
{
    auto* control = dialog.findChild<Control*>(name);
    return control ? *control : throw Error("no control " + name.toStdString());
}

// Inserting over the selection changes the field as typing does. setText would reset the line
// edit's modified flag, and the field could pass for untouched.
void Retype(QDialog& dialog, const QString& field, const QString& text)
{
    auto& edit = In<QLineEdit>(dialog, field);
    edit.selectAll();
    edit.insert(text);
}

class Utility : public testing::Test {
protected:
    Utility()
    {
        Check(library.Find<UtilityFactory>(kUtilityExport)(utils));
        dialogs = Ask(*utils, &IMorvatUtils::GetDialogs);
    }

    // The order matters: members are destroyed from the last to the first, so the interfaces go
    // before the library that implements them.
    platform::Library library{kUtilityPath};
    Ref<IMorvatUtils> utils;
    Ref<IMorvatDialogFactory> dialogs;
};

TEST_F(Utility, MessageIsPlainTextWithBrokenLinesAndTheIconOfItsKind)
{
    InNextDialog([](QDialog& dialog) {
        const auto& box = dynamic_cast<QMessageBox&>(dialog);
        EXPECT_EQ(box.text().toStdString(), "<b>Ağaç</b>\niki");
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
    });
    // The text holds a backslash and an n, two characters, which must come out as a line break.
    // The tags must be shown as they are.
    Check(dialogs->MessageDlg(MessageKind::Error, u"<b>Ağaç</b>\\niki"));
}

TEST_F(Utility, MatcherKnowsWholeNamesWithAToZFolded)
{
    // Plus signs part the names. PARS and PASIF_PARSEL fail because neither a beginning nor an
    // ending is enough, and çit fails because only a to z are folded.
    const auto matcher = Ask(*utils, &IMorvatUtils::NewListMatcher, u"PARSEL++YAPI+ÇİT", kReserved);
    const std::pair<WideView, bool> cases[] = {{u"parsel", true}, {u"YAPI", true},  {u"ÇİT", true},
                                               {u"çit", false},   {u"PARS", false}, {u"PASIF_PARSEL", false},
                                               {u"", false}};
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(Ask(*matcher, &IMorvatListMatcher::Matches, name), expected) << ToUtf8(name);
}

TEST_F(Utility, ReportListKeepsOrderAndRefusesOtherIndexes)
{
    const auto list = Ask(*utils, &IMorvatUtils::NewReportList);
    Check(list->Add(u"b"));
    Check(list->Add(u"a"));
    EXPECT_EQ(Ask(*list, &IMorvatReportList::Count), 2);
    // Indexes start at 0. A sorted list would have b here.
    EXPECT_EQ(Ask(*list, &IMorvatReportList::Item, 1), u"a");
    EXPECT_THROW(Ask(*list, &IMorvatReportList::Item, 2), Error);
}

TEST_F(Utility, ProgressIsOneModalWindowThatTakesAnyOrderOfCalls)
{
    // Asks for the progress anew at each call, so the calls below work only if all of them reach
    // the same window.
    const auto progress = [&] { return Ask(*utils, &IMorvatUtils::GetProgress); };
    Check(progress()->Step(1, "erken"));
    Check(progress()->Start(4, 0, true, "Taranıyor"));
    // Goes past the 4 given to Start; the bar has to stop at 4.
    Check(progress()->Step(5, "son"));
    QWidget* const window = QApplication::activeModalWidget();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->findChild<QProgressBar*>("firstBar")->value(), 4);
    EXPECT_FALSE(window->close());
    Check(progress()->Finish());
    // A second Finish has to succeed although the window is already gone.
    Check(progress()->Finish());
    EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_F(Utility, ParameterDialogWritesBackOnlyWhatWasConfirmedAndTyped)
{
    UseTurkishLocale();
    // Shown with two decimals this reads 0,08. Writing the shown text back would lose the 49, so a
    // field nobody typed in must leave its variable alone.
    double untouched = 0.0849, point = 1, comma = 1;
    std::int32_t choice = 1;
    bool ticked = false;
    ShortText name = "YOL";
    const auto dialog = Ask(*dialogs, &IMorvatDialogFactory::NewBaseDialog);
    // The dialog writes into these variables when it is confirmed, so they have to outlive it.
    Ask(*dialog, &IMorvatBaseDialog::AddFloatEdit, u"Eğim", untouched, 10, 2, kReserved);
    Ask(*dialog, &IMorvatBaseDialog::AddFloatEdit, u"Nokta", point, 10, 0, kReserved);
    Ask(*dialog, &IMorvatBaseDialog::AddFloatEdit, u"Virgül", comma, 10, 0, kReserved);
    Ask(*dialog, &IMorvatBaseDialog::AddRadioGroup, u"Alan", choice, u"Bölge|Proje", kReserved);
    Ask(*dialog, &IMorvatBaseDialog::AddCheckBox, u"Kutu", ticked, kReserved);
    Ask(*dialog, &IMorvatBaseDialog::AddTextEdit, u"Ad", name, 4, 20, kReserved);
    // Used in both rounds. Its first check also shows that the second round opens with the old
    // value.
    const auto fill = [](QDialog& form) {
        EXPECT_EQ(In<QLineEdit>(form, "Eğim").text(), "0,08");
        Retype(form, "Nokta", "1.250");
        Retype(form, "Virgül", "-2,5");
        Retype(form, "Ad", "Işıklar");
        In<QRadioButton>(form, "Bölge").click();
        In<QCheckBox>(form, "Kutu").click();
    };

    MessageLog messages;
    InNextDialog([&](QDialog& form) {
        fill(form);
        // With a point and a comma together the number is refused, while 1.250 and -2,5 are each
        // read with their one sign as the decimal mark.
        Retype(form, "Virgül", "1.000,5");
        In<QPushButton>(form, "ok").click();
        EXPECT_TRUE(form.isVisible());
    });
    EXPECT_EQ(Ask(*dialog, &IMorvatBaseDialog::Execute), 0);
    EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("Virgül")));
    // One bad field holds back all of them, the valid ones too.
    EXPECT_EQ(std::tie(point, comma, choice, ticked, name), std::tuple(1, 1, 1, false, ShortText("YOL")));

    InNextDialog([&](QDialog& form) {
        fill(form);
        In<QPushButton>(form, "ok").click();
    });
    EXPECT_NE(Ask(*dialog, &IMorvatBaseDialog::Execute), 0);
    EXPECT_EQ(untouched, 0.0849);
    // Bölge is the first choice, hence 0. Işıklar is cut to four letters, not four bytes: Işık
    // takes six in UTF-8.
    EXPECT_EQ(std::tie(point, comma, choice, ticked, name), std::tuple(1.25, -2.5, 0, true, ShortText("Işık")));
}

TEST_F(Utility, ListViewerAnswersTheChosenLine)
{
    const auto viewer = Ask(*dialogs, &IMorvatDialogFactory::NewListViewer);
    Ask(*viewer, &IMorvatListViewer::AddItem, ListImage::Passed, "1/1: TAMAM");
    // AddItem answers the position of the new line, counted from 0.
    EXPECT_EQ(Ask(*viewer, &IMorvatListViewer::AddItem, ListImage::Failed, "1/2: EKSİK"), 1);
    for (const auto& [button, expected] : {std::pair("ok", "1/2: EKSİK"), {"cancel", ""}}) {
        InNextDialog([button = button](QDialog& dialog) {
            auto& list = In<QTreeWidget>(dialog, "list");
            list.setCurrentItem(list.topLevelItem(1));
            In<QPushButton>(dialog, button).click();
        });
        EXPECT_EQ(Ask(*viewer, &IMorvatListViewer::Execute).Utf8(), expected);
    }
}

TEST_F(Utility, FormattedListIsCutIntoColumnsAndPrintsToPdf)
{
    const auto viewer = Ask(*dialogs, &IMorvatDialogFactory::NewFormattedListViewer);
    Check(viewer->SetColumns("Kategori|Açıklama"));
    Check(viewer->SetSeparator("|"));
    Check(viewer->AddLine("Başlık"));
    // With the heading this makes 101 lines, enough for the three pages expected below. Only the
    // first separator cuts, as there are two columns: the first stays blank and the second gets
    // a|b whole.
    for (int line = 0; line < 100; ++line)
        Check(viewer->AddLine("|a|b"));
    InNextDialog([](QDialog& dialog) {
        const auto& list = In<QTreeWidget>(dialog, "list");
        EXPECT_EQ(list.topLevelItem(0)->text(0), "Başlık");
        EXPECT_EQ(list.topLevelItem(1)->text(1), "a|b");
        // Queued from inside the first dialog, because the click on pdf opens the file dialog and
        // does not return until that closes.
        InNextDialog([](QDialog& files) {
            In<QLineEdit>(files, "fileNameEdit").setText(ToQt(InSandbox("liste")));
            files.accept();
        });
        In<QPushButton>(dialog, "pdf").click();
    });
    Check(viewer->Print());
    EXPECT_NE(platform::ReadFile(InSandbox("liste.pdf")).find("/Count 3"), std::string::npos) << "three pages";
}

TEST_F(Utility, FileDialogMatchesMasksInAnyCaseAndAddsTheExtension)
{
    for (const char* name : {"a.MVZ", "b.mvz", "c.txt"})
        platform::WriteFile(InSandbox(name), "");
    const auto dialog = Ask(*dialogs, &IMorvatDialogFactory::NewFileDialog);
    // The detour through tmp has to be resolved, as the name returned below starts with the plain
    // sandbox path.
    Check(dialog->SetInitialDir(ToWide(InSandbox("tmp\\..\\"))));
    Check(dialog->SetFilter(u"Metin|*.txt|Çizim|*.Mvz"));
    Check(dialog->SetDefaultExt(u"MVZ"));
    InNextDialog([](QDialog& files) {
        const auto& list = In<QListView>(files, "listView");
        const auto shownFiles = [&] {
            QStringList names;
            for (int row = 0; row < list.model()->rowCount(list.rootIndex()); ++row)
                names.append(list.model()->index(row, 0, list.rootIndex()).data().toString());
            names.sort();
            // Keeps the names with a dot in them, which leaves out plain folders such as tmp.
            return names.filter(".");
        };
        // The file model fills in the background, so the list is polled until it is complete.
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownFiles() == QStringList{"a.MVZ", "b.mvz"}; }));
        files.accept();
    });
    WideString name = u"Yeni Çizim";
    // Filters count from 1, so 2 is Çizim with its mask *.Mvz. Both variables are read and written
    // by the call.
    std::int32_t filter = 2;
    EXPECT_NE(Ask(*dialog, &IMorvatFileDialog::ExecuteSave, name, filter), 0);
    EXPECT_EQ(ToUtf8(name), InSandbox("Yeni Çizim.MVZ"));
    EXPECT_EQ(filter, 2);
}

} // namespace

} // namespace mv::test
