#pragma once

#include "sdk/status.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace mv::platform {

struct ProcessLimits {
    std::chrono::seconds time;
    std::int64_t outputBytes;
};

// What the program wrote on its standard error: its first line, after the program's name.
class ProgramComplaint : public Error {
public:
    using Error::Error;
};

// Runs a program in a neutral locale, without a shell, and returns its output. It is an Error when the program
// cannot be started, passes a limit, fails or has anything to complain of.
std::string RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                       ProcessLimits limits);

} // namespace mv::platform
