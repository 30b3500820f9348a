#pragma once

#include "host/script/steps.h"
#include "host/script/transcript.h"

#include <QEventLoop>
#include <QPointer>

#include <istream>

class QMessageBox;

namespace mv::host {

// Plays the user. It acts only when an event loop is about to wait, which a loop that merely turns the events to
// paint progress never is. Message boxes are acknowledged for as long as it lives.
class Player final : public QObject {
public:
    Player(MainWindow& window, std::ostream& out);

    // Returns with every window but the main one closed. Throws when a step could not be played.
    void Play(std::istream& script);

private:
    void TakeTurn();
    void Acknowledge(QMessageBox& box);
    bool Settled();
    void PlayNextStep();
    void WindDown();
    void Attempt(const std::function<void()>& play);

    MainWindow& window_;
    Transcript transcript_;
    Steps steps_{window_, transcript_};
    QEventLoop loop_;

    std::istream* script_ = nullptr; // null once it has ended or failed
    int lineNumber_ = 0;
    QString line_;
    std::string failure_;

    QPointer<QWidget> settling_;
    int calmTurns_ = 0;
};

} // namespace mv::host
