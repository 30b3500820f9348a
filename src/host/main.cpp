/*
 * Starts the program: options are parsed, the Qt application and the main window are made, and the
 * module is loaded for that window and its host. Then either a script is played or the event loop
 * serves the user. Failures travel as exceptions to main, which prints them on one line and
 * returns 2.
 */
#include "host/module/loaded_module.h"
#include "host/script/player.h"
#include "host/ui/display_guard.h"
#include "host/ui/file_dialog_fit.h"
#include "host/ui/main_window.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "platform/translation.h"

#include <QApplication>
#include <QLoggingCategory>

#include <clocale>
#include <iostream>
#include <sstream>

namespace mv::host {

namespace {

constexpr int kFailed = 2;
constexpr char kModuleFile[] = "mvcontrol.dll";
constexpr char kUsage[] = "Kullanım: mvhost [ÇİZİM] [--script DOSYA] [-debug]";

struct Options {
    std::optional<std::string> drawing;
    std::optional<std::string> script;
};

Options ParseOptions(std::span<char*> arguments)
{
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (SameAsciiText(argument, "-debug"))
            continue; // the module looks for it itself
        // A second script, a second drawing or --script with nothing after it ends in the usage
        // error. The word after --script is taken as it is, so that "-" can stand for standard
        // input.
        if (argument == "--script" && i + 1 < arguments.size() && !options.script)
            options.script = arguments[++i];
        else if (!argument.starts_with('-') && !options.drawing)
            options.drawing = argument;
        else
            throw Error(kUsage);
    }
    return options;
}

// A script needs no desktop, and Qt's remarks on what the machine lacks are not part of its output.
void LeaveDesktopAlone()
{
    // Qt reads these while the application is constructed, so they have to be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("QT_IM_MODULE");
    QLoggingCategory::setFilterRules("*.debug=false\n*.info=false\n*.warning=false");
}

class Application final : public QApplication {
public:
    // On Unix, Qt sets the C library's locale from the environment during construction, so the
    // body can replace it only once the base is built.
    Application(int& argc, char** argv) : QApplication(argc, argv)
    {
        // The user's locale is Qt's business. In the C library, a Turkish one would give the libraries that read
        // our files decimal commas and an "i" whose capital is not "I".
        std::setlocale(LC_ALL, "C.UTF-8");
        setAttribute(Qt::AA_DontUseNativeDialogs);
        // Closing the last window does not end exec(); the loop runs until something quits it.
        setQuitOnLastWindowClosed(false);
        installEventFilter(&fileDialogs_);
    }

private:
    platform::ToolkitTurkish turkish_;
    FileDialogFit fileDialogs_;
};

LoadedModule StartModule(MainWindow& window)
{
    return {window.GetHost(), platform::HostFolder() + kModuleFile, platform::HandleOf(&window)};
}

void PlayScript(MainWindow& window, const Options& options)
{
    const bool fromInput = options.script == "-";
    // Read before the drawing is opened and the module started, so that an unreadable script fails
    // early.
    std::istringstream file(fromInput ? "" : platform::ReadFile(*options.script));
    Player player(window, std::cout);
    if (options.drawing)
        window.GetHost().Open(*options.drawing);
    const LoadedModule module = StartModule(window);
    window.show();
    player.Play(fromInput ? std::cin : file);
}

void ServeUser(MainWindow& window, const Options& options)
{
    try {
        // Declared inside the try, so that the module is gone before the handler shows the error,
        // while the window is still there.
        const LoadedModule module = StartModule(window);
        window.show();
        if (options.drawing)
            window.Open(*options.drawing);
        QApplication::exec();
    } catch (const std::exception& failure) {
        window.ShowError(failure.what());
        // Passed on so that main still returns 2.
        throw;
    }
}

void Run(int argc, char** argv)
{
    const Options options = ParseOptions(std::span(argv, argc).subspan(1));
    if (options.script)
        LeaveDesktopAlone();
    std::optional<DisplayGuard> withoutDisplay;
    if (!options.script)
        withoutDisplay.emplace(kFailed);
    // The guard covers just this construction, in which Qt ends the process instead of throwing
    // when it finds no display. Qt also keeps a reference to argc, which has to outlive the
    // application.
    const Application application(argc, argv);
    withoutDisplay.reset();
    // Widgets need a living QApplication, so the window is declared after it and destroyed before
    // it.
    MainWindow window;
    options.script ? PlayScript(window, options) : ServeUser(window, options);
}

} // namespace

} // namespace mv::host

int main(int argc, char** argv)
{
    try {
        mv::host::Run(argc, argv);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "mvhost: " << mv::host::OnOneLine(failure.what()) << '\n';
        return mv::host::kFailed;
    }
}
