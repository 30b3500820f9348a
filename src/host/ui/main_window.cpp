/*
 * Builds the main window around the drawing view and runs the commands, both its own and those of
 * ribbons that are added later. NewCommand puts each command into one action group and wraps it in
 * a Busy, which disables the group until the command returns. Opening, saving and ribbon commands
 * do their work inside Attempt, which turns an exception into a message and a false result.
 * Dialogs go through RunOnTop, and closing is refused while a command runs or while the user wants
 * to keep unsaved changes.
 */
#include "host/ui/main_window.h"

#include "host/drawing/file/safe_file.h"
#include "host/ui/drawing_view.h"
#include "host/ui/help.h"
#include "host/ui/icons.h"
#include "host/ui/ribbon_bar.h"
#include "host/ui/ribbon_file.h"
#include "host/ui/status_report.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/qt_text.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

namespace mv::host {

namespace {

constexpr char kProduct[] = "Morvat";

// The object name is the key by which Command finds the action again, so NewCommand and Command
// must both get it from here.
QString CommandName(std::int32_t index)
{
    return "command" + QString::number(index);
}

// Read at once, since the resources go with the module.
QIcon CommandIcon(const Ribbon& ribbon, std::int32_t index)
{
    QIcon icon;
    // For a ribbon named X, command 12 looks for :/X/X_12_B and :/X/X_12_K. An image that is
    // missing is skipped, so the icon may hold one size or be empty.
    for (const char* size : {"B", "K"})
        if (const QImage image(QString(":/%1/%1_%2_%3").arg(ToQt(ribbon.name)).arg(index).arg(size));
            !image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

// A module's form may stay on top of this window, and would hide a dialog that did not.
int RunOnTop(QDialog& dialog, QWidget* owner)
{
    // The flags have to be passed along, because setParent without them would turn the dialog into
    // a plain child widget inside its owner.
    dialog.setParent(platform::DialogOwner(owner), dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    return dialog.exec();
}

void Tell(QWidget* owner, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    // File names and failure messages may contain angle brackets, which must not be taken for
    // markup.
    box.setTextFormat(Qt::PlainText);
    RunOnTop(box, owner);
}

// Qt stacks override cursors, so each set needs its own restore. Tying the pair to a scope keeps
// it balanced when the work throws.
class Hourglass {
public:
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

} // namespace

// wasBusy_ is read before the group is disabled, or it would be true every time and the commands
// would stay off for good.
MainWindow::Busy::Busy(MainWindow& window) : window_(window), wasBusy_(window.IsBusy())
{
    window_.commands_->setEnabled(false);
}

MainWindow::Busy::~Busy()
{
    // An inner Busy finds the window busy already and leaves the commands off. Only the outermost
    // one turns them on again.
    window_.commands_->setEnabled(!wasBusy_);
}

MainWindow::MainWindow()
    : view_(new DrawingView(host_.CurrentDrawing(), this)), ribbon_(new RibbonBar(this)),
      report_(new StatusReport(this)), commands_(new QActionGroup(this))
{
    setObjectName("mainWindow");
    QApplication::setWindowIcon(ExtentIcon());
    setCentralWidget(view_);
    addToolBar(ribbon_);
    addDockWidget(Qt::BottomDockWidgetArea, report_);
    resizeDocks({report_}, {150}, Qt::Vertical);
    statusBar()->addWidget(services_.NewStatusLabel(), 1);
    // The group serves as a common switch for the commands and as the parent under which they are
    // found, not as a choice of one among them.
    commands_->setExclusive(false);
    AddOwnCommands();
    UpdateTitle();
    resize(1200, 800);
    view_->setFocus();
}

// The view must not outlive the drawing that it shows.
MainWindow::~MainWindow()
{
    // As a child widget it would be deleted only by the base class destructor, which runs after
    // host_ and its drawing are gone.
    delete view_;
}

bool MainWindow::IsBusy() const
{
    return !commands_->isEnabled();
}

QAction* MainWindow::Command(std::int32_t index) const
{
    return commands_->findChild<QAction*>(CommandName(index));
}

void MainWindow::AddOwnCommands()
{
    // These names cannot clash with those from CommandName, which start with "command".
    QAction* open = NewCommand("open", OpenIcon(), "&Aç...", [this] { ChooseAndOpen(); });
    open->setShortcut(QKeySequence::Open);
    QAction* save = NewCommand("save", SaveIcon(), "&Kaydet", [this] { Save(); });
    save->setShortcut(QKeySequence::Save);
    QMenu* file = menuBar()->addMenu("&Dosya");
    file->addActions({open, save});
    file->addSeparator();
    file->addAction("Çı&kış", this, &QWidget::close);

    // Not among the commands, as it is of use during a pick too.
    QMenu* view = menuBar()->addMenu("&Görünüm");
    QAction* extent = view->addAction(ExtentIcon(), "&Tüm Çizim", Qt::Key_Home, view_, &DrawingView::ZoomToExtent);
    extent->setObjectName("zoomToExtent");
    view->addAction(report_->toggleViewAction());

    commandMenu_ = menuBar()->addMenu("&Komutlar");
    ribbon_->AddGroup("Çizim", {open, save, extent});
}

void MainWindow::AddRibbon(const Ribbon& ribbon)
{
    for (const RibbonGroup& group : ReadRibbonFile(ribbon.file)) {
        QList<QAction*> actions;
        for (const auto& [index, caption, hint] : group.commands) {
            // The action outlives both the loop and the caller's ribbon, so the function and the
            // index are copied into the lambda.
            const auto run = [this, execute = ribbon.execute, command = index] {
                services_.BeginCommand();
                Attempt([&] { execute(command); });
                // Attempt has caught a failure by now and shown it, so the command is also ended
                // after it has failed.
                services_.EndCommand();
            };
            actions.append(NewCommand(CommandName(index), CommandIcon(ribbon, index), ToQt(caption), run));
            actions.back()->setToolTip(ToQt(hint));
        }
        ribbon_->AddGroup(ToQt(group.caption), actions);
        commandMenu_->addSeparator();
        commandMenu_->addActions(actions);
    }
}

QAction* MainWindow::NewCommand(const QString& name, const QIcon& icon, const QString& caption,
                                std::function<void()> run)
{
    // An action created with a group as its parent joins that group, which is what lets Busy
    // disable it and Command find it.
    auto* action = new QAction(icon, caption, commands_);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
        const Busy busy(*this);
        run();
    });
    return action;
}

void MainWindow::Open(const std::string& path)
{
    Attempt([&] {
        // It lives inside the attempted work, so unwinding restores the cursor before Attempt
        // shows the error box.
        const Hourglass hourglass;
        host_.Open(path);
    });
}

void MainWindow::ChooseAndOpen()
{
    if (const QString path = ChooseFile(false); !path.isEmpty())
        Open(path.toStdString());
}

// False means that the drawing is not saved, because the user chose no file, declined or was shown
// a failure. MayDropDrawing relies on this to keep the drawing.
bool MainWindow::Save()
{
    const bool hasFile = !host_.CurrentDrawing().Path().empty();
    const QString chosen = hasFile ? QString() : ChooseFile(true);
    if (!hasFile && chosen.isEmpty())
        return false;
    return Attempt([&] {
        const Hourglass hourglass;
        hasFile ? host_.Save() : host_.SaveAs(chosen.toStdString());
    });
}

QString MainWindow::ChooseFile(bool forSaving)
{
    QFileDialog dialog(nullptr, forSaving ? "Çizimi Kaydet" : "Çizim Aç",
                       ToQt(platform::ExtractFilePath(host_.CurrentDrawing().Path())),
                       "Morvat Çizim Dosyaları (*.MVZ);;Tüm Dosyalar (*)");
    // FileDialogFit can widen the columns only in Qt's own dialog, where the list is a child
    // widget that it can find.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("MVZ");
    // An empty string stands for a cancelled dialog, and both callers test for it.
    return RunOnTop(dialog, this) == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

bool MainWindow::MayDropDrawing()
{
    if (!host_.CurrentDrawing().Modified())
        return true;
    QMessageBox question(QMessageBox::Question, kProduct,
                         "Çizimde kaydedilmemiş değişiklikler var. Kaydedilsin mi?",
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    question.button(QMessageBox::Discard)->setText("Kaydetme");
    const int answer = RunOnTop(question, this);
    // Cancel gives false, and so does Save when the saving itself fails or its file dialog is
    // cancelled, so that unsaved changes are lost only after an explicit Discard.
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && Save());
}

// The safe answer is the default, and the one that Esc gives.
bool MainWindow::MayReplaceOtherWork(const QString& path, const QString& backup)
{
    QMessageBox question(QMessageBox::Warning, kProduct,
                         QString("%1: %2 Kaydedilirse dosyanın şimdiki hâli %3 olarak saklanır. Kaydedilsin mi?")
                             .arg(path, QString::fromUtf8(kChangedElsewhere), backup),
                         QMessageBox::NoButton);
    question.setTextFormat(Qt::PlainText);
    QPushButton* const replace = question.addButton("Kaydet", QMessageBox::YesRole);
    question.setDefaultButton(question.addButton("Kaydetme", QMessageBox::NoRole));
    question.setEscapeButton(question.defaultButton());
    RunOnTop(question, this);
    // With buttons of one's own the result of exec has no defined meaning, so the clicked button
    // is compared instead.
    return question.clickedButton() == replace;
}

void MainWindow::UpdateTitle()
{
    const Drawing& drawing = host_.CurrentDrawing();
    const std::string name = drawing.Path().empty() ? "Adsız" : platform::ExtractFileName(drawing.Path());
    // Qt shows the [*] as a star while the window is marked as modified and hides it otherwise, so
    // plan.MVZ with changes reads "plan.MVZ* - Morvat".
    setWindowTitle(ToQt(name) + "[*] - " + kProduct);
    setWindowModified(drawing.Modified());
}

void MainWindow::ShowHelp(std::int32_t context)
{
    const HelpTopic topic = HelpFor(context);
    Tell(this, QMessageBox::Information, "Yardım", ToQt(topic.title) + "\n\n" + ToQt(topic.text));
}

void MainWindow::ShowWarning(const QString& text)
{
    Tell(this, QMessageBox::Warning, "Uyarı", text);
}

void MainWindow::ShowError(const QString& text)
{
    Tell(this, QMessageBox::Critical, "Hata", text);
}

bool MainWindow::Attempt(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const Declined&) {
        return false; // the user has just said so
    } catch (const std::exception& failure) {
        ShowError(failure.what());
        return false;
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The module cannot be unloaded from under a call into it.
    if (Pick* pick = view_->CurrentPick())
        pick->Cancel();
    // IsBusy is asked first, so that no question about saving appears in the middle of a command.
    // A command that was waiting for the cancelled pick is still on the stack here, so this close
    // is refused and the user has to close again.
    event->setAccepted(!IsBusy() && MayDropDrawing());
    if (!event->isAccepted())
        return;
    for (QWidget* form : OtherWindows(*this))
        form->close();
    // This ends the event loop even if one of the forms has refused to close.
    QApplication::exit();
}

} // namespace mv::host
