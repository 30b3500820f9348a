#include "host/script/player.h"

#include "host/script/words.h"
#include "host/ui/drawing_view.h"
#include "host/ui/main_window.h"
#include "host/ui/status_report.h"
#include "platform/qt_text.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>
#include <QTreeWidget>

#include <fmt/core.h>

namespace mv::host {

namespace {

// Turns of the event loop that a window gets before a step: for its activation, and for what that sets off.
constexpr int kTurnsToSettle = 2;

QString KindOf(const QMessageBox& box)
{
    return box.icon() == QMessageBox::Critical ? "2" : box.icon() == QMessageBox::Warning ? "1" : "0";
}

QAbstractButton* ButtonOfRole(const QMessageBox& box, QMessageBox::ButtonRole role)
{
    for (QAbstractButton* button : box.buttons())
        if (box.buttonRole(button) == role)
            return button;
    return nullptr;
}

void Cancel(QWidget& window)
{
    if (!window.close())
        window.hide();
}

} // namespace

Player::Player(MainWindow& window, std::ostream& out)
    : window_(window), transcript_(out, *window.Report().Lines().model())
{
    // Nobody looks at the drawing, and a large one would be timed along with the commands.
    window.View().setUpdatesEnabled(false);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &Player::TakeTurn);
}

void Player::Play(std::istream& script)
{
    script_ = &script;
    loop_.exec();
    if (!failure_.empty())
        throw Error(failure_);
}

void Player::TakeTurn()
{
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        Acknowledge(*box);
    else if (!loop_.isRunning())
        return;
    else if (!script_)
        WindDown();
    else if (steps_.AwaitsMenu())
        Attempt([this] { steps_.ChooseMenuItem(); });
    else if (Settled())
        PlayNextStep();
    QAbstractEventDispatcher::instance()->wakeUp();
}

void Player::Acknowledge(QMessageBox& box)
{
    // Only the question about unsaved changes offers to drop something.
    if (QAbstractButton* drop = ButtonOfRole(box, QMessageBox::DestructiveRole))
        return drop->click();
    transcript_.Write({"message", KindOf(box), box.text()});
    transcript_.Flush();
    for (const auto role : {QMessageBox::AcceptRole, QMessageBox::YesRole})
        if (QAbstractButton* button = ButtonOfRole(box, role))
            return button->click();
    box.reject();
}

// Without a screen there is no window manager to give the topmost window the keyboard.
bool Player::Settled()
{
    // Such as the names that a file dialog offers to complete what was typed.
    if (QWidget* popup = QApplication::activePopupWidget())
        Cancel(*popup);
    if (QWidget* topmost = &steps_.Topmost(); topmost != settling_) {
        settling_ = topmost;
        calmTurns_ = 0;
        topmost->activateWindow();
    }
    return calmTurns_++ >= kTurnsToSettle;
}

void Player::PlayNextStep()
{
    settling_.clear();
    transcript_.Flush();
    std::string line;
    if (!std::getline(*script_, line)) {
        script_ = nullptr;
        return;
    }
    ++lineNumber_;
    line_ = ToQt(line).trimmed();
    Attempt([this] {
        if (const QStringList words = SplitWords(line_); !words.empty())
            steps_.Play(words);
    });
}

// One thing at a time, since a command that is cancelled may go on to ask for something else.
void Player::WindDown()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        Cancel(*popup);
    else if (QWidget* modal = QApplication::activeModalWidget())
        Cancel(*modal);
    else if (Pick* pick = window_.View().CurrentPick())
        pick->Cancel();
    else if (const QList<QWidget*> forms = OtherWindows(window_); !forms.empty())
        Cancel(*forms.front());
    else
        loop_.quit();
}

void Player::Attempt(const std::function<void()>& play)
{
    // Later steps may be played before this one returns.
    const std::string place = fmt::format("{}. satır ({})", lineNumber_, OnOneLine(line_));
    try {
        play();
    } catch (const std::exception& failure) {
        script_ = nullptr;
        if (failure_.empty())
            failure_ = fmt::format("{} oynatılamadı: {}", place, failure.what());
    }
}

} // namespace mv::host
