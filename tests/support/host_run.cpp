/*
 * Starts the host as a child process, feeds it a script through its standard input, and gathers
 * the exit code, the output lines and the error text for the test to inspect.
 */
#include "tests/support/host_run.h"

#include "platform/qt_text.h"
#include "tests/support/sandbox.h"

#include <QProcess>

namespace mv::test {

namespace {

constexpr int kTimeLimitMs = 120'000;

} // namespace

Lines HostRun::Of(std::string_view kind) const
{
    // The tab belongs to the search text, so "row" does not match a longer kind; "row\t0\tx"
    // yields "0\tx".
    const std::string head = std::string(kind) + '\t';
    Lines lines;
    for (const std::string& line : output)
        if (line.starts_with(head))
            lines.push_back(line.substr(head.size()));
    return lines;
}

HostRun RunHost(const std::string& drawing, std::string_view script, const Lines& options,
                const std::string& program)
{
    QStringList arguments{"--script", "-"};
    if (!drawing.empty())
        arguments.prepend(ToQt(drawing));
    for (const std::string& option : options)
        arguments.append(ToQt(option));

    QProcess host;
    host.setWorkingDirectory(ToQt(InSandbox()));
    host.start(ToQt(program.empty() ? InInstallation("mvhost") : program), arguments);
    host.write(script.data(), std::ssize(script));
    host.closeWriteChannel();

    // The status stays at its initial -1 when the host exceeds the time limit or crashes, so
    // neither can pass for exit code 0.
    HostRun run;
    if (host.waitForFinished(kTimeLimitMs) && host.exitStatus() == QProcess::NormalExit)
        run.status = host.exitCode();
    while (host.canReadLine())
        run.output.push_back(host.readLine().chopped(1).toStdString());
    run.errors = host.readAllStandardError().toStdString();
    return run;
}

HostRun Play(const std::string& drawing, std::string_view script)
{
    HostRun run = RunHost(drawing, script);
    EXPECT_EQ(run.status, 0) << run.errors << testing::PrintToString(run.output);
    return run;
}

} // namespace mv::test
