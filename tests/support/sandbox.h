// Every test runs in a folder of its own, with empty settings and an English locale.
#pragma once

#include "sdk/short_string.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

namespace mv {

template <std::size_t N> void PrintTo(const ShortString<N>& text, std::ostream* out)
{
    *out << '"' << text.Utf8() << '"';
}

} // namespace mv

namespace mv::test {

// The full path of `name` in the test's folder. $XDG_CONFIG_HOME is its "config" and $TMPDIR its "tmp".
std::string InSandbox(std::string_view name = {});

// The full path of `name` in the built installation, or in the source tree.
std::string InInstallation(std::string_view name = {});
std::string InSourceTree(std::string_view name = {});

// For the rest of the test, in this process and in the programs that it starts.
void UseTurkishLocale();

class Sandboxes : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override;
    void OnTestEnd(const testing::TestInfo&) override;
};

} // namespace mv::test
