// The script player against forms made for the purpose.
#include "host/script/player.h"
#include "host/script/words.h"
#include "host/ui/main_window.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "tests/support/sandbox.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>

#include <gmock/gmock.h>

#include <sstream>

namespace mv::test {

namespace {

using namespace host;
using testing::HasSubstr;

// Drives the script player against a real main window and a dialog built by hand, and compares
// what it prints and what it changes in the widgets. The Script fixture writes a ribbon of one
// command, whose callback runs the replaceable command member, by default opening Form; Play feeds
// a script to a new player and returns its output. A command may block in a dialog or a pick, so
// the steps after it are played while it is still running.
struct Form : QDialog {
    Form()
    {
        auto* rows = new QFormLayout(this);
        // Scripts call this edit Proje Adı: the mnemonic sign and the colon of the label are not
        // part of the name.
        rows->addRow("&Proje Adı:", &edit);
        rows->addRow(&box);
        rows->addRow(&locked);
        rows->addRow(&group);
        rows->addRow(&pages);
        rows->addRow(&ok);
        edit.setText("eski");
        locked.setEnabled(false);
        pages.addTab(new QWidget, "Bir");
        pages.addTab(&tree, "İki");
        connect(&ok, &QPushButton::clicked, this, &QDialog::accept);

        tree.setObjectName("TL");
        tree.setColumnCount(3);
        // A dump leaves out the hidden column and turns a tab inside a cell into a blank, so the
        // first row reads 0, Alan, a b.
        tree.hideColumn(1);
        auto* parent = new QTreeWidgetItem(&tree, {"Alan", "gizli", "a\tb"});
        child = new QTreeWidgetItem(parent, {"Çakışma", "gizli", "2"});
        child->setCheckState(2, Qt::Unchecked);
        tree.setContextMenuPolicy(Qt::CustomContextMenu);
        connect(&tree, &QWidget::customContextMenuRequested, [this] { menu.exec(pos()); });
        menu.addAction("&Yazdır...", [] { platform::ShowMessage("yazdır"); });
    }

    QLineEdit edit;
    QCheckBox box{"Alt Klasörler"}, locked{"Kilitli"};
    QGroupBox group{"Kontrol Alanı"};
    QRadioButton region{"Bölge", &group}, whole{"Tüm Proje", &group};
    QTabWidget pages;
    // Members are destroyed in reverse order, so the tree leaves the pages before they would
    // delete it as their child; it must stay declared after them.
    QTreeWidget tree;
    QTreeWidgetItem* child;
    QMenu menu;
    QPushButton ok{"Tamam"};
};

class Script : public testing::Test {
protected:
    Script()
    {
        platform::WriteFile(InSandbox("T.RIB"), "[Grup]\n0 | Komut");
        // The callback looks up command when it runs, so a test may replace it after the fixture
        // is built.
        window.AddRibbon({InSandbox("T.RIB"), "T", [this](std::int32_t) { command(); }});
        window.show();
    }

    std::string Play(const std::string& steps)
    {
        std::ostringstream out;
        std::istringstream script(steps);
        Player(window, out).Play(script);
        return out.str();
    }

