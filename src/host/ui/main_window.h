#pragma once

#include "host/services/host.h"
#include "host/ui/window_services.h"

#include <QMainWindow>

class QActionGroup;

namespace mv::host {

class DrawingView;
class RibbonBar;
class StatusReport;

// The host's window, which owns the host.
class MainWindow final : public QMainWindow {
public:
    // While one lives, the user can start no command and can neither open, save nor leave.
    class Busy {
    public:
        explicit Busy(MainWindow& window);
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        MainWindow& window_;
        const bool wasBusy_;
    };

    MainWindow();
    ~MainWindow() override;

    Host& GetHost() { return host_; }
    UserInterface& Services() { return services_; }
    DrawingView& View() const { return *view_; }
    StatusReport& Report() const { return *report_; }
    bool IsBusy() const;

    // Null when no ribbon has that command.
    QAction* Command(std::int32_t index) const;
    void AddRibbon(const Ribbon& ribbon);

    // A failure is shown to the user.
    void Open(const std::string& path);
    // Asks only when there are unsaved changes.
    bool MayDropDrawing();
    bool MayReplaceOtherWork(const QString& path, const QString& backup);
    void UpdateTitle();

    // Modal, and above whichever window the user is in.
    void ShowHelp(std::int32_t context);
    void ShowWarning(const QString& text);
    void ShowError(const QString& text);

private:
    void closeEvent(QCloseEvent* event) override;

    void AddOwnCommands();
    QAction* NewCommand(const QString& name, const QIcon& icon, const QString& caption, std::function<void()> run);
    void ChooseAndOpen();
    bool Save();
    QString ChooseFile(bool forSaving);
    bool Attempt(const std::function<void()>& work);

    WindowServices services_{*this};
    Host host_{services_};
    DrawingView* const view_;
    RibbonBar* const ribbon_;
    StatusReport* const report_;
    QActionGroup* const commands_;
    QMenu* commandMenu_ = nullptr;
};

} // namespace mv::host
