#pragma once

#include "host/services/user_interface.h"
#include "host/ui/cursor_keeper.h"
#include "host/ui/event_pump.h"

#include <set>
#include <string>

class QLabel;

namespace mv::host {

class MainWindow;
class Pick;

// The open windows but that one, minimised ones included.
QList<QWidget*> OtherWindows(const QWidget& window);

// The main window as the host's services use it. What a command may ask for at every object is only noted, and
// reaches the widgets on a clock or when the program next waits for the user.
class WindowServices final : public QObject, public UserInterface {
public:
    explicit WindowServices(MainWindow& window);

    QLabel* NewStatusLabel();
    // What one command has left on the screen is not to be taken for the next one's.
    void BeginCommand();
    void EndCommand();

    void ShowStatus(std::string_view text) override;

    std::optional<TGeoPoint> PickPoint(std::string_view prompt) override;
    std::vector<TGeoPoint> PickRegion(std::string_view prompt) override;
    std::optional<TGeoPoint> PickPlacement(std::string_view prompt, const Object& object) override;

    void DrawTemporary(const Object& object, std::int32_t color) override;
    void Mark(const Object& object, std::int32_t color) override;
    void Highlight(const Object& object, std::int32_t color, bool bringIntoView) override;
    void ClearHighlight() override;
    void Show(const Object& object, bool zoom) override;

    void BeginReport(std::string_view title) override;
    void AddReportLine(ReportLineKind kind, std::string_view text) override;
    void EndReport() override;

    // A command that reads one file several times warns of it once.
    void Warn(std::string_view text) override;
    void ShowHelp(std::string_view file, std::int32_t context) override;

    void BeginFileScan() override { pump_.ForgetEscape(); }
    bool StopRequested() override;
    void EndFileScan() noexcept override { pump_.ForgetEscape(); }

    void AddRibbon(const Ribbon& ribbon) override;

    void DrawingChanged() override { drawingChanged_ = true; }
    void DrawingReplaced() override;
    bool MayDropDrawing() override;
    bool MayReplaceOtherWork(std::string_view path, std::string_view backup) override;

private:
    void KeepPainted();
    void CatchUp();
    void ShowStatusLine();
    std::vector<TGeoPoint> Run(Pick& pick, std::string_view prompt, const char* instructions);

    MainWindow& window_;
    EventPump pump_;
    CursorKeeper cursor_;
    QLabel* statusLabel_ = nullptr;
    std::string status_;
    QString prompt_; // takes the place of the status during a pick
    bool drawingChanged_ = false;
    std::optional<TGeoPoint> lastPicked_;                      // the start of the next rubber band
    std::optional<std::set<std::string, std::less<>>> warned_; // during a command
};

} // namespace mv::host
