// What the targets share, and those of database.cpp.
#pragma once

#include "sdk/status.h"

#include <string>
#include <string_view>

namespace mv::test {

// A target may refuse its input with an Error.
void MayRefuse(const auto& read)
{
    try {
        read();
    } catch (const Error&) {
    }
}

void ReadProjectDatabase(std::string_view bytes, const std::string& scratchFile);
void ReadJetOutput(std::string_view bytes, const std::string& scratchFile);

} // namespace mv::test
