// libFuzzer's way into the target that $MV_FUZZ_TARGET names.
#include "mvcontrol/frame/frame.h"
#include "tests/fuzz/targets.h"

#include <QApplication>

#include <algorithm>
#include <cstdlib>

namespace {

struct Fuzzing {
    QApplication application;
    mv::Frame frame{{}};
    const mv::test::FuzzTarget* target = nullptr;
};

Fuzzing* fuzzing = nullptr; // libFuzzer ends the process from inside a run, so it is never destroyed

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const char* const name = std::getenv("MV_FUZZ_TARGET");
    fuzzing = new Fuzzing{QApplication(*argc, *argv)};
    for (const mv::test::FuzzTarget& target : mv::test::FuzzTargets())
        if (name && std::string_view(name) == target.name)
            fuzzing->target = &target;
    if (!fuzzing->target)
        std::exit(2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing->target->Run({reinterpret_cast<const char*>(data), size}, mv::GetTempPathStr() + "input");
    return 0;
}
