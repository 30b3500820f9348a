// The real host and the module's frame in the test's own process. Link the target module_support.
#pragma once

#include "host/services/host.h"
#include "mvcontrol/frame/frame.h"
#include "samples/drawing_file.h"
#include "tests/support/message_log.h"
#include "tests/support/recording_user.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace mv::test {

// Somewhere near Ankara: tests work where the numbers are as large as real ones.
inline constexpr double kEast = 485'000;
inline constexpr double kNorth = 4'420'000;

class ModuleTest : public testing::Test {
protected:
    ModuleTest();
    ~ModuleTest() override;

    // Writes "Proje.MVZ" in the sandbox and makes it the current drawing.
    void Open(const samples::DrawingFile& drawing);

    MessageLog messages;
    RecordingUser user;
    host::Host host{user};
    Frame frame{{}};
};

} // namespace mv::test
