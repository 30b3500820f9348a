// The steps with which a user runs each command on the sample, for the tests and the benchmark.
#pragma once

#include "samples/sample.h"

#include <fmt/core.h>

#include <string>

namespace mv::samples::walkthrough {

// With the neighbourhood open. All three leave their result form open.
inline std::string DataCheck()
{
    return "command 0\nclick Kontrol\nset \"Kontrol Alanı\" \"Tüm Proje\"\nclick Tamam\n";
}

// Opens the data check's form with every check left out, for a test to tick the few it means.
inline std::string DataCheckWithNothingTicked()
{
    return "command 0\n"
           "tick mTL \"Alan Kontrolleri\" off\n"
           "tick mTL \"Nokta Kontrolleri\" off\n"
           "tick mTL \"Öznitelik Kontrolleri\" off\n"
           "tick mTL \"Tabaka Kontrolleri\" off\n";
}

inline std::string ApplicationCheck(int command, const std::string& project)
{
    return fmt::format("command {}\nset edAfterPrj \"{}\"\nclick Tamam\n", command, project);
}

inline std::string RemoveDuplicates(const Sample& sample)
{
    return fmt::format("command 4\nset edPath \"{}\"\nset edNewFile \"{}\"\nclick Tamam\n", sample.Sheets(),
                       sample.Cleaned());
}

// These two with the terrain open.
inline std::string RoadSlopeCheck()
{
    return "command 5\nclick Tamam\n";
}

inline std::string QuickProfile()
{
    return "command 6\nset \"Düşey Ölçek\" 250\nclick Tamam\n"
           "pick 485010 4420040\npick 485150 4420110\npick 485260 4420000\npick\n";
}

} // namespace mv::samples::walkthrough