    MainWindow window;
    UserInterface& user = window.Services();
    Form form;
    std::function<void()> command = [this] { form.exec(); };
};

TEST(Words, AreGroupedByQuotesAndEndAtAComment)
{
    EXPECT_EQ(SplitWords(R"( set  "Proje # Adı"	"" C:\a"b c" # not)"),
              (QStringList{"set", "Proje # Adı", "", "C:\\ab c"}));
    EXPECT_THROW(SplitWords("click \"Tamam"), Error);
}

TEST_F(Script, WorksEachKindOfControl)
{
    QString finished;
    // Setting the text from code does not emit this signal, so it shows that the step also ends
    // the edit, as leaving the field would.
    QObject::connect(&form.edit, &QLineEdit::editingFinished, [&] { finished = form.edit.text(); });
    EXPECT_EQ(Play(R"(
        command 0
        set "Proje Adı" "Işık 1"
        set "Alt Klasörler" on
        set "Kontrol Alanı" "Tüm Proje"
        dump "Alt Klasörler"
        dump Kilitli
        dump TL
        tick TL Çakışma on
        menu TL Yazdır
        click Tamam)"),
              "check\ton\tenabled\ncheck\toff\tdisabled\nrow\t0\tAlan\ta b\nrow\t1\tÇakışma\t2\n"
              "message\t0\tyazdır\n");
    EXPECT_EQ(finished, "Işık 1");
    EXPECT_TRUE(form.whole.isChecked());
    EXPECT_EQ(form.tree.currentItem(), form.child);
    EXPECT_EQ(form.child->checkState(2), Qt::Checked);
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(Script, WaitsWhileACommandOnlyPaintsItsProgress)
{
    std::vector<TGeoPoint> picked;
    command = [&] {
        form.exec();
        // The form is closed and no pick has begun, so the pick step must wait through these turns
        // instead of failing.
        for (int turn = 0; turn < 20; ++turn)
            QApplication::processEvents();
        user.ShowStatus("sürüyor");
        picked = user.PickRegion("Bölge");
    };
    Play("command 0\nclick Tamam\npick 485000.5 4420000 485010 4420020");
    // Two opposite corners come back as the four of a rectangle. A script gives east before north,
    // while a point holds north first, so 485000.5 4420000 becomes {4420000, 485000.5}.
    ASSERT_EQ(picked.size(), 4);
    EXPECT_EQ(picked[0], (TGeoPoint{4'420'000, 485'000.5}));
}

TEST_F(Script, ModelessFormMayStepAsideForAPickAndComeBack)
{
    command = [&] { form.show(); };
    // Drops the connection to accept as well, or the click would close the form.
    form.ok.disconnect();
    QObject::connect(&form.ok, &QPushButton::clicked, [&] {
        form.showMinimized();
        form.box.setChecked(user.PickPoint("Nokta").has_value());
        form.showNormal();
    });
    // The first pick has coordinates and ticks the box; the second has none, which cancels the
    // pick and clears it.
    EXPECT_EQ(Play("command 0\nclick Tamam\npick 1 2\ndump \"Alt Klasörler\"\nclick Tamam\npick\n"
                   "dump \"Alt Klasörler\""),
              "check\ton\tenabled\ncheck\toff\tenabled\n");
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Script, TellsWhatTheUserSeesAndCancelsWhatIsLeftOpen)
{
    command = [&] {
        user.BeginReport("Başlık");
        user.AddReportLine(ReportLineKind::Error, "satır");
        user.EndReport();
        platform::ShellOpen("/bir/rapor #1.html");
        form.exec();
        // Ends only when a pick is cancelled, which happens once the script has run out.
        while (user.PickPoint("Nokta")) {
        }
        platform::ShowMessage("iki\nsatır");
    };
    EXPECT_EQ(Play("command 0\r\n"),
              "report\tBaşlık\nreport\tsatır\nopen\t/bir/rapor #1.html\nmessage\t0\tiki satır\n");
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

TEST_F(Script, StepThatAUserCouldNotTakeFailsWithItsLine)
{
    for (const std::string step :
         {"jump", "click", "click Yok", "command 0", "command x", "save", "pick 1 2", "set Kilitli on",
          "set Kilitli off", "set \"Alt Klasörler\" evet", "set \"Kontrol Alanı\" Yok", "select TL Yok",
          "tick TL Alan on", "menu TL Yok", "menu Tamam Yazdır", "dump Tamam", "shot /yok/a.png"}) {
        EXPECT_THAT([&] { Play("command 0\n" + step + "\nclick Tamam"); },
                    testing::ThrowsMessage<Error>(HasSubstr("2. satır (" + step + ")")));
        // The last line must not have been played: a refusal stops the script and leaves the form
        // closed but not accepted.
        EXPECT_FALSE(form.isVisible() || form.result() == QDialog::Accepted) << step;
    }
}

TEST_F(Script, DumpSaysWhatItReadsOfAControlThatIsThere)
{
    for (const auto& [step, line] : {
             std::pair{"dump \"Proje Adı\"",
                       "dump yalnızca bir ağacı, onay kutusunu ya da listeyi okur: Proje Adı"},
             {"dump Tamam", "dump yalnızca bir ağacı, onay kutusunu ya da listeyi okur: Tamam"},
             {"dump Yok", "pencerede böyle bir denetim görünmüyor: Yok"},
         })
        EXPECT_THAT([&] { Play(std::string("command 0\n") + step + "\nclick Tamam"); },
                    testing::ThrowsMessage<Error>(HasSubstr(line)));
}

} // namespace

} // namespace mv::test
