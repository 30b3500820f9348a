// Ends a process by force right after one of its steps that change a folder, as a kill or a power cut would, so
// that a test can try each moment of a sequence of such steps in turn.
#pragma once

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

namespace mv::test {

namespace cut_short {

// A name made, renamed, linked or removed, and the registers that hold the paths of each.
struct Step {
    long call;
    std::vector<unsigned long long user_regs_struct::*> paths;
};

inline const Step kSteps[] = {
    {SYS_mkdir, {&user_regs_struct::rdi}},
    {SYS_mkdirat, {&user_regs_struct::rsi}},
    {SYS_rename, {&user_regs_struct::rdi, &user_regs_struct::rsi}},
    {SYS_renameat, {&user_regs_struct::rsi, &user_regs_struct::r10}},
    {SYS_renameat2, {&user_regs_struct::rsi, &user_regs_struct::r10}},
    {SYS_link, {&user_regs_struct::rdi, &user_regs_struct::rsi}},
    {SYS_linkat, {&user_regs_struct::rsi, &user_regs_struct::r10}},
    {SYS_unlink, {&user_regs_struct::rdi}},
    {SYS_unlinkat, {&user_regs_struct::rsi}},
    {SYS_rmdir, {&user_regs_struct::rdi}},
};

inline std::string PathAt(pid_t process, unsigned long long address)
{
    const int memory = open(("/proc/" + std::to_string(process) + "/mem").c_str(), O_RDONLY | O_CLOEXEC);
    std::string path(4096, '\0');
    const ssize_t count = memory < 0 ? 0 : pread(memory, path.data(), path.size(), static_cast<off_t>(address));
    if (memory >= 0)
        close(memory);
    path.resize(std::max<ssize_t>(count, 0));
    return path.substr(0, path.find('\0'));
}

} // namespace cut_short

// Whether a step counts, by the paths that it names.
using CountedStep = std::function<bool(const std::vector<std::string>& paths)>;

// Runs `body` in a child process, and kills the child as soon as the `step`th counted step that changes a folder
// has succeeded. False when the child ended before that. The body may replace the process with another program.
inline bool CutShortAfter(int step, const std::function<void()>& body, const CountedStep& counted = {})
{
    const pid_t child = fork();
    if (child == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        body();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL);
    int signal = 0;
    for (bool entering = true;;) {
        ptrace(PTRACE_SYSCALL, child, nullptr, signal);
        waitpid(child, &status, 0);
        if (WIFEXITED(status) || WIFSIGNALED(status))
            return false;
        // Neither the stop of a call nor that of an exec is the child's own signal.
        const bool event = status >> 16 != 0;
        signal = WSTOPSIG(status) == (SIGTRAP | 0x80) || event ? 0 : WSTOPSIG(status);
        if (signal != 0 || event)
            continue;
        user_regs_struct registers{};
        ptrace(PTRACE_GETREGS, child, nullptr, &registers);
        const auto found =
            std::ranges::find(cut_short::kSteps, static_cast<long>(registers.orig_rax), &cut_short::Step::call);
        if (!entering && found != std::end(cut_short::kSteps) && static_cast<long>(registers.rax) >= 0) {
            std::vector<std::string> paths;
            for (const auto path : found->paths)
                paths.push_back(cut_short::PathAt(child, registers.*path));
            if ((!counted || counted(paths)) && --step == 0) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                return true;
            }
        }
        entering = !entering;
    }
}

} // namespace mv::test
