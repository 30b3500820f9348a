// Why a step on a file failed, in Turkish. The system and the libraries (SQLite, GDAL, the Jet programs) tell it
// in English, by a number or in their own words; the user reads the cause that he can act upon.
#pragma once

#include <string>
#include <string_view>

namespace mv::platform {

// The cause that a system error number stands for: "Disk dolu." for ENOSPC. A number without a cause of its own
// gives a general sentence, and the system's words on a second line.
std::string FailureCause(int systemError);

// The cause that a library's words tell: "Disk dolu." for "failed to execute insert : database or disk is full".
// Words that tell no known cause follow `general` on a second line.
std::string FailureCause(std::string_view words, std::string_view general);

} // namespace mv::platform
