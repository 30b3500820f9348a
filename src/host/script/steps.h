#pragma once

#include <QStringList>

#include <optional>

class QWidget;

namespace mv::host {

class MainWindow;
class Transcript;

// What each step of a script does. A step that opens a dialog or a pick returns only when that is over, so
// later steps are played from inside it. One that cannot be played throws.
class Steps {
public:
    Steps(MainWindow& window, Transcript& transcript) : window_(window), transcript_(transcript) {}

    void Play(const QStringList& words);

    // A menu has to come up before its item can be chosen, which makes `menu` a step of two halves.
    bool AwaitsMenu() const { return menuItem_.has_value(); }
    void ChooseMenuItem();

    // The modal dialog, or else a module's form that is on the screen, or else the main window.
    QWidget& Topmost() const;

private:
    void Command(const QStringList& arguments);
    void Click(const QStringList& arguments);
    void Set(const QStringList& arguments);
    void Tick(const QStringList& arguments);
    void Select(const QStringList& arguments);
    void Menu(const QStringList& arguments);
    void PickPoints(const QStringList& arguments);
    void Dump(const QStringList& arguments);
    void Shot(const QStringList& arguments);
    void Save(const QStringList& arguments);

    void RequireIdle() const;
    bool AwaitsPick() const;

    MainWindow& window_;
    Transcript& transcript_;
    std::optional<QString> menuItem_;
};

} // namespace mv::host
