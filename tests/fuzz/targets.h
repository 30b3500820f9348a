// Everything that reads bytes from outside. A target may refuse its input with an Error; it must not crash, hang,
// leak or throw anything else.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace mv::test {

struct FuzzTarget {
    const char* name; // also of its folder in cases/
    void (*read)(std::string_view bytes, const std::string& scratchFile);

    // Needs a Frame.
    void Run(std::string_view bytes, const std::string& scratchFile) const;
};

std::span<const FuzzTarget> FuzzTargets();

} // namespace mv::test
