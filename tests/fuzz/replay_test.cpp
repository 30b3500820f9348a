// The seeds of the fuzz targets, and the inputs with which fuzzing once found a fault.
#include "mvcontrol/frame/frame.h"
#include "platform/paths.h"
#include "tests/fuzz/targets.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace mv::test {
namespace {

TEST(FuzzCases, AreReadOrRefused)
{
    const Frame frame({});
    for (const FuzzTarget& target : FuzzTargets())
        for (const auto& file :
             std::filesystem::directory_iterator(InSourceTree("tests/fuzz/cases/") + target.name))
            EXPECT_NO_THROW(target.Run(platform::ReadFile(file.path().native()), InSandbox("input"))) << file;
}

} // namespace
} // namespace mv::test
