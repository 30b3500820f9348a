#include "host/ui/display_guard.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace mv::host {

namespace {

constexpr char kNoDisplay[] =
    "mvhost: pencereyi açacak bir ekran yok. Ekransız çalıştırmak için --script DOSYA verin, pencere için Xvfb "
    "gibi sanal bir ekran kullanın (xvfb-run -a ./run.sh)\n";

// The context's texts are the toolkit's literals.
struct Held {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

// A message handler is a plain function, so what it needs lives here, for the one guard there is at a time.
QtMessageHandler previous = nullptr;
int failed = EXIT_FAILURE;
std::vector<Held> held;

// The toolkit gives up on a display only with a fatal message, after which it would abort.
void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg)
        return held.push_back({type, context.file, context.line, context.function, context.category, text});
    std::fputs(kNoDisplay, stderr);
    std::_Exit(failed);
}

} // namespace

DisplayGuard::DisplayGuard(int failedStatus)
{
    failed = failedStatus;
    previous = qInstallMessageHandler(Hold);
}

DisplayGuard::~DisplayGuard()
{
    qInstallMessageHandler(previous);
    for (const Held& message : std::exchange(held, {}))
        qt_message_output(message.type, {message.file, message.line, message.function, message.category},
                          message.text);
}

} // namespace mv::host
