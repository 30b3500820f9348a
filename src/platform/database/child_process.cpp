/*
 * Runs an external program to its end under a time limit and an output limit, and turns a failure
 * into an exception. Start launches it; RunProgram then wakes at short intervals to look at the
 * error stream, the clock and the output that waits, and kills the program as soon as one of them
 * is amiss.
 */
#include "platform/database/child_process.h"

#include "platform/qt_text.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <fmt/core.h>

namespace mv::platform {

namespace {

constexpr int kPollMilliseconds = 50;

void Start(QProcess& process, const std::string& program, const std::vector<std::string>& arguments)
{
    // LC_ALL overrides LANG and the other LC_ variables, so one entry is enough whatever the user
    // has set.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    process.setProcessEnvironment(environment);
    QStringList words;
    for (const std::string& argument : arguments)
        words << ToQt(argument);
    process.start(ToQt(program), words, QIODevice::ReadOnly);
    if (!process.waitForStarted())
        throw Error(fmt::format("{} programı başlatılamadı.", program));
}

} // namespace

std::string RunProgram(const std::string& program, const std::vector<std::string>& arguments, ProcessLimits limits)
{
    QProcess process;
    Start(process, program, arguments);
    const QDeadlineTimer deadline(limits.time);
    QByteArray complaints;
    for (bool running = true; running;) {
        process.waitForFinished(kPollMilliseconds);
        // Replacing the text in each round loses none: a round that finds some is the last, as the
        // program has ended or is killed.
        complaints = process.readAllStandardError();
        running = process.state() != QProcess::NotRunning;
        if (running &&
            (!complaints.isEmpty() || deadline.hasExpired() || process.bytesAvailable() > limits.outputBytes)) {
            process.kill();
            // The exit status is known only once the killed program is gone. It is then not
            // NormalExit, so a passed limit ends in the general Error below.
            process.waitForFinished();
            running = false;
        }
    }
    if (!complaints.isEmpty())
        throw ProgramComplaint(fmt::format("{}: {}", program, complaints.split('\n').first().toStdString()));
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Error(fmt::format("{} programı işini bitiremedi.", program));
    return process.readAllStandardOutput().toStdString();
}

} // namespace mv::platform
