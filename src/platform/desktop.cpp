#include "platform/desktop.h"

#include "platform/paths.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>

namespace mv::platform {

namespace {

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

void ShowMessage(std::string_view text)
{
    QWidget* const modal = QApplication::activeModalWidget();
    QMessageBox box(QMessageBox::Information, "Morvat", ToQt(text), QMessageBox::NoButton,
                    modal ? modal : applicationWindow.data());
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
