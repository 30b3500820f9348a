/*
 * Carries the requests of commands to the main window's view, report and dialogs. ShowStatus and
 * DrawingChanged mainly note what is new; KeepPainted brings out the status when the pump is due,
 * and CatchUp brings out everything before the program waits. All three kinds of pick go through
 * Run, which allows one at a time. BeginCommand and EndCommand bound what belongs to a single
 * command.
 */
#include "host/ui/window_services.h"

#include "host/ui/drawing_view.h"
#include "host/ui/main_window.h"
#include "host/ui/status_report.h"
#include "platform/qt_text.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>

namespace mv::host {

namespace {

constexpr QRgb kHighlightColor = 0xFFFF3DA8;
constexpr QRgb kTemporaryColor = 0xFF4FC3FF;

constexpr char kPointInstructions[] = "Çizimde bir noktaya tıklayın.";
constexpr char kRegionInstructions[] = "Köşelere tıklayın (iki köşe: dikdörtgen); çift tık ya da Enter bitirir.";

// kDefault selects the caller's usual colour; another value is treated as a layer colour and
// lightened where needed.
DrawingView::Overlay OverlayOf(const Object& object, std::int32_t color, QRgb usual)
{
    return {object, color == kDefault ? usual : ScreenColor(color)};
}

std::optional<TGeoPoint> First(const std::vector<TGeoPoint>& points)
{
    return points.empty() ? std::nullopt : std::optional(points.front());
}

// A form that stayed usable during a pick could start a second run inside the first.
class FormsDisabled {
public:
    explicit FormsDisabled(const QWidget& mainWindow)
    {
        // Only forms that are enabled now are noted, so one that was disabled before the pick
        // stays so after it.
        for (QWidget* form : OtherWindows(mainWindow))
            if (form->isEnabled())
                forms_.emplace_back(form)->setEnabled(false);
    }
    ~FormsDisabled()
    {
        // A form may be destroyed during the pick; its QPointer is then null.
        for (QWidget* form : forms_)
            if (form)
                form->setEnabled(true);
    }
    FormsDisabled(const FormsDisabled&) = delete;
    FormsDisabled& operator=(const FormsDisabled&) = delete;

private:
    std::vector<QPointer<QWidget>> forms_;
};

} // namespace

QList<QWidget*> OtherWindows(const QWidget& window)
{
    QList<QWidget*> others = QApplication::topLevelWidgets();
    others.removeIf([&](const QWidget* other) {
        return other == &window || !other->isVisible() || other->windowType() == Qt::ToolTip ||
               other->windowType() == Qt::Popup;
    });
    return others;
}

WindowServices::WindowServices(MainWindow& window) : window_(window)
{
    // Qt emits this signal whenever an event loop is about to sleep, nested loops included.
    // CatchUp writes to the status label, so NewStatusLabel has to be called before that first
    // happens.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &WindowServices::CatchUp);
}

// The label is returned without a parent, and this object keeps using it: the caller must place it
// in a window that lasts as long.
QLabel* WindowServices::NewStatusLabel()
{
    statusLabel_ = new QLabel;
    statusLabel_->setObjectName("statusText");
    // A long text is cut, and does not widen the window.
    statusLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return statusLabel_;
}

void WindowServices::BeginCommand()
{
    // An empty set starts the record of warnings already given. Outside a command there is no set,
    // and Warn shows every text.
    warned_.emplace();
    // The mark and the highlight outlive their command and go when the next one begins, whereas
    // temporaries go in EndCommand.
    window_.View().SetMark(std::nullopt);
    window_.View().SetHighlight(std::nullopt);
}

void WindowServices::EndCommand()
{
    window_.View().ClearTemporaries();
    lastPicked_.reset();
    status_.clear();
    warned_.reset();
}

void WindowServices::ShowStatus(std::string_view text)
{
    status_ = text;
    // An empty text is only noted, and leaves the label when the line is next shown.
    if (!text.empty())
        KeepPainted();
}

std::optional<TGeoPoint> WindowServices::PickPoint(std::string_view prompt)
{
    Pick pick(Pick::Kind::Point, lastPicked_);
    // The point becomes the start of the next band. A cancelled pick leaves none, so the next pick
    // has no band.
    return lastPicked_ = First(Run(pick, prompt, kPointInstructions));
}

std::vector<TGeoPoint> WindowServices::PickRegion(std::string_view prompt)
{
    Pick pick(Pick::Kind::Region);
    return Run(pick, prompt, kRegionInstructions);
}

std::optional<TGeoPoint> WindowServices::PickPlacement(std::string_view prompt, const Object& object)
{
    // The band starts at the object's own position, and the chain of PickPoint is left as it was.
    Pick pick(Pick::Kind::Point, Plan(object.position), &object);
    return First(Run(pick, prompt, kPointInstructions));
}

std::vector<TGeoPoint> WindowServices::Run(Pick& pick, std::string_view prompt, const char* instructions)
{
    // Checked before anything is changed, so that a refused pick does not clear the prompt of the
    // running one.
    if (window_.View().CurrentPick())
        throw Error("Çizimde başka bir seçim sürüyor.");
    const MainWindow::Busy busy(window_);
    const FormsDisabled disabled(window_);
    // Runs however the pick ends, by an exception too. Being declared last it runs first, before
    // the forms are enabled and the busy state ends.
    const auto end = qScopeGuard([this] {
        prompt_.clear();
        cursor_.Resume();
    });
    // The label shows this as rich text, so the prompt is escaped. Both places are filled in one
    // call, so a "%2" within the prompt stays as it is.
    prompt_ = QString("<b style='color:#0A50B4'>%1</b> &nbsp; %2 Esc ya da sağ tık vazgeçer.")
                  .arg(ToQt(prompt).toHtmlEscaped(), instructions);
    cursor_.Suspend(Qt::CrossCursor);
    // Clears the minimised bit alone, so a maximised window stays maximised.
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.activateWindow();
    return window_.View().Run(pick);
}

void WindowServices::DrawTemporary(const Object& object, std::int32_t color)
{
    // The command has drawn what was picked, so the next point begins something new.
    lastPicked_.reset();
    window_.View().AddTemporary(OverlayOf(object, color, kTemporaryColor));
}

void WindowServices::Mark(const Object& object, std::int32_t color)
{
    window_.View().SetMark(OverlayOf(object, color, kHighlightColor));
}

void WindowServices::Highlight(const Object& object, std::int32_t color, bool bringIntoView)
{
    window_.View().SetHighlight(OverlayOf(object, color, kHighlightColor));
    if (bringIntoView)
        window_.View().BringIntoView(object);
}

void WindowServices::ClearHighlight()
{
    window_.View().SetHighlight(std::nullopt);
}

void WindowServices::Show(const Object& object, bool zoom)
{
    // Bringing the object into view is left out when ZoomTo is about to move the view anyway.
    Highlight(object, kDefault, !zoom);
    if (zoom)
        window_.View().ZoomTo(object);
}

void WindowServices::BeginReport(std::string_view title)
{
    window_.Report().BeginSection(ToQt(title));
}

void WindowServices::AddReportLine(ReportLineKind kind, std::string_view text)
{
    window_.Report().AddLine(kind, ToQt(text));
}

void WindowServices::EndReport()
{
    window_.Report().EndSection();
}

void WindowServices::Warn(std::string_view text)
{
    // Inserting fails for a text that this command has already warned of.
    if (warned_ && !warned_->emplace(text).second)
        return;
    // Brings the status, report and drawing up to date before the warning appears.
    CatchUp();
    window_.ShowWarning(ToQt(text));
}

// The contexts mean the same in every help file.
void WindowServices::ShowHelp(std::string_view, std::int32_t context)
{
    window_.ShowHelp(context);
}

bool WindowServices::StopRequested()
{
    // A long scan that asks this regularly also keeps its status line current. An Escape is
    // forgotten at both ends of a scan, so it does not stop the next one.
    KeepPainted();
    return pump_.EscapePressed();
}

void WindowServices::AddRibbon(const Ribbon& ribbon)
{
    window_.AddRibbon(ribbon);
}

void WindowServices::DrawingReplaced()
{
    window_.View().DrawingReplaced();
    window_.UpdateTitle();
}

bool WindowServices::MayDropDrawing()
{
    return window_.MayDropDrawing();
}

bool WindowServices::MayReplaceOtherWork(std::string_view path, std::string_view backup)
{
    CatchUp();
    return window_.MayReplaceOtherWork(ToQt(path), ToQt(backup));
}

void WindowServices::KeepPainted()
{
    if (!pump_.IsDue())
        return;
    // Set before the pump turns, so that this turn can already paint it.
    ShowStatusLine();
    pump_.Turn();
}

// The program is about to wait for the user.
void WindowServices::CatchUp()
{
    ShowStatusLine();
    cursor_.Suspend(Qt::ArrowCursor);
    window_.Report().ShowLastLine();
    // However many changes a command noted, the view is told once. The flag is cleared first, so a
    // change noted during the update is kept for the next time.
    if (std::exchange(drawingChanged_, false)) {
        window_.View().DrawingChanged();
        window_.UpdateTitle();
    }
}

void WindowServices::ShowStatusLine()
{
    // A status is plain text, so a "<" in it is shown as it is; only the prompt built in Run is
    // markup.
    statusLabel_->setTextFormat(prompt_.isEmpty() ? Qt::PlainText : Qt::RichText);
    statusLabel_->setText(prompt_.isEmpty() ? ToQt(status_) : prompt_);
}

} // namespace mv::host
