/*
 * Shows a window with a text and one or two bars while the caller is busy, and keeps it painted
 * from within the caller's own calls. Start creates the window, Step and SetMax change it and
 * Finish deletes it; without a window those two do nothing. No event loop runs in between, so Step
 * processes the waiting events itself, but only after a pause, which keeps rapid steps cheap.
 */
#include "companions/utility/objects.h"
#include "companions/utility/windows.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include <chrono>

namespace mv::utility {

namespace {

using Clock = std::chrono::steady_clock;

// Steps that come sooner after a repaint are dropped, not queued, so the last position before
// Finish may go unshown.
constexpr std::chrono::milliseconds kRepaintInterval{80};
constexpr int kWidthInCharacters = 70;

// Modal, so that the events which paint it can start nothing else.
class ProgressWindow final : public QWidget {
public:
    ProgressWindow(const QString& caption, bool secondBar)
        : QWidget(Owner(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    {
        setObjectName("progress");
        setWindowTitle(caption);
        setWindowModality(Qt::ApplicationModal);
        text_->setObjectName("text");
        text_->setTextFormat(Qt::PlainText);
        // The width must be fixed before ShowText is called, as the text is shortened to fit it.
        text_->setFixedWidth(kWidthInCharacters * fontMetrics().averageCharWidth());
        ShowText(caption);
        first->setObjectName("firstBar");
        second->setObjectName("secondBar");
        second->setTextVisible(false);
        // A child hidden explicitly stays hidden when its window is shown.
        second->setVisible(secondBar);

        auto* column = new QVBoxLayout(this);
        column->setSizeConstraint(QLayout::SetFixedSize);
        for (QWidget* row : std::initializer_list<QWidget*>{text_, first, second})
            column->addWidget(row);
    }

    void ShowText(const QString& text)
    {
        // Shortening in the middle keeps both ends readable, which helps with long paths.
        text_->setText(fontMetrics().elidedText(text, Qt::ElideMiddle, text_->width()));
    }

    QProgressBar* const first = new QProgressBar(this);
    QProgressBar* const second = new QProgressBar(this);

private:
    // The user cannot close the window; it goes when it is deleted.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }

    QLabel* const text_ = new QLabel(this);
};

class Progress final : public Implements<IMorvatProgress> {
public:
    ~Progress() override { delete window_; }

    Status Start(std::int32_t max, std::int32_t min, bool secondBar, const ShortText& caption) noexcept override
    {
        return Guard([&] {
            // A second Start replaces the window of the first. If the owner has already destroyed
            // it, the QPointer is null and the delete does nothing.
            delete window_;
            window_ = new ProgressWindow(ToQt(caption), secondBar);
            // A max below min gives an empty range at min instead of an inverted one.
            window_->first->setRange(min, std::max(min, max));
            window_->show();
            // A zero time lets the first Step through without a wait.
            due_ = {};
        });
    }

    Status Step(std::int32_t position, const ShortText& text) noexcept override
    {
        return Guard([&] {
            if (!window_ || Clock::now() < due_)
                return;
            window_->ShowText(ToQt(text));
            // QProgressBar ignores a value outside its range, so the position is clamped to keep
            // the bar moving.
            window_->first->setValue(std::clamp(position, window_->first->minimum(), window_->first->maximum()));
            QApplication::processEvents();
            // Taken after the events, so that slow painting does not use up the pause. The window
            // is not touched again here, since an event may have destroyed it.
            due_ = Clock::now() + kRepaintInterval;
        });
    }

    // QProgressBar shows a busy indicator while its range is 0 to 0. A max of 0 or more switches
    // the second bar to that; a negative one makes the range 0 to 1, a bar at rest.
    Status SetMax(std::int32_t max, std::int32_t bar) noexcept override
    {
        return Guard([&] {
            if (!window_)
                return;
            // A step has no position for the second bar, which therefore only shows that there is work under way.
            if (bar == kSecondBar)
                window_->second->setMaximum(max >= 0 ? 0 : 1);
            else
                window_->first->setMaximum(std::max(window_->first->minimum(), max));
        });
    }

    Status Finish() noexcept override
    {
        return Guard([&] { delete window_; });
    }

private:
    QPointer<ProgressWindow> window_; // its owner may take it along
    Clock::time_point due_;
};

} // namespace

Ref<IMorvatProgress> MakeProgress()
{
    return MakeRef<Progress>();
}

} // namespace mv::utility
