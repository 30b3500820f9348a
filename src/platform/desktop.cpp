/*
 * Serves dialogs, the cursor and the desktop through Qt, so a QApplication must exist before a
 * dialog or a cursor is asked for. Between calls it remembers only the window set as owner and
 * whether its wait cursor is shown.
 */
#include "platform/desktop.h"

#include "platform/paths.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>

#include <algorithm>

namespace mv::platform {

namespace {

// QPointer turns null by itself when the window is destroyed, so no dialog gets a dead owner.
QPointer<QWidget> applicationWindow;
bool hourglassShown = false;

} // namespace

WindowHandle ApplicationWindow()
{
    return HandleOf(applicationWindow);
}

void SetApplicationWindow(WindowHandle window)
{
    applicationWindow = WindowOf(window);
}

QWidget* DialogOwner(QWidget* fallback)
{
    if (QWidget* const modal = QApplication::activeModalWidget())
        return modal;
    const auto staysOnTop = [](const QWidget* window) {
        return window && window->isVisible() && !window->isMinimized() && !window->isModal() &&
               (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog) &&
               window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    };
    // The active window is asked first. Failing that, the first one in Qt's list that qualifies is
    // taken.
    if (QWidget* const active = QApplication::activeWindow(); staysOnTop(active))
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto onTop = std::ranges::find_if(windows, staysOnTop);
    return onTop != windows.end() ? *onTop : fallback;
}

void ShowMessage(std::string_view text)
{
    QMessageBox box(QMessageBox::Information, "Morvat", ToQt(text), QMessageBox::NoButton,
                    DialogOwner(applicationWindow.data()));
    // Left to itself, Qt would guess the format, and a text that looks like HTML would lose its
    // tags.
    box.setTextFormat(Qt::PlainText);
    box.addButton("Tamam", QMessageBox::AcceptRole);
    box.exec();
}

void Beep()
{
    QApplication::beep();
}

void SetHourglassCursor()
{
    // Qt stacks override cursors, and each needs its own restore. The flag keeps at most one from
    // here on the stack, so two calls are undone by one RestoreDefaultCursor.
    if (!std::exchange(hourglassShown, true))
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void RestoreDefaultCursor()
{
    if (std::exchange(hourglassShown, false))
        QApplication::restoreOverrideCursor();
}

bool ShellOpen(std::string_view path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQt(ExpandFileName(path))));
}

std::vector<std::string> CommandLineParameters()
{
    std::vector<std::string> parameters;
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        parameters.push_back(argument.toStdString());
    return parameters;
}

} // namespace mv::platform
